/*
 * Formats byte spans as lower-case hex for the link event log, high nibble first, so byte 0x3A
 * becomes "3a".
 */
#include "link/LinkEventLog.h"

namespace tunbox {

std::string HexBytes(std::span<const std::uint8_t> bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        text.push_back(Digits[byte >> 4]);
        text.push_back(Digits[byte & 0x0F]);
    }
    return text;
}

} // namespace tunbox

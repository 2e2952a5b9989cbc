/*
 * Parses and writes the unit memory file, one decimal value per line. ReadUnitMemoryFile fills
 * UnitMemory line by line and stops at the first bad line; WriteUnitMemoryFile writes the same
 * form back.
 */
#include "UnitMemoryText.h"

#include <charconv>
#include <fstream>

namespace tunbox::usbvm {
namespace {

// Trailing carriage returns and spaces are trimmed, so CRLF files read the same. Any other stray
// character fails the parse: "12a" stops before the end, and "256" is over the range.
std::optional<std::uint8_t> ParseByte(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    unsigned value = 0;
    const char* end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data(), end, value);
    if (line.empty() || error != std::errc() || stop != end || value > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

} // namespace

std::optional<UnitMemory> ReadUnitMemoryFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    UnitMemory memory;
    std::string line;
    std::size_t count = 0;
    while (std::getline(in, line)) {
        const auto value = ParseByte(line);
        if (!value) {
            error = path + ": line " + std::to_string(count + 1) + " is not a number 0..255";
            return std::nullopt;
        }
        // Line numbers 1..MemorySize fill the memory and line MemorySize+1 is the version. A file
        // of exactly MemorySize lines leaves the version empty.
        if (count < memory.bytes.size()) {
            memory.bytes[count] = *value;
        } else if (count == memory.bytes.size()) {
            memory.version = *value;
        } else {
            error = path + ": more than " + std::to_string(memory.bytes.size() + 1) + " lines";
            return std::nullopt;
        }
        ++count;
    }
    // Any shortfall is refused, so no memory byte is ever left at its zero default.
    if (count < memory.bytes.size()) {
        error = path + ": " + std::to_string(count) + " lines, " +
                std::to_string(memory.bytes.size()) + " needed";
        return std::nullopt;
    }
    return memory;
}

bool WriteUnitMemoryFile(const std::string& path,
                         const std::array<std::uint8_t, SimulatedUnit::MemorySize>& bytes,
                         std::uint8_t version) {
    std::ofstream out(path);
    for (std::uint8_t byte : bytes)
        out << unsigned{byte} << '\n';
    out << unsigned{version} << '\n';
    // A file that never opened leaves the stream failed, so this returns false.
    return static_cast<bool>(out.flush());
}

} // namespace tunbox::usbvm

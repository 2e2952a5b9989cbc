/*
 * Turns each link-layer result into its catalogue message id, using the enum's numeric value as an
 * index into a fixed table whose entry 0, for Ok, is 0.
 */
#include "session/ResultMessages.h"

#include "app/MessageIds.h"

#include <array>
#include <cstddef>

namespace tunbox {
namespace {

// The message of each result code, from code 0 (Ok, no message) up.
template <typename Result, std::size_t N>
int Lookup(Result result, const std::array<int, N>& messages) {
    const auto code = static_cast<std::size_t>(result);
    // A code past the table's end also gives 0. For example, a BlockResult of value 2 maps to
    // NoDataFromUnit through either block table, while 5 and above map to 0.
    return code < N ? messages[code] : 0;
}

constexpr std::array<int, 5> LinkMessages = {0, msg::LinkSendFailed, msg::NoDataFromUnit,
                                             msg::BadAnswerHeader, msg::BadAnswerCrc};
constexpr std::array<int, 5> ReadMessages = {0, msg::ReadCommandFailed, msg::NoDataFromUnit,
                                             msg::NoAnswer, msg::ReadCrcError};
constexpr std::array<int, 5> WriteMessages = {0, msg::WriteCommandFailed, msg::NoDataFromUnit,
                                              msg::DataNotWritten, msg::UnitWriteFailed};
constexpr std::array<int, 4> UploadMessages = {0, msg::UnitWriteFailed, msg::FirmwareRefused,
                                               msg::NoDataFromUnit};

} // namespace

int MessageOf(OpenLinkResult result) {
    return Lookup(result, LinkMessages);
}

// Reads and writes share BlockResult but use separate tables.
int ReadMessageOf(BlockResult result) {
    return Lookup(result, ReadMessages);
}

int WriteMessageOf(BlockResult result) {
    return Lookup(result, WriteMessages);
}

int MessageOf(UploadResult result) {
    return Lookup(result, UploadMessages);
}

} // namespace tunbox

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tunbox {

// A unit's memory kept in a text file between runs: 2048 decimal lines 0..255,
// one per memory byte (block 0 first), then one line with the firmware
// version 0..255. Files read may leave the version line out; files written
// always have it. Lines end with "\n"; a reader also takes "\r\n", spaces
// around a number and empty lines at the very end.
inline constexpr std::size_t UnitMemoryFileSize = 2048;

struct UnitMemoryContents {
    std::array<std::uint8_t, UnitMemoryFileSize> memory{};
    std::optional<std::uint8_t> version; // nothing when the file has no version line
    friend bool operator==(const UnitMemoryContents&, const UnitMemoryContents&) = default;
};

struct UnitMemoryFileRead {
    // The file's contents; nothing when it is missing, unreadable or malformed.
    std::optional<UnitMemoryContents> contents;
    // There is no file at the path (nothing else is there either).
    bool missing = false;
    // One line saying why there are no contents; empty when there are.
    std::string error;
};

UnitMemoryFileRead ReadUnitMemoryFile(const std::string& path);

// Writes `memory` and `version` to `path` so that a reader sees either the old
// file or the whole new one: the text goes to a temporary file in the same
// folder, which then replaces `path`. False when any step failed; `path` is
// then as it was.
bool WriteUnitMemoryFile(const std::string& path,
                         const std::array<std::uint8_t, UnitMemoryFileSize>& memory,
                         std::uint8_t version);

} // namespace tunbox

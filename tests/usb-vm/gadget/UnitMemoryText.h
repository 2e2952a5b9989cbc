#pragma once

#include "link/SimulatedUnit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tunbox::usbvm {

// What a unit starts with: its whole memory and its firmware version.
struct UnitMemory {
    std::array<std::uint8_t, SimulatedUnit::MemorySize> bytes{};
    std::optional<std::uint8_t> version; // none: the caller's default
};

// The unit memory file: 2048 decimal lines 0..255, then optionally one line
// with the firmware version 0..255. Nothing, with the reason in `error`, for a
// file that cannot be read or breaks that form.
std::optional<UnitMemory> ReadUnitMemoryFile(const std::string& path, std::string& error);

// Writes `bytes` and `version` in the same form; false when the file cannot be
// written.
bool WriteUnitMemoryFile(const std::string& path,
                         const std::array<std::uint8_t, SimulatedUnit::MemorySize>& bytes,
                         std::uint8_t version);

} // namespace tunbox::usbvm

#pragma once

#include "link/UnitMemoryFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tunbox {

// One byte of the settings block the unit starts with.
struct SettingsByte {
    std::uint8_t index = 0;
    std::uint8_t value = 0;
    friend bool operator==(const SettingsByte&, const SettingsByte&) = default;
};

// Faults a SimulatedUnit can be told to show, and where its memory comes from
// and goes to.
struct SimulatedFaults {
    // The n-th write call (byte or packet, counted from 1 over the unit's life)
    // fails and delivers nothing; 0 for none.
    unsigned failWriteCall = 0;
    // The n-th read call (byte or packet, counted from 1) fails; 0 for none.
    unsigned failReadCall = 0;
    // The answer to a link initialisation starts with 0xAA instead of 0x55
    // (its CRC still matches its bytes).
    bool badHeader = false;
    // The answer to a link initialisation carries its CRC bytes swapped.
    bool badCrc = false;
    // Byte 3 of the answer to a block write or a firmware upload when the unit
    // would otherwise accept; anything but 0 is a refusal and nothing is stored.
    std::uint8_t answerStatus = 0;
    // When 0 or 1, that byte of a block-read stream's mark is sent as 0x55.
    int wrongMarkByte = -1;
    // When 0 or more, that data byte of a block-read stream is changed after
    // its CRC was computed.
    int changedStreamByte = -1;
    // The unit takes everything and never answers.
    bool silent = false;
    // Units present on the bus: 0, 1 or 2.
    unsigned unitCount = 1;
    // The cable is pulled after this many transport calls (OpenUnit, writes,
    // reads and flushes, counted from 1; DeviceCount and CloseUnit do not
    // count): every later call fails and OpenUnit finds no unit.
    std::optional<unsigned> unplugAfterCall;
    // Milliseconds the unit takes, as a real unit writing its memory does,
    // before its verdict on a block write or a firmware upload can be read:
    // the first read of the answer waits that long. At most
    // MaxVerdictDelayMs, which stays below the USB transport's bound on a
    // verdict read, so a slow unit is never taken for a silent one.
    unsigned verdictDelayMs = 0;

    // An accepted block write (answered with byte 3 = 0) stores this byte of
    // its data (counted from 0 within the written data) as its value + 1 mod
    // 256; a write shorter than that is stored as sent.
    std::optional<unsigned> corruptWriteByte;
    // An accepted firmware upload fills the whole memory (registration memory
    // and settings block) with 255.
    bool wipeOnUpload = false;
    // The version the unit reports after an accepted upload, instead of byte 3
    // of the image.
    std::optional<std::uint8_t> reportVersion;

    // The unit is on the bus only from plugAtMs and only before unplugAtMs,
    // counted from its creation on its clock (SimulatedUnit::SetClock). Off
    // the bus it is as a pulled cable: every transport call fails and OpenUnit
    // finds no unit. An unplugAtMs not after plugAtMs leaves it off the bus.
    std::optional<unsigned> plugAtMs;
    std::optional<unsigned> unplugAtMs;

    // Where the unit keeps its memory and version between runs: written
    // after every block write and firmware upload it accepts. Empty for none.
    std::string memoryFile;
    // What memoryFile held when the option was given; nothing when there was
    // no file yet. SimulatedUnit::ApplyOptions loads it.
    std::optional<UnitMemoryContents> memoryFileContents;
    // Settings block bytes the unit starts with, in the order given; applied
    // by SimulatedUnit::ApplyOptions after memoryFileContents.
    std::vector<SettingsByte> settingsBytes;

    friend bool operator==(const SimulatedFaults&, const SimulatedFaults&) = default;
};

inline constexpr unsigned MaxVerdictDelayMs = 20000;

// The fault options as TUNBOX_SIMULATED_UNIT ("name" or "name=value") and
// tunbox-link-trace ("--name" or "--name value") spell them:
//   units=N           0, 1 or 2 units present
//   fail-write=K      the K-th write call fails (0: none)
//   fail-read=K       the K-th read call fails (0: none)
//   answer-status=B   byte 3 of the answer to a block write or upload, 0..255
//   bad-header        the answer to a link initialisation has a wrong header
//   bad-crc           the answer to a link initialisation has a wrong CRC
//   bad-mark          a block-read stream's second mark byte is wrong
//   bad-data          a block-read stream has its first data byte changed
//   silent            the unit never answers
//   unplug-after=K    every transport call after the K-th fails
//   slow-verdict=MS   the verdict on a block write or upload takes MS ms
//   corrupt-write=N   accepted block writes store data byte N (0..2047) + 1
//   wipe-on-upload    an accepted upload fills the memory with 255
//   report-version=V  the version reported after an accepted upload, 0..255
//   settings-byte=N:V the settings block's byte N starts as V (both 0..255);
//                     may be given more than once
//   plug-at-ms=T      the unit is on the bus from T ms after its creation
//   unplug-at-ms=T    the unit is off the bus from T ms after its creation
//   memory=PATH       memory and version loaded from PATH when it exists and
//                     saved there after accepted writes (UnitMemoryFile.h);
//                     a PATH that exists but does not hold such a file, or
//                     whose folder does not exist, is a malformed option
enum class FaultOptionKind { Flag, Value };

// Whether `name` is a fault option and whether it takes a value; nothing for
// an unknown name.
std::optional<FaultOptionKind> FaultOptionKindOf(std::string_view name);

// Applies one fault option to `faults`. `value` is the option's value as
// text, present exactly when the option takes one. Returns an empty text when
// applied, otherwise one line saying what is wrong; `faults` is then unchanged.
std::string ApplyFaultOption(SimulatedFaults& faults, std::string_view name,
                             std::optional<std::string_view> value);

} // namespace tunbox

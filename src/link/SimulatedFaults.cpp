/*
 * Turns fault options, each a name with an optional text value, into changes to a SimulatedFaults.
 * A constant table pairs each name with its kind and with either a bounded-number setter or a
 * parser of its own. FaultOptionKindOf and ApplyFaultOption both look names up in that table.
 * ApplyFaultOption checks that a value is present and well formed before anything in the faults
 * changes.
 */
#include "link/SimulatedFaults.h"

#include <charconv>
#include <filesystem>
#include <limits>

namespace tunbox {
namespace {

// One row of Options. Flags, and rows that have an apply function, give max as 0 because it is
// never consulted for them.
struct FaultOption {
    std::string_view name;
    FaultOptionKind kind;
    // A flag, or a value that is one number 0..max, goes to `set`.
    unsigned max;
    void (*set)(SimulatedFaults& faults, unsigned value);
    // Any other value is applied here: an empty text when applied, otherwise
    // what is wrong, to follow the option's name, with `faults` unchanged.
    std::string (*apply)(SimulatedFaults& faults, std::string_view value) = nullptr;
};

// As a max it lets through every unsigned count, so only malformed text can fail.
constexpr unsigned AnyCount = std::numeric_limits<unsigned>::max();

std::optional<unsigned> NumberIn(std::string_view text, unsigned max) {
    unsigned number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, 10);
    // The whole text must be one decimal number: "12x" stops early, while "+3", " 3" and values
    // past unsigned's range fail from_chars. "300" against max 255 is too big; each of these gives
    // nothing.
    if (text.empty() || error != std::errc() || stop != end || number > max)
        return std::nullopt;
    return number;
}

std::string ApplySettingsByte(SimulatedFaults& faults, std::string_view value) {
    const auto colon = value.find(':');
    // For example, "3:200" gives index 3 and byte 200, while "3", "3:" and ":200" are refused
    // because one side is missing or empty. Each accepted pair is appended, so repeated indexes
    // are all kept, in the order given.
    const auto index = NumberIn(value.substr(0, colon), 255);
    const auto byte =
        colon == std::string_view::npos ? std::nullopt : NumberIn(value.substr(colon + 1), 255);
    if (!index || !byte)
        return "must be N:V with N and V numbers 0..255, not \"" + std::string(value) + "\"";
    faults.settingsBytes.push_back(
        {static_cast<std::uint8_t>(*index), static_cast<std::uint8_t>(*byte)});
    return {};
}

// Reads the file now, so that a file that is there but unusable is reported
// while the options are read and is never overwritten.
std::string ApplyMemoryFile(SimulatedFaults& faults, std::string_view value) {
    if (value.empty())
        return "needs a file path";
    const std::string path(value);
    UnitMemoryFileRead read = ReadUnitMemoryFile(path);
    // A missing file is allowed when its folder exists. A bare file name has an empty parent and
    // is accepted as it is. Because of the error_code overload, a folder that cannot be checked
    // counts as absent rather than throwing.
    if (read.missing) {
        namespace fs = std::filesystem;
        const fs::path folder = fs::path(path).parent_path();
        std::error_code error;
        if (!folder.empty() && !fs::is_directory(folder, error))
            return "file " + path + " cannot be created: no folder " + folder.string();
    } else if (!read.contents) {
        return "file " + read.error;
    }
    faults.memoryFile = path;
    faults.memoryFileContents = std::move(read.contents);
    return {};
}

// Rows are matched by exact, case-sensitive name.
constexpr FaultOption Options[] = {
    {"units", FaultOptionKind::Value, 2, [](SimulatedFaults& f, unsigned v) { f.unitCount = v; }},
    {"fail-write", FaultOptionKind::Value, AnyCount,
     [](SimulatedFaults& f, unsigned v) { f.failWriteCall = v; }},
    {"fail-read", FaultOptionKind::Value, AnyCount,
     [](SimulatedFaults& f, unsigned v) { f.failReadCall = v; }},
    {"answer-status", FaultOptionKind::Value, 255,
     [](SimulatedFaults& f, unsigned v) { f.answerStatus = static_cast<std::uint8_t>(v); }},
    {"bad-header", FaultOptionKind::Flag, 0,
     [](SimulatedFaults& f, unsigned) { f.badHeader = true; }},
    {"bad-crc", FaultOptionKind::Flag, 0, [](SimulatedFaults& f, unsigned) { f.badCrc = true; }},
    {"bad-mark", FaultOptionKind::Flag, 0,
     [](SimulatedFaults& f, unsigned) { f.wrongMarkByte = 1; }},
    {"bad-data", FaultOptionKind::Flag, 0,
     [](SimulatedFaults& f, unsigned) { f.changedStreamByte = 0; }},
    {"silent", FaultOptionKind::Flag, 0, [](SimulatedFaults& f, unsigned) { f.silent = true; }},
    {"unplug-after", FaultOptionKind::Value, AnyCount,
     [](SimulatedFaults& f, unsigned v) { f.unplugAfterCall = v; }},
    {"slow-verdict", FaultOptionKind::Value, MaxVerdictDelayMs,
     [](SimulatedFaults& f, unsigned v) { f.verdictDelayMs = v; }},
    {"corrupt-write", FaultOptionKind::Value, UnitMemoryFileSize - 1,
     [](SimulatedFaults& f, unsigned v) { f.corruptWriteByte = v; }},
    {"wipe-on-upload", FaultOptionKind::Flag, 0,
     [](SimulatedFaults& f, unsigned) { f.wipeOnUpload = true; }},
    {"report-version", FaultOptionKind::Value, 255,
     [](SimulatedFaults& f, unsigned v) { f.reportVersion = static_cast<std::uint8_t>(v); }},
    {"settings-byte", FaultOptionKind::Value, 0, nullptr, ApplySettingsByte},
    {"plug-at-ms", FaultOptionKind::Value, AnyCount,
     [](SimulatedFaults& f, unsigned v) { f.plugAtMs = v; }},
    {"unplug-at-ms", FaultOptionKind::Value, AnyCount,
     [](SimulatedFaults& f, unsigned v) { f.unplugAtMs = v; }},
    {"memory", FaultOptionKind::Value, 0, nullptr, ApplyMemoryFile},
};

const FaultOption* Find(std::string_view name) {
    for (const FaultOption& option : Options) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

} // namespace

std::optional<FaultOptionKind> FaultOptionKindOf(std::string_view name) {
    if (const FaultOption* option = Find(name))
        return option->kind;
    return std::nullopt;
}

std::string ApplyFaultOption(SimulatedFaults& faults, std::string_view name,
                             std::optional<std::string_view> value) {
    const FaultOption* option = Find(name);
    if (option == nullptr)
        return "unknown fault " + std::string(name);
    // The checks run in this order and each one returns before `faults` is touched. Flags call set
    // with 0, which their setters ignore.
    if (option->kind == FaultOptionKind::Flag) {
        if (value)
            return std::string(name) + " takes no value";
        option->set(faults, 0);
        return {};
    }
    if (!value)
        return std::string(name) + " needs a value";
    if (option->apply != nullptr) {
        const std::string problem = option->apply(faults, *value);
        // An apply problem gets the option's name in front of it, for example "memory needs a file
        // path".
        return problem.empty() ? problem : std::string(name) + " " + problem;
    }
    // For example, units=3 gives the message "units must be a number 0..2, not "3"".
    const auto number = NumberIn(*value, option->max);
    if (!number)
        return std::string(name) + " must be a number 0.." + std::to_string(option->max) +
               ", not \"" + std::string(*value) + "\"";
    option->set(faults, *number);
    return {};
}

} // namespace tunbox

// tunbox-usb-data: the files the tests over the real USB stack work with,
// made where they run, so no firmware image ever sits in the repository.
//
//   tunbox-usb-data backup FILE SEED       a backup file (*.rrg): the 1792
//                                          bytes of a registration memory
//   tunbox-usb-data settings FILE RTR RPU  a settings file (*.cfg) of 96
//                                          values: the bytes of the page of the
//                                          repeater (RTR) and of the receiver
//                                          (RPU), each from a seed, or 0 for "-"
//   tunbox-usb-data memory FILE VERSION BACKUP SETTINGS
//                                          a unit memory file: the backup
//                                          file's registration memory, the
//                                          settings file's values (the rest of
//                                          the settings block 0), the version
//   tunbox-usb-data firmware FILE VERSION PACKETS
//                                          a synthetic image of 10 + 64 x
//                                          PACKETS bytes whose opening
//                                          frame carries VERSION
//
// Backup and settings files are the program's: one decimal value a line,
// each line ended by CR LF. The settings are what the program's own pages
// make of them on a connected receiver unit, so a unit holding them reads
// and writes them back unchanged, and a page read from it saves them as they
// are.
#include "link/CommandFrame.h"
#include "link/SimulatedUnit.h"
#include "model/PageRules.h"
#include "model/SettingsLayout.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace tunbox;

constexpr std::size_t RegistrationLength = SimulatedUnit::MemorySize - SettingsBlockLength;

std::vector<unsigned> Pattern(std::size_t count, unsigned seed) {
    std::vector<unsigned> values(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = static_cast<unsigned>((i * (2 * seed + 1) + seed * 17) % 256);
    return values;
}

bool WriteLines(const std::string& path, const std::vector<unsigned>& values, const char* end) {
    std::ofstream out(path, std::ios::binary);
    for (unsigned value : values)
        out << value << end;
    return static_cast<bool>(out.flush());
}

// The first `count` values of a file of the program's (CR LF or LF lines).
std::vector<unsigned> ReadValues(const std::string& path, std::size_t count) {
    std::ifstream in(path);
    std::vector<unsigned> values;
    unsigned value = 0;
    while (values.size() < count && in >> value)
        values.push_back(value);
    if (values.size() != count)
        throw std::runtime_error(path + ": fewer than " + std::to_string(count) + " values");
    return values;
}

// Settings data never fails here: the pattern keeps to every cell's range.
class NoBadData final : public ProcessEnd {
  public:
    void AbortOnBadData(int byteNumber, quint32) override {
        throw std::runtime_error("settings byte " + std::to_string(byteNumber) + " refused");
    }
};

// The time codes, which may take any byte; every other byte the pages read
// (masks, modes, bindings) allows 0..7 at least.
bool IsTimeByte(int byte) {
    return (byte >= 33 && byte <= 41) || (byte >= 84 && byte <= 92);
}

// The page's bytes of a pattern from seed, unpacked and packed by the page as
// the program does with a receiver unit connected in that page's mode.
void AddPage(const PageRules& rules, OperatingMode mode, unsigned seed,
             std::vector<quint32>& block) {
    std::vector<quint32> raw(SettingsImageLength);
    const std::vector<unsigned> pattern = Pattern(raw.size(), seed);
    for (int byte = 0; byte < SettingsImageLength; ++byte)
        raw[byte] = IsTimeByte(byte) ? pattern[byte] : pattern[byte] % 8;
    PageState page = InitialState(rules);
    NoBadData end;
    const UnitContext receiver{false, 0, mode};
    if (rules.unpack(page, raw, receiver, end) != UnpackResult::Ok || !rules.pack(page, block))
        throw std::runtime_error("the page did not take its bytes");
}

std::optional<unsigned> SeedOf(const std::string& word) {
    if (word == "-")
        return std::nullopt;
    return static_cast<unsigned>(std::stoul(word));
}

std::vector<unsigned> SettingsFile(const std::string& rtr, const std::string& rpu) {
    std::vector<quint32> block(SettingsImageLength, 0);
    if (const auto seed = SeedOf(rtr))
        AddPage(ReleRules(), OperatingMode::Rtr, *seed, block);
    if (const auto seed = SeedOf(rpu))
        AddPage(RpuRules(), OperatingMode::Rpu, *seed, block);
    return {block.begin(), block.end()};
}

std::vector<unsigned> Memory(const std::string& backup, const std::string& settings,
                             unsigned version) {
    std::vector<unsigned> memory = ReadValues(backup, RegistrationLength);
    const std::vector<unsigned> values = ReadValues(settings, SettingsImageLength);
    memory.insert(memory.end(), values.begin(), values.end());
    memory.resize(SimulatedUnit::MemorySize, 0);
    memory.push_back(version % 256);
    return memory;
}

bool WriteFirmware(const std::string& path, unsigned version, std::size_t packets) {
    const std::vector<unsigned> body = Pattern(10 + 64 * packets, version);
    std::vector<char> image(body.begin(), body.end());
    const CommandFrame frame =
        BuildCommandFrame(CmdFirmware, static_cast<std::uint8_t>(version), 0);
    std::copy(frame.begin(), frame.end(), image.begin());
    std::ofstream out(path, std::ios::binary);
    out.write(image.data(), static_cast<std::streamsize>(image.size()));
    return static_cast<bool>(out.flush());
}

int Run(const std::vector<std::string>& args) {
    constexpr char Crlf[] = "\r\n";
    if (args.size() == 3 && args[0] == "backup")
        return WriteLines(args[1], Pattern(RegistrationLength, std::stoul(args[2])), Crlf) ? 0 : 1;
    if (args.size() == 4 && args[0] == "settings")
        return WriteLines(args[1], SettingsFile(args[2], args[3]), Crlf) ? 0 : 1;
    if (args.size() == 5 && args[0] == "memory")
        return WriteLines(args[1], Memory(args[3], args[4], std::stoul(args[2])), "\n") ? 0 : 1;
    if (args.size() == 4 && args[0] == "firmware")
        return WriteFirmware(args[1], std::stoul(args[2]) % 256, std::stoul(args[3])) ? 0 : 1;
    std::cerr << "usage: tunbox-usb-data backup FILE SEED | settings FILE RTR RPU | "
                 "memory FILE VERSION BACKUP SETTINGS | firmware FILE VERSION PACKETS\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "tunbox-usb-data: " << e.what() << '\n';
        return 1;
    }
}

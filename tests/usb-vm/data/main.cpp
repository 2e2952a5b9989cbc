// tunbox-usb-data: the files the tests over the real USB stack work with,
// made where they run, so no firmware image ever sits in the repository.
//
//   tunbox-usb-data values FILE COUNT SEED     COUNT decimal values 0..255
//   tunbox-usb-data memory FILE VERSION SEED   a unit memory file: 2048 values,
//                                              then the version
//   tunbox-usb-data firmware FILE VERSION PACKETS
//                                              a synthetic image of 10 + 64 x
//                                              PACKETS bytes whose opening
//                                              frame carries VERSION
#include "link/CommandFrame.h"
#include "link/SimulatedUnit.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::vector<unsigned> Pattern(std::size_t count, unsigned seed) {
    std::vector<unsigned> values(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = static_cast<unsigned>((i * (2 * seed + 1) + seed * 17) % 256);
    return values;
}

bool WriteLines(const std::string& path, const std::vector<unsigned>& values) {
    std::ofstream out(path);
    for (unsigned value : values)
        out << value << '\n';
    return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 4 && args[0] == "values")
            return WriteLines(args[1], Pattern(std::stoul(args[2]), std::stoul(args[3]))) ? 0 : 1;
        if (args.size() == 4 && args[0] == "memory") {
            std::vector<unsigned> values =
                Pattern(tunbox::SimulatedUnit::MemorySize, std::stoul(args[3]));
            values.push_back(std::stoul(args[2]) % 256);
            return WriteLines(args[1], values) ? 0 : 1;
        }
        if (args.size() == 4 && args[0] == "firmware") {
            const auto version = static_cast<std::uint8_t>(std::stoul(args[2]));
            const std::vector<unsigned> body = Pattern(10 + 64 * std::stoul(args[3]), version);
            std::vector<char> image(body.begin(), body.end());
            const tunbox::CommandFrame frame =
                tunbox::BuildCommandFrame(tunbox::CmdFirmware, version, 0);
            std::copy(frame.begin(), frame.end(), image.begin());
            std::ofstream out(args[1], std::ios::binary);
            out.write(image.data(), static_cast<std::streamsize>(image.size()));
            return out.flush() ? 0 : 1;
        }
    } catch (const std::exception&) {
    }
    std::cerr << "usage: tunbox-usb-data values FILE COUNT SEED | memory FILE VERSION SEED | "
                 "firmware FILE VERSION PACKETS\n";
    return 2;
}

/*
 * Runs the probe's jobs against a unit over a Transport. RunJob matches the job's words with Is
 * and dispatches to Connect, to Blocks for settings and backups, or to UpdateFirmware. Except for
 * connect and present, each job first re-enters a link page with EnterPage before its exchange.
 * RunTiming runs a read, a write and an upload through Time. Time wraps the transport in
 * WriteTimingTransport and takes a fresh ProbeHost for each run, and it compares the measured time
 * with the pauses ProbeHost counts.
 */
#include "ProbeJobs.h"

#include "link/BlockTransfer.h"
#include "link/CommandFrame.h"
#include "link/FirmwareUpload.h"
#include "link/LinkInit.h"
#include "link/UnitIdentity.h"
#include "link/UnitPause.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <optional>

namespace tunbox::usbvm {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::optional<std::vector<std::uint32_t>> ReadValues(const std::string& path, std::size_t count,
                                                     std::ostream& out) {
    std::ifstream in(path);
    std::vector<std::uint32_t> values;
    unsigned value = 0;
    // A value over 255, or a word that is not a number, ends the loop early and is reported as too
    // few values. Values past `count` are ignored.
    while (values.size() < count && in >> value && value <= 255)
        values.push_back(value);
    if (values.size() != count) {
        out << path << ": needs " << count << " values 0..255, one a line\n";
        return std::nullopt;
    }
    return values;
}

bool WriteValues(const std::string& path, const std::vector<std::uint32_t>& values,
                 std::ostream& out) {
    std::ofstream file(path);
    for (std::uint32_t value : values)
        file << value << '\n';
    if (!file.flush()) {
        out << path << ": cannot be written\n";
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint32_t>> ReadImage(const std::string& path, std::ostream& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out << path << ": cannot be read\n";
        return std::nullopt;
    }
    // The bytes are read as unsigned char before widening, so each value lies in 0..255.
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    return std::vector<std::uint32_t>(bytes.begin(), bytes.end());
}

// The window's entry to a page: break the link, initialise it.
bool EnterPage(Transport& transport, std::uint8_t command, UnitIdentity& identity,
               std::ostream& out) {
    // The link is always broken first, so a page is entered the same way whatever state the
    // previous job left it in.
    if (!CloseLink(transport)) {
        out << "link break failed\n";
        return false;
    }
    const OpenLinkResult result = OpenLink(transport, command, identity);
    if (result != OpenLinkResult::Ok) {
        // The OpenLinkResult is printed as its integer value.
        out << "link initialisation failed: " << static_cast<int>(result) << '\n';
        return false;
    }
    return true;
}

int Report(const char* what, int result, std::ostream& out) {
    if (result == 0) {
        out << what << ": done\n";
        return ExitDone;
    }
    out << what << ": failed with " << result << '\n';
    return ExitFailed;
}

void PrintVersion(const UnitIdentity& identity, std::ostream& out) {
    out << "unit version " << FormatDeviceVersion(identity.DeviceVersion) << " ("
        << unsigned{identity.DeviceVersion} << ")\n";
}

int Blocks(Transport& transport, bool write, std::uint8_t count, std::uint8_t address,
           const std::string& path, std::ostream& out) {
    std::vector<std::uint32_t> values;
    // The values file is read before any link traffic, so a bad file ends with ExitUsage and the
    // unit is untouched.
    if (write) {
        auto read = ReadValues(path, BlockLength * count, out);
        if (!read)
            return ExitUsage;
        values = std::move(*read);
    }
    UnitIdentity identity;
    if (!EnterPage(transport, CmdLinkPages, identity, out))
        return ExitFailed;
    ProbeHost host;
    if (write)
        return Report("write",
                      static_cast<int>(WriteBlocks(transport, host, count, address, values)), out);
    const int result =
        Report("read", static_cast<int>(ReadBlocks(transport, host, count, address, values)), out);
    // The file is written only after a successful read. A file that cannot be written turns the
    // result into ExitUsage even though the unit's side succeeded.
    if (result == ExitDone && !WriteValues(path, values, out))
        return ExitUsage;
    return result;
}

int UpdateFirmware(Transport& transport, const std::string& path, std::ostream& out) {
    const auto image = ReadImage(path, out);
    if (!image)
        return ExitUsage;
    UnitIdentity identity;
    if (!EnterPage(transport, CmdLink, identity, out))
        return ExitFailed;
    ProbeHost host;
    const int result = Report(
        "upload", static_cast<int>(UploadFirmware(transport, host, *image, image->size())), out);
    if (result != ExitDone)
        return result;
    // The unit runs the new firmware: disconnect, connect, identify anew.
    CloseLink(transport);
    if (const int connected = Connect(transport, out); connected != ExitDone)
        return connected;
    if (!EnterPage(transport, CmdLink, identity, out))
        return ExitFailed;
    PrintVersion(identity, out);
    return ExitDone;
}

// Words and pattern must have the same length, and a pattern entry starting with '*' matches any
// word. For example, {"backup", "*", "*"} matches "backup create f.txt" but not "backup create".
bool Is(const std::vector<std::string>& words, std::initializer_list<const char*> expected) {
    if (words.size() != expected.size())
        return false;
    auto word = words.begin();
    for (const char* e : expected) {
        if (*e != '*' && *word != e)
            return false;
        ++word;
    }
    return true;
}

bool PageKnown(const std::string& page) {
    return page == "rtr" || page == "rpu";
}

// Times the writes of the transport it passes every call on to; each is one
// USB transfer.
class WriteTimingTransport final : public Transport {
  public:
    // Only the two write calls are timed, one entry each in writeMs. Every other call goes
    // straight through to `inner_`.
    explicit WriteTimingTransport(Transport& inner) : inner_(inner) {}
    bool OpenUnit() override { return inner_.OpenUnit(); }
    void CloseUnit() override { inner_.CloseUnit(); }
    bool WriteByte(std::uint8_t byte) override {
        const auto start = Clock::now();
        const bool written = inner_.WriteByte(byte);
        writeMs.push_back(MsSince(start));
        return written;
    }
    bool WritePacket(const std::uint8_t (&packet)[PacketLength]) override {
        const auto start = Clock::now();
        const bool written = inner_.WritePacket(packet);
        writeMs.push_back(MsSince(start));
        return written;
    }
    bool ReadByte(std::uint8_t& byte) override { return inner_.ReadByte(byte); }
    bool ReadPacket(std::uint8_t (&packet)[PacketLength]) override {
        return inner_.ReadPacket(packet);
    }
    void FlushWritePipe() override { inner_.FlushWritePipe(); }
    void FlushReadPipe() override { inner_.FlushReadPipe(); }
    unsigned DeviceCount() const override { return inner_.DeviceCount(); }

    std::vector<double> writeMs; // each write's time

  private:
    Transport& inner_;
};

// Runs `exchange` a few times and prints the figures of the fastest run
// against its mandated pauses: the other runs of a busy machine only add its
// interruptions.
template <typename Exchange>
bool Time(const char* what, Transport& transport, bool pausing, Exchange&& exchange,
          std::ostream& out) {
    constexpr int Runs = 3;
    double wall = 0.0;
    ProbeHost host;
    std::vector<double> writes;
    // Each run gets its own ProbeHost and timing wrapper, so the pause counters and write times
    // kept belong to a single run.
    for (int run = 0; run < Runs; ++run) {
        ProbeHost runHost(pausing);
        WriteTimingTransport runTimed(transport);
        const auto start = Clock::now();
        const int result = exchange(runTimed, runHost);
        const double runWall = MsSince(start);
        // Any failed run ends the timing at once with false, and no figures are printed.
        if (result != 0) {
            out << "timing " << what << ": failed with " << result << '\n';
            return false;
        }
        // The first run always sets the baseline. A later run replaces it only when its wall time
        // is strictly lower, and it brings its host counters and write times along.
        if (run == 0 || runWall < wall) {
            wall = runWall;
            host = runHost;
            writes = runTimed.writeMs;
        }
    }
    std::sort(writes.begin(), writes.end());
    // After sorting, size / 2 picks the upper of the two middle values for an even count: with 4
    // writes it is index 2.
    const double median = writes.empty() ? 0.0 : writes[writes.size() / 2];
    const double slowest = writes.empty() ? 0.0 : writes.back();
    double writing = 0.0;
    for (double ms : writes)
        writing += ms;
    // "the rest" is wall time minus what was actually slept. The ratio divides the wall time by
    // the mandated pause total.
    out << std::fixed << std::setprecision(2) << "timing " << what << " (fastest of " << Runs
        << "): wall " << wall << " ms, " << host.pauses << " pauses of " << host.mandatedMs
        << " ms (slept " << host.pausedMs << " ms), the rest " << wall - host.pausedMs << " ms; "
        << writes.size() << " writes took " << writing << " ms (median " << median
        << " ms, slowest " << slowest << " ms); ratio " << std::setprecision(3)
        << wall / host.mandatedMs << '\n';
    return true;
}

} // namespace

void ProbeHost::Pause(int ms) {
    // Pauses are counted and summed even when not pausing, so mandatedMs is known for runs that
    // skip the sleeps. pausedMs measures only the real waits.
    ++pauses;
    mandatedMs += ms;
    if (!pausing_)
        return;
    const auto start = Clock::now();
    WaitUnitPause(ms);
    pausedMs += MsSince(start);
}

int Connect(Transport& transport, std::ostream& out) {
    const bool opened = transport.OpenUnit();
    const std::string error = transport.OpenErrorText();
    // The open error text is printed whenever it is non-empty, even when the open succeeded.
    if (!error.empty())
        out << "open: " << error << '\n';
    if (!opened) {
        // On a failed open the device count is printed to tell "no unit" from "unit not opened".
        out << "units found: " << transport.DeviceCount() << '\n';
        return ExitNoUnit;
    }
    return ExitDone;
}

int RunJob(Transport& transport, const std::vector<std::string>& words, std::ostream& out) {
    if (Is(words, {"connect"}))
        return Connect(transport, out);
    if (Is(words, {"present"})) {
        out << "units present: " << transport.PresentUnits() << '\n';
        return ExitDone;
    }
    if (Is(words, {"identify"})) {
        UnitIdentity identity;
        if (!EnterPage(transport, CmdLink, identity, out))
            return ExitFailed;
        PrintVersion(identity, out);
        return ExitDone;
    }
    // The page word must be one PageKnown accepts, but it is only checked and is not passed on to
    // Blocks.
    if (Is(words, {"settings", "*", "--page", "*", "*"}) &&
        (words[1] == "read" || words[1] == "write") && PageKnown(words[3]))
        return Blocks(transport, words[1] == "write", SettingsBlockCount, SettingsBlockAddress,
                      words[4], out);
    // "restore" writes the registration blocks from the file, and "create" reads them into it.
    if (Is(words, {"backup", "*", "*"}) && (words[1] == "create" || words[1] == "restore"))
        return Blocks(transport, words[1] == "restore", RegistrationBlockCount,
                      RegistrationBlockAddress, words[2], out);
    if (Is(words, {"firmware", "update", "*"}))
        return UpdateFirmware(transport, words[2], out);
    // Anything unmatched is echoed word by word with ExitUsage.
    out << "unknown job:";
    for (const std::string& word : words)
        out << ' ' << word;
    out << '\n';
    return ExitUsage;
}

int RunTiming(Transport& transport, bool pausing, std::ostream& out) {
    UnitIdentity identity;
    // The page is entered once, and all three timed exchanges run inside it.
    if (!EnterPage(transport, CmdLinkPages, identity, out))
        return ExitFailed;
    std::vector<std::uint32_t> registration;
    const bool read = Time(
        "read of 7 blocks", transport, pausing,
        [&](Transport& link, LinkHost& host) {
            return static_cast<int>(ReadBlocks(link, host, RegistrationBlockCount,
                                               RegistrationBlockAddress, registration));
        },
        out);
    // Each stage runs only if the one before succeeded. The write puts back exactly the blocks the
    // read fetched, so the unit's registration is left as it was.
    const bool written = read && Time(
                                     "write of 7 blocks", transport, pausing,
                                     [&](Transport& link, LinkHost& host) {
                                         return static_cast<int>(
                                             WriteBlocks(link, host, RegistrationBlockCount,
                                                         RegistrationBlockAddress, registration));
                                     },
                                     out);
    // 10 + 64 x 1024 bytes, for the version the unit already runs.
    std::vector<std::uint32_t> image(10 + 64 * 1024);
    // The filler is a fixed pattern (i * 13 + 7) % 256, e.g. 7, 20, 33 for i = 0, 1, 2, so each
    // run uploads the same bytes.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint32_t>((i * 13 + 7) % 256);
    const CommandFrame frame = BuildCommandFrame(CmdFirmware, identity.DeviceVersion, 0);
    // The image's first bytes are replaced by a firmware command frame carrying the version the
    // unit reported.
    std::copy(frame.begin(), frame.end(), image.begin());
    const bool uploaded =
        written && Time(
                       "upload of 64 KiB", transport, pausing,
                       [&](Transport& link, LinkHost& host) {
                           return static_cast<int>(UploadFirmware(link, host, image, image.size()));
                       },
                       out);
    return uploaded ? ExitDone : ExitFailed;
}

} // namespace tunbox::usbvm

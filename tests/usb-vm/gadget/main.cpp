// tunbox-usb-gadget: the unit as a USB device, for the tests over the real
// Linux USB stack. It serves one FunctionFS instance with a SimulatedUnit
// behind it, binds itself to a device controller, and takes commands on a
// control pipe between the host program's jobs.
//
//   tunbox-usb-gadget --ffs DIR --udc-file FILE --udc NAME --control PATH
//                     [--memory FILE] [--version V] [--interrupt] [--no-bind]
//
// Commands on PATH (a FIFO the gadget creates; the reply, one line, comes on
// PATH.ack, "ok" or what went wrong):
//   fault NAME[=VALUE]          one of the simulated unit's faults
//                               (SimulatedFaults.h: silent, slow-verdict=MS,
//                               bad-mark, answer-status=B...)
//   halt-in-verdict, halt-out PACKETS, unplug-in-stream PACKETS MS,
//   zero-length-first           the bus faults of GadgetUnit.h
//   clear                       no fault any more
//   save FILE                   the unit's memory and version, as --memory reads
//   bind, unbind                onto the bus and off it
//   wait-enabled MS             replies once the host has configured the gadget
//   quit
#include "FunctionFs.h"
#include "GadgetUnit.h"
#include "link/UnitMemoryFile.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tunbox::usbvm {
namespace {

struct Options {
    std::string ffs;
    std::string udcFile;
    std::string udc;
    std::string control;
    std::string memory;
    std::uint8_t version = 104;
    bool interrupt = false;
    bool bind = true;
};

// Something for the IN endpoint: answer bytes, or a halt in their place.
struct InItem {
    std::vector<std::uint8_t> bytes;
    bool halt = false;
    bool zeroLengthFirst = false;
    unsigned plug = 0; // the plug-in it belongs to; older ones are dropped
};

class Gadget {
  public:
    Gadget(const Options& options, SimulatedUnit& unit) : options_(options), unit_(unit) {}

    bool Start() {
        if (!ffs_.Start(options_.ffs, options_.interrupt)) {
            std::cerr << "tunbox-usb-gadget: " << ffs_.Error() << '\n';
            return false;
        }
        std::thread([this] { ServeEvents(); }).detach();
        std::thread([this] { ServeOut(); }).detach();
        std::thread([this] { ServeIn(); }).detach();
        return !options_.bind || Bind(true);
    }

    // Runs the control pipe until "quit".
    void ServeControl() {
        const std::string ack = options_.control + ".ack";
        mkfifo(options_.control.c_str(), 0600);
        mkfifo(ack.c_str(), 0600);
        while (true) {
            std::string line;
            {
                std::ifstream in(options_.control);
                std::getline(in, line);
            }
            const std::string reply = Command(line);
            std::ofstream(ack) << reply << '\n';
            if (line == "quit")
                return;
        }
    }

  private:
    bool Bind(bool on) {
        {
            // Not enabled until the host configures the gadget anew, whenever
            // the events saying so come.
            std::lock_guard lock(enabledMutex_);
            enabled_ = false;
        }
        std::ofstream udc(options_.udcFile);
        udc << (on ? options_.udc : std::string()) << '\n';
        udc.flush();
        if (!udc) {
            std::cerr << "tunbox-usb-gadget: cannot " << (on ? "bind to " : "unbind from ")
                      << options_.udc << '\n';
            return false;
        }
        return true;
    }

    std::string Command(const std::string& line) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        unsigned a = 0;
        unsigned b = 0;
        if (verb == "wait-enabled" && words >> a) {
            std::unique_lock lock(enabledMutex_);
            return enabledChanged_.wait_for(lock, std::chrono::milliseconds(a),
                                            [this] { return enabled_; })
                       ? "ok"
                       : "not enabled after " + std::to_string(a) + " ms";
        }
        std::lock_guard lock(unitMutex_);
        if (verb == "fault") {
            std::string option;
            words >> option;
            const auto equals = option.find('=');
            const std::string name = option.substr(0, equals);
            std::optional<std::string_view> value;
            if (equals != std::string::npos)
                value = std::string_view(option).substr(equals + 1);
            if (std::string error = ApplyFaultOption(unit_.Faults(), name, value); !error.empty())
                return error;
        } else if (verb == "zero-length-first") {
            gadgetUnit_.ZeroLengthBeforeAnswers();
        } else if (verb == "halt-in-verdict") {
            gadgetUnit_.HaltInAtNextVerdict();
        } else if (verb == "halt-out" && words >> a) {
            gadgetUnit_.HaltOutAfterPackets(a);
        } else if (verb == "unplug-in-stream" && words >> a >> b) {
            gadgetUnit_.UnplugInStream(a, b);
        } else if (verb == "clear") {
            gadgetUnit_.ClearFaults();
        } else if (verb == "save") {
            std::string path;
            words >> path;
            if (!WriteUnitMemoryFile(path, unit_.Memory(), unit_.Version()))
                return "cannot write " + path;
        } else if (verb == "bind" || verb == "unbind") {
            if (!Bind(verb == "bind"))
                return "cannot " + verb;
        } else if (verb != "quit") {
            return "unknown command: " + line;
        }
        return "ok";
    }

    void ServeEvents() {
        FunctionFs::Event event{};
        while (ffs_.ReadEvent(event)) {
            if (event == FunctionFs::Event::Enable || event == FunctionFs::Event::Disable) {
                std::lock_guard lock(enabledMutex_);
                enabled_ = event == FunctionFs::Event::Enable;
                enabledChanged_.notify_all();
            }
        }
        std::cerr << "tunbox-usb-gadget: " << ffs_.Error() << '\n';
    }

    void ServeOut() {
        std::vector<std::uint8_t> buffer(512);
        while (true) {
            {
                std::unique_lock lock(enabledMutex_);
                enabledChanged_.wait(lock, [this] { return enabled_; });
            }
            // A read as long as one max-size packet ends with every transfer
            // of the host, so each of its writes arrives on its own.
            const std::size_t packet = ffs_.OutPacketSize();
            buffer.resize(std::max(buffer.size(), packet));
            const long n = packet == 0 ? -1 : ffs_.ReadOut(buffer.data(), packet);
            if (n < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            GadgetStep step;
            unsigned plug = 0;
            {
                std::lock_guard lock(unitMutex_);
                step = gadgetUnit_.Received(std::span(buffer.data(), static_cast<std::size_t>(n)));
                plug = plug_;
            }
            if (step.haltOut)
                ffs_.HaltOut();
            if (!step.send.empty() || step.haltIn)
                Queue(InItem{std::move(step.send), step.haltIn, step.zeroLengthFirst, plug});
            if (step.unplug)
                Unplug(step.replugMs);
        }
    }

    void Queue(InItem item) {
        std::lock_guard lock(inMutex_);
        inQueue_.push_back(std::move(item));
        inReady_.notify_one();
    }

    void ServeIn() {
        while (true) {
            InItem item;
            {
                std::unique_lock lock(inMutex_);
                inReady_.wait(lock, [this] { return !inQueue_.empty(); });
                item = std::move(inQueue_.front());
                inQueue_.pop_front();
            }
            {
                std::lock_guard lock(unitMutex_);
                if (item.plug != plug_)
                    continue;
            }
            if (item.halt) {
                ffs_.HaltIn();
                continue;
            }
            if (item.zeroLengthFirst)
                ffs_.WriteIn(nullptr, 0);
            ffs_.WriteIn(item.bytes.data(), item.bytes.size());
        }
    }

    // Off the bus and back, as a cable pulled and plugged in again.
    void Unplug(unsigned replugMs) {
        Bind(false);
        {
            std::lock_guard lock(unitMutex_);
            ++plug_;
            gadgetUnit_.PluggedIn();
        }
        {
            std::lock_guard lock(inMutex_);
            inQueue_.clear();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(replugMs));
        Bind(true);
    }

    const Options& options_;
    SimulatedUnit& unit_;
    FunctionFs ffs_;
    std::mutex unitMutex_;
    GadgetUnit gadgetUnit_{unit_};
    unsigned plug_ = 0;

    std::mutex enabledMutex_;
    std::condition_variable enabledChanged_;
    bool enabled_ = false;

    std::mutex inMutex_;
    std::condition_variable inReady_;
    std::deque<InItem> inQueue_;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--interrupt") {
            options.interrupt = true;
        } else if (arg == "--no-bind") {
            options.bind = false;
        } else if (hasValue && arg == "--ffs") {
            options.ffs = argv[++i];
        } else if (hasValue && arg == "--udc-file") {
            options.udcFile = argv[++i];
        } else if (hasValue && arg == "--udc") {
            options.udc = argv[++i];
        } else if (hasValue && arg == "--control") {
            options.control = argv[++i];
        } else if (hasValue && arg == "--memory") {
            options.memory = argv[++i];
        } else if (hasValue && arg == "--version") {
            options.version = static_cast<std::uint8_t>(std::stoul(argv[++i]));
        } else {
            return false;
        }
    }
    return !options.ffs.empty() && !options.udcFile.empty() && !options.udc.empty() &&
           !options.control.empty();
}

} // namespace
} // namespace tunbox::usbvm

int main(int argc, char** argv) {
    using namespace tunbox;
    using namespace tunbox::usbvm;
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: tunbox-usb-gadget --ffs DIR --udc-file FILE --udc NAME --control "
                     "PATH [--memory FILE] [--version V] [--interrupt] [--no-bind]\n";
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    std::uint8_t version = options.version;
    UnitMemoryContents memory;
    if (!options.memory.empty()) {
        const UnitMemoryFileRead read = ReadUnitMemoryFile(options.memory);
        if (!read.contents) {
            std::cerr << "tunbox-usb-gadget: " << options.memory << ": " << read.error << '\n';
            return 2;
        }
        memory = *read.contents;
        version = memory.version.value_or(version);
    }
    SimulatedUnit unit(version);
    unit.Memory() = memory.memory;

    Gadget gadget(options, unit);
    if (!gadget.Start())
        return 1;
    gadget.ServeControl();
    // Off the bus before going; the serving threads end with the process.
    std::ofstream(options.udcFile) << '\n';
    std::_Exit(0);
}

// tunbox-usb-probe: the program's exchanges on a unit over USB, without a
// window, for the tests over the real Linux USB stack where the command line
// cannot stand in: several jobs in one process after one Connect, as the
// window runs them (a fault must leave the next exchange a clean start), the
// units present between exchanges, and the exchanges' timing. The unit's ids
// come from TUNBOX_USB_IDS.
//
//   tunbox-usb-probe JOB...          connect, run the job (see ProbeJobs.h)
//   tunbox-usb-probe --session       connect once, then run one job per line
//                                    of standard input, each followed by a
//                                    line "exit N"
//   tunbox-usb-probe timing [--in-memory]
//                                    time the long exchanges (against a unit
//                                    simulated in memory, without pauses,
//                                    with --in-memory)
//
// Exit codes: 0 done, 1 an exchange failed, 2 usage, 4 no unit or more than
// one.
#include "ProbeJobs.h"
#include "link/LibusbTransport.h"
#include "link/SimulatedUnit.h"
#include "link/UsbIds.h"

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

using namespace tunbox;
using namespace tunbox::usbvm;

int Session(Transport& transport) {
    int code = Connect(transport, std::cout);
    std::cout << "exit " << code << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream split(line);
        std::vector<std::string> words{std::istream_iterator<std::string>(split), {}};
        if (words.empty())
            continue;
        code = RunJob(transport, words, std::cout);
        std::cout << "exit " << code << std::endl;
    }
    return ExitDone;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << "usage: tunbox-usb-probe JOB... | --session | timing [--in-memory]\n";
        return ExitUsage;
    }
    if (args == std::vector<std::string>{"timing", "--in-memory"}) {
        SimulatedUnit unit(104);
        unit.OpenUnit();
        return RunTiming(unit, false, std::cout);
    }
    LibusbTransport transport(UsbIdsFromEnvironment(std::getenv("TUNBOX_USB_IDS"), std::cerr));
    if (args == std::vector<std::string>{"--session"})
        return Session(transport);
    if (const int connected = Connect(transport, std::cout); connected != ExitDone)
        return connected;
    if (args == std::vector<std::string>{"timing"})
        return RunTiming(transport, true, std::cout);
    return RunJob(transport, args, std::cout);
}

#pragma once

#include "link/LinkHost.h"
#include "link/Transport.h"

#include <ostream>
#include <string>
#include <vector>

namespace tunbox::usbvm {

// Exit codes, as the command-line front end gives them.
inline constexpr int ExitDone = 0;
inline constexpr int ExitFailed = 1; // an exchange with the unit failed
inline constexpr int ExitUsage = 2;  // bad arguments, or a file that cannot be used
inline constexpr int ExitNoUnit = 4; // no unit, or more than one

// A link host without a window: its pauses wait as the program's do, and are
// counted and timed.
class ProbeHost final : public LinkHost {
  public:
    // With `pausing` false every pause returns at once (and still counts).
    explicit ProbeHost(bool pausing = true) : pausing_(pausing) {}

    void SetProgress(int) override {}
    void ShowStatus(int, int) override {}
    void Pause(int ms) override;
    void ProcessEvents() override {}

    int pauses = 0;
    int mandatedMs = 0;    // what the pauses asked for
    double pausedMs = 0.0; // what they took

  private:
    bool pausing_;
};

// Looks for units and opens the one found, as the window's Connect does.
// ExitDone with exactly one unit; otherwise ExitNoUnit, saying how many.
int Connect(Transport& transport, std::ostream& out);

// Runs one job on an opened unit, starting as the window does when it enters
// the job's page (link break, link initialisation). `words` are the job's
// command line:
//   identify
//   settings read|write --page rtr|rpu FILE   the settings block, 256 lines
//   backup create|restore FILE                 the registration memory, 1792 lines
//   firmware update FILE                       a firmware image (raw bytes); the
//                                              unit is then reconnected and
//                                              identified anew
//   connect                                    Connect again
//   present                                    count the units on the bus
//                                              without opening any
// Files of values hold one decimal number 0..255 a line.
int RunJob(Transport& transport, const std::vector<std::string>& words, std::ostream& out);

// The seven-block read and write of the registration memory and an upload of
// a 64 KiB image, each timed against the pauses the exchange makes, with the
// transfers' own share apart. The unit keeps its memory and version. With
// `pausing` false the pauses are counted but not waited.
int RunTiming(Transport& transport, bool pausing, std::ostream& out);

} // namespace tunbox::usbvm

#pragma once

#include "link/SimulatedUnit.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tunbox::usbvm {

// What the gadget does on the bus after one OUT transfer, in this order:
// halt OUT, send or halt IN, pull the cable.
struct GadgetStep {
    // Answer bytes for the IN endpoint, one write.
    std::vector<std::uint8_t> send;
    // A zero-length packet goes out before them.
    bool zeroLengthFirst = false;
    // IN halts where the answer would have gone; the answer is dropped.
    bool haltIn = false;
    // OUT halts: the host's next write on it stalls.
    bool haltOut = false;
    // The gadget leaves the bus now and comes back after `replugMs`.
    bool unplug = false;
    unsigned replugMs = 0;
};

// The unit as a USB gadget sees it: what arrives on the OUT endpoint goes to a
// SimulatedUnit, what the unit answers goes back on the IN endpoint, and the
// faults of the bus (halts, a pulled cable) happen where they were asked for.
//
// USB shows where each of the host's writes ends, which the unit's side needs
// for one thing: a firmware image carries no length, and the host sends its
// last two bytes as single-byte writes after the image's packets. The unit
// gives its verdict once the second of them is in, where the simulated unit
// would give it on the program's first read.
class GadgetUnit {
  public:
    explicit GadgetUnit(SimulatedUnit& unit);

    // The next verdict on a block write or an upload is not sent: IN halts
    // instead. Once.
    void HaltInAtNextVerdict() { haltInAtVerdict_ = true; }
    // OUT halts after the `packets`-th 64-byte packet of the next data stream
    // (block write or upload), and the unit drops what it was receiving.
    // Once.
    void HaltOutAfterPackets(unsigned packets) { haltOutAfter_ = packets; }
    // The gadget leaves the bus when the `packets`-th 64-byte packet of the
    // next data stream (block write or upload) comes, which never reaches the
    // unit, and is back `replugMs` later. Counted in the stream, the cable is
    // pulled at the same place of the data whatever exchanges the front end
    // makes before it. Once.
    void UnplugInStream(unsigned packets, unsigned replugMs);
    // Every answer from now on comes after a zero-length packet, as from a
    // device that ends what it sent before with one. Until ClearFaults.
    void ZeroLengthBeforeAnswers() { zeroLengthFirst_ = true; }
    // No gadget fault armed, and none of the unit's.
    void ClearFaults();

    // One OUT transfer with `bytes` arrived.
    GadgetStep Received(std::span<const std::uint8_t> bytes);
    // Back on the bus after an unplug: the unit starts afresh, listening for
    // a command; its memory and version stay.
    void PluggedIn();

  private:
    std::vector<std::uint8_t> TakeAnswer();
    static bool IsVerdict(const std::vector<std::uint8_t>& answer);

    SimulatedUnit& unit_;
    bool haltInAtVerdict_ = false;
    bool zeroLengthFirst_ = false;
    std::optional<unsigned> haltOutAfter_;
    unsigned streamPackets_ = 0;  // 64-byte packets of the stream coming in
    unsigned imageTailBytes_ = 0; // single-byte writes since the image's frame
    std::optional<unsigned> unplugAt_;
    unsigned replugMs_ = 0;
};

} // namespace tunbox::usbvm

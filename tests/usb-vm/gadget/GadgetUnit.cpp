#include "GadgetUnit.h"

#include "link/CommandFrame.h"

namespace tunbox::usbvm {

GadgetUnit::GadgetUnit(SimulatedUnit& unit) : unit_(unit) {
    unit_.OpenUnit();
}

void GadgetUnit::UnplugInStream(unsigned packets, unsigned replugMs) {
    unplugAt_ = packets;
    replugMs_ = replugMs;
}

void GadgetUnit::ClearFaults() {
    haltInAtVerdict_ = false;
    zeroLengthFirst_ = false;
    haltOutAfter_.reset();
    unplugAt_.reset();
    unit_.Faults() = {};
}

void GadgetUnit::PluggedIn() {
    unit_.OpenUnit();
    streamPackets_ = 0;
    imageTailBytes_ = 0;
}

GadgetStep GadgetUnit::Received(std::span<const std::uint8_t> bytes) {
    GadgetStep step;
    if (unplugAt_ && bytes.size() == PacketLength && streamPackets_ + 1 == *unplugAt_) {
        unplugAt_.reset();
        step.unplug = true;
        step.replugMs = replugMs_;
        return step;
    }

    const bool imageBefore = unit_.ReceivingFirmware();
    if (bytes.size() == PacketLength) {
        std::uint8_t packet[PacketLength];
        std::copy(bytes.begin(), bytes.end(), packet);
        unit_.WritePacket(packet);
        ++streamPackets_;
    } else {
        for (std::uint8_t byte : bytes)
            unit_.WriteByte(byte);
        streamPackets_ = 0;
    }

    if (haltOutAfter_ && streamPackets_ == *haltOutAfter_) {
        haltOutAfter_.reset();
        step.haltOut = true;
        // The stream is refused: the unit listens for a command again.
        unit_.OpenUnit();
        imageTailBytes_ = 0;
        return step;
    }

    if (unit_.ReceivingFirmware()) {
        // The image's closing bytes come singly; after the second the host
        // listens for the verdict.
        if (imageBefore && bytes.size() == 1 && ++imageTailBytes_ == 2) {
            imageTailBytes_ = 0;
            step.send = TakeAnswer();
        }
    } else {
        imageTailBytes_ = 0;
        step.send = TakeAnswer();
    }

    if (haltInAtVerdict_ && IsVerdict(step.send)) {
        haltInAtVerdict_ = false;
        step.send.clear();
        step.haltIn = true;
    }
    step.zeroLengthFirst = zeroLengthFirst_ && !step.send.empty();
    return step;
}

// Everything the unit has to say now. The first read is where the unit
// finishes an image and takes its time over a verdict.
std::vector<std::uint8_t> GadgetUnit::TakeAnswer() {
    std::vector<std::uint8_t> answer;
    std::uint8_t byte = 0;
    while (unit_.ReadByte(byte))
        answer.push_back(byte);
    return answer;
}

bool GadgetUnit::IsVerdict(const std::vector<std::uint8_t>& answer) {
    return answer.size() == 8 && (answer[2] == CmdWriteBlocks || answer[2] == CmdFirmware);
}

} // namespace tunbox::usbvm

// The gadget unit's decisions, with the host's real exchanges on the other
// side of an in-memory bus whose every write is one transfer, as on USB.
#include "GadgetUnit.h"
#include "link/BlockTransfer.h"
#include "link/CommandFrame.h"
#include "link/FirmwareUpload.h"
#include "link/LinkInit.h"
#include "link/TracingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace tunbox::usbvm {
namespace {

// The host's side of the bus: each write reaches the gadget unit as one OUT
// transfer, and what it sends waits for the host's reads. A halted endpoint
// fails the host's next transfer on it, which clears the halt, as the USB
// backend does.
class GadgetBus final : public Transport {
  public:
    // The bus keeps a reference, so the gadget must outlive it; the fixture declares gadget before
    // bus.
    explicit GadgetBus(GadgetUnit& gadget) : gadget_(gadget) {}

    bool OpenUnit() override { return true; }
    void CloseUnit() override {}
    // A single byte is a transfer of its own, so each frame byte written this way becomes one
    // step.
    bool WriteByte(std::uint8_t byte) override { return Transfer({&byte, 1}); }
    bool WritePacket(const std::uint8_t (&packet)[PacketLength]) override {
        return Transfer(packet);
    }
    bool ReadByte(std::uint8_t& byte) override {
        // A pending IN halt fails this read and is cleared by it, whatever bytes are waiting;
        // those bytes stay for the next read.
        if (std::exchange(inHalted_, false) || in_.empty())
            return false;
        byte = in_.front();
        in_.pop_front();
        return true;
    }
    bool ReadPacket(std::uint8_t (&packet)[PacketLength]) override {
        // With fewer than a packet's bytes waiting, nothing is consumed and the read fails.
        if (std::exchange(inHalted_, false) || in_.size() < PacketLength)
            return false;
        for (std::uint8_t& byte : packet) {
            byte = in_.front();
            in_.pop_front();
        }
        return true;
    }
    void FlushWritePipe() override {}
    // Only the waiting bytes are dropped; a pending halt survives the flush.
    void FlushReadPipe() override { in_.clear(); }
    unsigned DeviceCount() const override { return 1; }

    std::vector<GadgetStep> steps; // one per transfer that reached the gadget

  private:
    bool Transfer(std::span<const std::uint8_t> bytes) {
        // A halt left by the previous transfer refuses this one without reaching the gadget and is
        // cleared, so the next transfer goes through.
        if (std::exchange(outHalted_, false))
            return false;
        steps.push_back(gadget_.Received(bytes));
        const GadgetStep& step = steps.back();
        in_.insert(in_.end(), step.send.begin(), step.send.end());
        // An IN halt stays armed until a read consumes it, while each step sets the OUT halt
        // afresh.
        inHalted_ = inHalted_ || step.haltIn;
        outHalted_ = step.haltOut;
        return true;
    }

    GadgetUnit& gadget_;
    std::deque<std::uint8_t> in_;
    bool inHalted_ = false;
    bool outHalted_ = false;
};

// Values fit in a byte: for i = 3 and seed 9, 3 × 11 + 9 = 42.
std::vector<std::uint32_t> Pattern(std::size_t n, unsigned seed) {
    std::vector<std::uint32_t> data(n);
    for (std::size_t i = 0; i < n; ++i)
        data[i] = static_cast<std::uint32_t>((i * 11 + seed) % 256);
    return data;
}

std::vector<std::uint32_t> Image(std::size_t size, std::uint8_t version) {
    std::vector<std::uint32_t> image = Pattern(size, 9);
    // The command frame overwrites the start of the pattern, so size must not be below the frame's
    // length; every size used here is 10 or more.
    const CommandFrame frame = BuildCommandFrame(CmdFirmware, version, 0);
    std::copy(frame.begin(), frame.end(), image.begin());
    return image;
}

class GadgetUnitTest : public ::testing::Test {
  protected:
    GadgetUnitTest() {
        // Verdict waits are recorded instead of slept, so the slow-verdict test sees each
        // requested wait.
        unit.SetVerdictWait([this](unsigned ms) { verdictWaits.push_back(ms); });
    }

    OpenLinkResult Identify() { return OpenLink(bus, CmdLinkPages, identity); }
    BlockResult Write(std::uint8_t count, std::uint8_t address,
                      const std::vector<std::uint32_t>& data) {
        return WriteBlocks(bus, host, count, address, data);
    }
    std::vector<std::uint32_t> Read(std::uint8_t count, std::uint8_t address) {
        std::vector<std::uint32_t> data;
        EXPECT_EQ(ReadBlocks(bus, host, count, address, data), BlockResult::Ok);
        return data;
    }
    UploadResult Upload(const std::vector<std::uint32_t>& image) {
        return UploadFirmware(bus, host, image, image.size());
    }

    // Declaration order is construction order: unit, then the gadget over it, then the bus over
    // the gadget, and log before the host that writes to it.
    SimulatedUnit unit{104};
    GadgetUnit gadget{unit};
    GadgetBus bus{gadget};
    LinkEventLog log;
    TracingHost host{log};
    // Filled in by OpenLink and read by the tests after Identify.
    UnitIdentity identity;
    std::vector<unsigned> verdictWaits;
};

TEST_F(GadgetUnitTest, CarriesEveryBlockExchange) {
    ASSERT_EQ(OpenLink(bus, CmdLink, identity), OpenLinkResult::Ok);
    EXPECT_EQ(identity.DeviceVersion, 104);
    // One block at address 7, then seven blocks from address 0, with 256 values per block.
    for (const auto& [count, address] : {std::pair{1, 7}, std::pair{7, 0}}) {
        const auto blocks = static_cast<std::uint8_t>(count);
        const auto data = Pattern(256u * blocks, blocks);
        ASSERT_EQ(Write(blocks, static_cast<std::uint8_t>(address), data), BlockResult::Ok);
        EXPECT_EQ(Read(blocks, static_cast<std::uint8_t>(address)), data);
    }
    // The link opens again after closing, so the close left the unit ready.
    EXPECT_TRUE(CloseLink(bus));
    ASSERT_EQ(Identify(), OpenLinkResult::Ok);
}

// The image carries no length: the verdict follows its last two single-byte
// writes, whatever its size.
class ImageSizes : public GadgetUnitTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ImageSizes, UploadEndsWithTheVerdict) {
    const auto image = Image(GetParam(), 107);
    ASSERT_EQ(Upload(image), UploadResult::Ok);
    EXPECT_EQ(unit.Version(), 107);
    // Only a size of the form 10 + 64n is compared whole: 74 gives 64, one packet, while 100 gives
    // 90, which leaves 26 over and is not compared.
    if ((image.size() - 10) % 64 == 0) {
        EXPECT_EQ(
            std::vector<std::uint32_t>(unit.LastFirmware().begin(), unit.LastFirmware().end()),
            image);
    }
    ASSERT_EQ(Identify(), OpenLinkResult::Ok);
    EXPECT_EQ(identity.DeviceVersion, 107);
}

INSTANTIATE_TEST_SUITE_P(TenPlus64n, ImageSizes, ::testing::Values(10, 74, 10 + 64 * 40));
INSTANTIATE_TEST_SUITE_P(OtherSizes, ImageSizes, ::testing::Values(11, 100));

TEST_F(GadgetUnitTest, HaltInAtTheVerdictDropsOnlyThatVerdict) {
    gadget.HaltInAtNextVerdict();
    const auto data = Pattern(256, 1);
    // The halted IN endpoint fails the read of the verdict, although the block had already gone
    // out.
    EXPECT_EQ(Write(1, 7, data), BlockResult::AnswerFailed);
    ASSERT_FALSE(bus.steps.empty());
    EXPECT_TRUE(bus.steps.back().haltIn);
    EXPECT_TRUE(bus.steps.back().send.empty());
    EXPECT_EQ(Read(1, 7), data) << "the unit stored the block all the same";
    // The failed read cleared the halt, so this write gets its verdict.
    EXPECT_EQ(Write(1, 7, Pattern(256, 2)), BlockResult::Ok) << "once";
}

TEST_F(GadgetUnitTest, HaltInAtTheVerdictWaitsForAVerdict) {
    gadget.HaltInAtNextVerdict();
    // The armed halt passes over the link and read answers and is spent on the upload's verdict.
    ASSERT_EQ(Identify(), OpenLinkResult::Ok) << "an answer that is no verdict goes out";
    std::vector<std::uint32_t> data;
    ASSERT_EQ(ReadBlocks(bus, host, 7, 0, data), BlockResult::Ok);
    EXPECT_EQ(Upload(Image(10 + 64 * 3, 105)), UploadResult::AnswerFailed);
    EXPECT_EQ(unit.Version(), 105) << "the unit took the image";
}

TEST_F(GadgetUnitTest, HaltOutRefusesTheRestOfABlockWrite) {
    // A copy of the seven blocks, used to show that the failed write changed none of them.
    const auto before = Read(7, 0);
    bus.steps.clear();
    gadget.HaltOutAfterPackets(3);
    // 1792 values are seven blocks of 256.
    EXPECT_EQ(Write(7, 0, Pattern(1792, 5)), BlockResult::StreamWriteFailed);
    // Frame, mark, three packets; the fourth packet stalled.
    ASSERT_EQ(bus.steps.size(), 8u + 2u + 3u);
    EXPECT_TRUE(bus.steps.back().haltOut);
    // The unit listens for a command again and kept what it had.
    ASSERT_EQ(Identify(), OpenLinkResult::Ok);
    EXPECT_EQ(Read(7, 0), before);
    EXPECT_EQ(Write(1, 7, Pattern(256, 6)), BlockResult::Ok) << "once";
}

TEST_F(GadgetUnitTest, HaltOutInAnUploadKeepsTheFirmware) {
    // Ten of the forty packets get through before the OUT endpoint halts.
    gadget.HaltOutAfterPackets(10);
    EXPECT_EQ(Upload(Image(10 + 64 * 40, 106)), UploadResult::WriteFailed);
    ASSERT_EQ(Identify(), OpenLinkResult::Ok);
    // Still 104, the fixture's starting version, so the unit did not take the partial image.
    EXPECT_EQ(identity.DeviceVersion, 104);
}

TEST_F(GadgetUnitTest, UnplugTakesItsPacketOfTheStreamAlong) {
    const auto before = Read(7, 0);
    gadget.UnplugInStream(3, 300);
    ASSERT_EQ(Identify(), OpenLinkResult::Ok) << "the link's exchanges carry no packet";
    bus.steps.clear();
    // The block write is sent by hand so the test controls which packet meets the unplug; the
    // eight frame steps asserted below are the frame's bytes, each written alone.
    for (std::uint8_t byte : BuildCommandFrame(CmdWriteBlocks, 7, 0))
        bus.WriteByte(byte);
    bus.WriteByte(DataMarkByte);
    bus.WriteByte(DataMarkByte);
    const auto data = Pattern(64, 5);
    std::uint8_t packet[PacketLength];
    std::copy(data.begin(), data.end(), packet);
    for (int i = 0; i < 3; ++i)
        bus.WritePacket(packet);
    // Frame, marks, two packets for the unit; the cable goes with the third.
    ASSERT_EQ(bus.steps.size(), 8u + 2u + 3u);
    EXPECT_TRUE(bus.steps.back().unplug);
    EXPECT_EQ(bus.steps.back().replugMs, 300u);
    // The unplug is reported once, on the third packet only.
    EXPECT_EQ(std::count_if(bus.steps.begin(), bus.steps.end(),
                            [](const GadgetStep& step) { return step.unplug; }),
              1);
    gadget.PluggedIn();
    ASSERT_EQ(Identify(), OpenLinkResult::Ok);
    // Memory is unchanged, so the two packets sent before the unplug were not stored.
    EXPECT_EQ(Read(7, 0), before);
    EXPECT_EQ(Write(7, 0, Pattern(1792, 6)), BlockResult::Ok) << "once";
}

TEST_F(GadgetUnitTest, PlugInStartsTheUnitAfreshButKeepsItsMemory) {
    const auto data = Pattern(256, 8);
    ASSERT_EQ(Write(1, 7, data), BlockResult::Ok);
    // Half a command, then the cable.
    for (std::uint8_t byte : BuildCommandFrame(CmdWriteBlocks, 1, 7))
        bus.WriteByte(byte);
    // The frame and one data mark leave the unit in the middle of a command.
    bus.WriteByte(DataMarkByte);
    // Plugging in drops the half command: the next Identify is answered, and the block written
    // first is still there.
    gadget.PluggedIn();
    EXPECT_EQ(Identify(), OpenLinkResult::Ok);
    EXPECT_EQ(Read(1, 7), data);
}

TEST_F(GadgetUnitTest, SlowVerdictIsWaitedForAtEachVerdictOnly) {
    // Each verdict asks for a 4000 ms wait.
    unit.Faults().verdictDelayMs = 4000;
    ASSERT_EQ(Identify(), OpenLinkResult::Ok);
    ASSERT_EQ(Write(1, 7, Pattern(256, 3)), BlockResult::Ok);
    Read(1, 7);
    ASSERT_EQ(Upload(Image(10 + 64, 105)), UploadResult::Ok);
    // There are two waits, for the block write's verdict and the upload's; the link and read
    // exchanges asked for none.
    EXPECT_EQ(verdictWaits, (std::vector<unsigned>{4000, 4000}));
}

TEST_F(GadgetUnitTest, ZeroLengthPacketsGoBeforeAnswersOnly) {
    gadget.ZeroLengthBeforeAnswers();
    ASSERT_EQ(Identify(), OpenLinkResult::Ok);
    ASSERT_EQ(Write(1, 7, Pattern(256, 3)), BlockResult::Ok);
    // A step that carries an answer has its zero-length packet first, and a step sending nothing
    // has none.
    for (const GadgetStep& step : bus.steps)
        EXPECT_EQ(step.zeroLengthFirst, !step.send.empty());
}

TEST_F(GadgetUnitTest, ClearFaultsLeavesAWorkingUnit) {
    gadget.ZeroLengthBeforeAnswers();
    gadget.HaltInAtNextVerdict();
    gadget.HaltOutAfterPackets(1);
    gadget.UnplugInStream(1, 10);
    // The unit's own silent fault is set too, and the test expects ClearFaults to undo it along
    // with the gadget's faults.
    unit.Faults().silent = true;
    gadget.ClearFaults();
    ASSERT_EQ(Identify(), OpenLinkResult::Ok);
    EXPECT_EQ(Write(1, 7, Pattern(256, 4)), BlockResult::Ok);
    EXPECT_EQ(Upload(Image(10 + 64 * 2, 105)), UploadResult::Ok);
    // No step from here on carries any of the faults armed above.
    for (const GadgetStep& step : bus.steps)
        EXPECT_FALSE(step.haltIn || step.haltOut || step.unplug || step.zeroLengthFirst);
}

} // namespace
} // namespace tunbox::usbvm

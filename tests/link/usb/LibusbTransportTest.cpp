/*
 * Runs the real LibusbTransport over the fake libusb and a bus of scripted devices. Each test
 * resets the bus in SetUp. TearDown destroys the transport and then requires an empty Leaks
 * report, so every test also checks that contexts, lists, descriptors, handles and device
 * references all come back. Parameterised suites repeat the exchanges over interface shapes, bus
 * faults, unannounced bus changes and pulled cables, with and without hot-plug.
 */
#include "link/LibusbTransport.h"
#include "FakeUsbBus.h"
#include "link/BlockTransfer.h"
#include "link/CommandFrame.h"
#include "link/FirmwareUpload.h"
#include "link/LinkFixture.h"
#include "link/LinkInit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <libusb.h>
#include <mutex>

#include <functional>

namespace tunbox::test {
namespace {

// The only id the transport is built to look for; a device with another id is not counted as a
// unit.
constexpr UsbId UnitId{0x1234, 0x5678};
constexpr std::uint8_t OutEndpoint = 0x01;
// The IN address has the direction bit 0x80 set, as USB endpoint addresses require.
constexpr std::uint8_t InEndpoint = 0x82;

// Interface 0 with one bulk OUT and one bulk IN endpoint of `maxPacket` bytes.
std::vector<FakeInterfaceSetting> BulkPipes(std::uint16_t maxPacket = 64) {
    // Interface 0, alternate 0, with a bulk OUT and a bulk IN endpoint.
    return {{0, 0, {{OutEndpoint, false, maxPacket}, {InEndpoint, false, maxPacket}}}};
}

std::vector<std::uint32_t> Pattern(std::size_t n, unsigned seed) {
    std::vector<std::uint32_t> data(n);
    for (std::size_t i = 0; i < n; ++i)
        data[i] = static_cast<std::uint32_t>((i * 7 + seed) % 256);
    return data;
}

// A synthetic firmware image of 10 + 64 * packets bytes for `version`.
std::vector<std::uint32_t> SyntheticImage(std::size_t packets, std::uint8_t version) {
    // For 5 packets this is 10 + 320 = 330 words. The leading words are then overwritten by the
    // firmware command frame that carries the version.
    std::vector<std::uint32_t> image = Pattern(10 + 64 * packets, 5);
    const CommandFrame frame = BuildCommandFrame(CmdFirmware, version, 0);
    std::copy(frame.begin(), frame.end(), image.begin());
    return image;
}

class LibusbTransportTest : public ::testing::Test {
  protected:
    void SetUp() override { Bus().Reset(); }
    void TearDown() override {
        // The transport is destroyed before the leak check, so whatever it still holds is given
        // back and not counted as leaked.
        transport.reset();
        EXPECT_EQ(Bus().Leaks(), "") << "everything taken from libusb is given back";
        // Reset again, so a failing test's leftovers do not reach the next test.
        Bus().Reset();
    }

    static FakeUsbBus& Bus() { return FakeUsbBus::Instance(); }

    ScriptedUsbDevice& PlugUnit(std::vector<FakeInterfaceSetting> settings = BulkPipes()) {
        return Bus().Plug(UnitId, std::move(settings));
    }

    int Identify(std::uint8_t command = CmdLinkPages) {
        // Cleared first, so a value left by an earlier exchange cannot pass a later check. The
        // result is OpenLink's as an int; the tests treat 0 as success.
        identity = {};
        return static_cast<int>(OpenLink(*transport, command, identity));
    }

    // Link initialisation, both block sizes each way, the link break and a
    // firmware upload, each checked for its result and its bytes.
    void RunEveryExchange(ScriptedUsbDevice& device) {
        // Both link commands are tried; the unit reports 104 before the upload.
        ASSERT_EQ(Identify(CmdLink), 0);
        EXPECT_EQ(identity.DeviceVersion, 104);
        ASSERT_EQ(Identify(CmdLinkPages), 0);
        // One block at 7 and seven blocks at 0, each block 256 words: 256 and 1792 words written
        // and read back.
        for (const auto& [count, address] : {std::pair{1, 7}, std::pair{7, 0}}) {
            const auto blocks = static_cast<std::uint8_t>(count);
            const auto at = static_cast<std::uint8_t>(address);
            const auto data = Pattern(256u * blocks, blocks);
            ASSERT_EQ(WriteBlocks(*transport, host, blocks, at, data), BlockResult::Ok) << count;
            std::vector<std::uint32_t> back;
            ASSERT_EQ(ReadBlocks(*transport, host, blocks, at, back), BlockResult::Ok) << count;
            EXPECT_EQ(back, data) << count;
        }
        // The link is broken before the upload and opened again after it, so that the new version
        // 105 can be read back.
        EXPECT_TRUE(CloseLink(*transport));
        const auto image = SyntheticImage(5, 105);
        ASSERT_EQ(UploadFirmware(*transport, host, image, image.size()), UploadResult::Ok);
        EXPECT_EQ(std::vector<std::uint32_t>(device.Unit().LastFirmware().begin(),
                                             device.Unit().LastFirmware().end()),
                  image);
        ASSERT_EQ(Identify(CmdLink), 0);
        EXPECT_EQ(identity.DeviceVersion, 105) << "the unit reports its new firmware";
    }

    // A fresh transport for each test, looking only for UnitId.
    std::unique_ptr<LibusbTransport> transport =
        std::make_unique<LibusbTransport>(std::vector<UsbId>{UnitId});
    UnitIdentity identity;
    LinkEventLog log;
    TracingHost host{log};
};

// --- every exchange over the different shapes a unit's interface may have ---

struct InterfaceShape {
    const char* what;
    std::vector<FakeInterfaceSetting> settings;
    friend void PrintTo(const InterfaceShape& shape, std::ostream* out) { *out << shape.what; }
};

class InterfaceShapes : public LibusbTransportTest,
                        public ::testing::WithParamInterface<InterfaceShape> {};

// The second CloseUnit must be harmless; TearDown's leak check would show any double release.
TEST_P(InterfaceShapes, CarryEveryExchange) {
    ScriptedUsbDevice& device = PlugUnit(GetParam().settings);
    ASSERT_TRUE(transport->OpenUnit());
    EXPECT_EQ(transport->DeviceCount(), 1u);
    EXPECT_EQ(transport->OpenErrorText(), "");
    RunEveryExchange(device);
    transport->CloseUnit();
    transport->CloseUnit();
}

// Covers maximum packet sizes from 8 to 512 and interrupt endpoints listed IN first. It also
// covers pipes on interface 1 beside an interrupt endpoint on interface 0, and pipes present only
// in alternate setting 1.
INSTANTIATE_TEST_SUITE_P(
    AsDescribed, InterfaceShapes,
    ::testing::Values(
        InterfaceShape{"bulk 64", BulkPipes(64)}, InterfaceShape{"bulk 8", BulkPipes(8)},
        InterfaceShape{"bulk 32", BulkPipes(32)}, InterfaceShape{"bulk 512", BulkPipes(512)},
        InterfaceShape{"interrupt", {{0, 0, {{InEndpoint, true, 64}, {OutEndpoint, true, 64}}}}},
        InterfaceShape{"pipes on the second interface",
                       {{0, 0, {{0x83, true, 8}}},
                        {1, 0, {{OutEndpoint, false, 64}, {InEndpoint, false, 64}}}}},
        InterfaceShape{"pipes in an alternate setting",
                       {{0, 0, {}}, {0, 1, {{OutEndpoint, false, 64}, {InEndpoint, false, 64}}}}}),
    NameFromWhat());

// --- faults on the bus: each gives the exchange's failure result, and the
// next exchange starts on a drained, working pipe ---

class BusFaults;

struct BusFault {
    const char* what;
    // Applied after the unit is opened and before the exchange runs.
    std::function<void(ScriptedUsbDevice&)> inject;
    std::function<int(BusFaults&)> exchange;
    // The exchange's expected return, compared as an int.
    int result;
    // The firmware the unit runs afterwards: a verdict lost on the way leaves
    // a unit that did take the upload.
    std::uint8_t versionAfter = 104;
    friend void PrintTo(const BusFault& fault, std::ostream* out) { *out << fault.what; }
};

class BusFaults : public LibusbTransportTest, public ::testing::WithParamInterface<BusFault> {
  public:
    int ReadSettings() {
        std::vector<std::uint32_t> data;
        // One block at 7, 256 words: four packets of 64.
        return static_cast<int>(ReadBlocks(*transport, host, 1, 7, data));
    }
    int ReadRegistration() {
        std::vector<std::uint32_t> data;
        // Seven blocks at 0, 1792 words: 28 packets.
        return static_cast<int>(ReadBlocks(*transport, host, 7, 0, data));
    }
    int WriteSettings() {
        return static_cast<int>(WriteBlocks(*transport, host, 1, 7, Pattern(256, 1)));
    }
    int IdentifyUnit() { return Identify(); }
    // 10 + 64 x 5 bytes: OUT transfers 1..8 the opening bytes, 9..13 the
    // packets, 14 and 15 the last two bytes.
    int Upload() {
        const auto image = SyntheticImage(5, 105);
        return static_cast<int>(UploadFirmware(*transport, host, image, image.size()));
    }
};

TEST_P(BusFaults, FailTheExchangeAndLeaveACleanStart) {
    ScriptedUsbDevice& device = PlugUnit();
    ASSERT_TRUE(transport->OpenUnit());
    GetParam().inject(device);
    // After a failure or a success, neither endpoint may stay halted.
    EXPECT_EQ(GetParam().exchange(*this), GetParam().result);
    EXPECT_FALSE(device.Halted(InEndpoint));
    EXPECT_FALSE(device.Halted(OutEndpoint));

    // The fault is over. The next exchange: a page change breaks the link and
    // initialises it.
    device.Unit().Faults() = {};
    EXPECT_TRUE(CloseLink(*transport));
    EXPECT_EQ(Identify(), 0);
    EXPECT_EQ(identity.DeviceVersion, GetParam().versionAfter);
    EXPECT_EQ(device.BytesWaiting(), 0u);
    EXPECT_EQ(ReadSettings(), 0);
}

// The stall positions count transfers on one endpoint. For WriteSettings, OUT transfer 12 is the
// second of its four packets; in Upload, OUT transfer 10 is the second packet. The delays are one
// millisecond past the bound that applies.
INSTANTIATE_TEST_SUITE_P(
    OnTheWire, BusFaults,
    ::testing::Values(
        // In a link initialisation the IN transfers are the flush, then the answer.
        BusFault{"stalled IN at the answer",
                 [](ScriptedUsbDevice& d) { d.StallAtTransfer(InEndpoint, 2); },
                 &BusFaults::IdentifyUnit, 2},
        BusFault{"stalled OUT at the command",
                 [](ScriptedUsbDevice& d) { d.StallAtTransfer(OutEndpoint, 1); },
                 &BusFaults::WriteSettings, 1},
        // Frame bytes are OUT transfers 1..8, the mark 9 and 10, packets 11..14.
        BusFault{"stalled OUT in the data stream",
                 [](ScriptedUsbDevice& d) { d.StallAtTransfer(OutEndpoint, 12); },
                 &BusFaults::WriteSettings, 4},
        BusFault{"stalled IN in the data stream",
                 [](ScriptedUsbDevice& d) { d.StallAtTransfer(InEndpoint, 3); },
                 &BusFaults::ReadRegistration, 2},
        BusFault{"answer cut short, the rest lost",
                 [](ScriptedUsbDevice& d) { d.CutNextPacket(5, false); }, &BusFaults::IdentifyUnit,
                 2},
        BusFault{"stream cut short, the rest lost",
                 [](ScriptedUsbDevice& d) { d.CutNextPacket(30, false); },
                 &BusFaults::ReadRegistration, 2},
        BusFault{
            "answer later than a read waits",
            [](ScriptedUsbDevice& d) { d.DelayNextAnswer(LibusbTransport::ReadTimeoutMs + 1); },
            &BusFaults::IdentifyUnit, 2},
        // The unit sends the whole stream; the exchange stops after the mark.
        BusFault{"stream with a bad mark",
                 [](ScriptedUsbDevice& d) { d.Unit().Faults().wrongMarkByte = 1; },
                 &BusFaults::ReadRegistration, 3},
        BusFault{"stream with a bad CRC",
                 [](ScriptedUsbDevice& d) { d.Unit().Faults().changedStreamByte = 3; },
                 &BusFaults::ReadSettings, 4},
        BusFault{"stalled OUT in an upload's packets",
                 [](ScriptedUsbDevice& d) { d.StallAtTransfer(OutEndpoint, 10); },
                 &BusFaults::Upload, 1},
        BusFault{"stalled IN at an upload's verdict",
                 [](ScriptedUsbDevice& d) { d.StallAtTransfer(InEndpoint, 1); }, &BusFaults::Upload,
                 3, 105},
        BusFault{
            "verdict later than the long bound",
            [](ScriptedUsbDevice& d) { d.DelayNextAnswer(LibusbTransport::VerdictTimeoutMs + 1); },
            &BusFaults::Upload, 3, 105},
        BusFault{"upload refused", [](ScriptedUsbDevice& d) { d.Unit().Faults().answerStatus = 1; },
                 &BusFaults::Upload, 2},
        // Not faults: what USB may do on a good exchange.
        BusFault{"answer in two pieces", [](ScriptedUsbDevice& d) { d.CutNextPacket(5, true); },
                 &BusFaults::IdentifyUnit, 0},
        BusFault{"zero-length packet after a full one",
                 [](ScriptedUsbDevice& d) { d.ZeroLengthAfterNextFullPacket(); },
                 &BusFaults::ReadRegistration, 0},
        BusFault{"bytes left from an earlier exchange",
                 [](ScriptedUsbDevice& d) { d.SendUnasked(std::vector<std::uint8_t>(150, 0x55)); },
                 &BusFaults::IdentifyUnit, 0}),
    NameFromWhat());

// Each endpoint is cleared once right after claiming. After the stalled IN transfer, IN is cleared
// a second time. The last recorded transfer is still the stalled one, so the clear came before any
// further transfer.
TEST_F(LibusbTransportTest, StallIsClearedRightAfterTheFailedTransfer) {
    ScriptedUsbDevice& device = PlugUnit();
    ASSERT_TRUE(transport->OpenUnit());
    EXPECT_EQ(device.ClearHalts(InEndpoint), 1) << "cleared once after claiming";
    EXPECT_EQ(device.ClearHalts(OutEndpoint), 1);
    device.StallAtTransfer(InEndpoint, 2);
    EXPECT_EQ(Identify(), 2);
    EXPECT_EQ(device.ClearHalts(InEndpoint), 2);
    ASSERT_FALSE(device.Transfers().empty());
    EXPECT_EQ(device.Transfers().back().result, LIBUSB_ERROR_PIPE);
}

TEST_F(LibusbTransportTest, ZeroLengthPacketIsNoByte) {
    ScriptedUsbDevice& device = PlugUnit();
    ASSERT_TRUE(transport->OpenUnit());
    device.ZeroLengthAfterNextFullPacket();
    std::vector<std::uint32_t> data;
    ASSERT_EQ(ReadBlocks(*transport, host, 1, 7, data), BlockResult::Ok);
    int zeroLength = 0;
    for (const TransferRecord& t : device.Transfers())
        zeroLength += t.endpoint == InEndpoint && t.result == LIBUSB_SUCCESS && t.transferred == 0;
    EXPECT_EQ(zeroLength, 1) << "the packet came, and the read went on past it";
}

TEST_F(LibusbTransportTest, FlushDrainsWhatTheUnitStillSends) {
    ScriptedUsbDevice& device = PlugUnit();
    ASSERT_TRUE(transport->OpenUnit());
    device.SendUnasked(std::vector<std::uint8_t>(1000, 0xAA));
    transport->FlushReadPipe();
    EXPECT_EQ(device.BytesWaiting(), 0u);
    ASSERT_FALSE(device.Transfers().empty());
    // The flush reads with the drain timeout until a read times out, so the last transfer is that
    // empty read.
    EXPECT_EQ(device.Transfers().back().timeout, LibusbTransport::DrainTimeoutMs);
    EXPECT_EQ(device.Transfers().back().result, LIBUSB_ERROR_TIMEOUT) << "until nothing came";
}

TEST_F(LibusbTransportTest, FlushOfAUnitThatNeverStopsEnds) {
    ScriptedUsbDevice& device = PlugUnit();
    ASSERT_TRUE(transport->OpenUnit());
    device.SendUnasked(std::vector<std::uint8_t>(200000, 0x11));
    const std::size_t before = device.Transfers().size();
    transport->FlushReadPipe();
    // A unit that never stops sending must not hold the flush forever: at most 1024 transfers,
    // with bytes still waiting.
    EXPECT_LE(device.Transfers().size() - before, 1024u);
    EXPECT_GT(device.BytesWaiting(), 0u);
}

// --- how long reads wait ---

TEST_F(LibusbTransportTest, OnlyVerdictReadsWaitTheLongBound) {
    ScriptedUsbDevice& device = PlugUnit();
    ASSERT_TRUE(transport->OpenUnit());
    // A verdict delay longer than the ordinary read bound, so only reads waiting on the long bound
    // can succeed.
    device.Unit().Faults().verdictDelayMs = 15000; // writing its memory takes the unit a while
    RunEveryExchange(device);

    // Each verdict read is the first IN transfer after the last packet of a
    // stream went out: one after each block write, one after the upload.
    std::vector<unsigned> inTimeouts;
    for (const TransferRecord& t : device.Transfers()) {
        // Drain reads are left out; every other IN timeout must be either the verdict bound or the
        // read bound.
        if (t.endpoint == InEndpoint && t.timeout != LibusbTransport::DrainTimeoutMs)
            inTimeouts.push_back(t.timeout);
    }
    // Three verdicts in RunEveryExchange: the two block writes and the upload.
    EXPECT_EQ(std::count(inTimeouts.begin(), inTimeouts.end(), LibusbTransport::VerdictTimeoutMs),
              3);
    EXPECT_EQ(std::count(inTimeouts.begin(), inTimeouts.end(), LibusbTransport::ReadTimeoutMs),
              static_cast<long>(inTimeouts.size()) - 3);
    for (const TransferRecord& t : device.Transfers()) {
        if (t.endpoint == OutEndpoint) {
            EXPECT_EQ(t.timeout, LibusbTransport::WriteTimeoutMs);
        }
    }
}

TEST_F(LibusbTransportTest, VerdictLaterThanTheLongBoundFails) {
    ScriptedUsbDevice& device = PlugUnit();
    ASSERT_TRUE(transport->OpenUnit());
    device.DelayNextAnswer(LibusbTransport::VerdictTimeoutMs + 1);
    EXPECT_EQ(WriteBlocks(*transport, host, 1, 7, Pattern(256, 2)), BlockResult::AnswerFailed);
}

TEST_F(LibusbTransportTest, SlowestSimulatedVerdictFitsTheBound) {
    // Checked at compile time, so a change to either constant that breaks the relation stops the
    // build.
    static_assert(MaxVerdictDelayMs < LibusbTransport::VerdictTimeoutMs);
    ScriptedUsbDevice& device = PlugUnit();
    ASSERT_TRUE(transport->OpenUnit());
    device.Unit().Faults().verdictDelayMs = MaxVerdictDelayMs;
    // 1024 packets: 10 + 65536 words, the largest upload here.
    const auto image = SyntheticImage(1024, 106);
    EXPECT_EQ(UploadFirmware(*transport, host, image, image.size()), UploadResult::Ok);
}

// --- finding and opening the unit ---

TEST_F(LibusbTransportTest, OtherDevicesAreNotUnits) {
    Bus().Plug({0x1111, 0x2222}, BulkPipes());
    // Only a device of another id: no unit and no error text.
    EXPECT_FALSE(transport->OpenUnit());
    EXPECT_EQ(transport->DeviceCount(), 0u);
    EXPECT_EQ(transport->OpenErrorText(), "");
    PlugUnit();
    EXPECT_TRUE(transport->OpenUnit());
    EXPECT_EQ(transport->DeviceCount(), 1u);
}

TEST_F(LibusbTransportTest, TwoUnitsDropThePipes) {
    PlugUnit();
    ASSERT_TRUE(transport->OpenUnit());
    // A second unit appears while the first is open.
    PlugUnit();
    EXPECT_FALSE(transport->OpenUnit());
    EXPECT_EQ(transport->DeviceCount(), 2u);
    // With two units the transport keeps no handle at all, and the link cannot open.
    EXPECT_TRUE(Bus().handles.empty());
    EXPECT_EQ(Identify(), 1) << "no pipes";
}

TEST_F(LibusbTransportTest, PermissionErrorReachesOpenErrorText) {
    ScriptedUsbDevice& device = PlugUnit();
    device.openResult = LIBUSB_ERROR_ACCESS;
    // The open fails with access denied, yet OpenUnit reports true because one unit was found; the
    // reason goes to OpenErrorText.
    EXPECT_TRUE(transport->OpenUnit()) << "the one unit was found";
    EXPECT_EQ(transport->DeviceCount(), 1u);
    EXPECT_EQ(transport->OpenErrorText(), "Access denied (insufficient permissions)");
    EXPECT_EQ(Identify(), 1);

    device.openResult = 0; // the udev rule is installed
    EXPECT_TRUE(transport->OpenUnit());
    EXPECT_EQ(transport->OpenErrorText(), "");
    EXPECT_EQ(Identify(), 0);
}

TEST_F(LibusbTransportTest, KernelDriverIsDetachedWhileWeHoldTheUnit) {
    ScriptedUsbDevice& device = PlugUnit();
    device.kernelDriverAttached = true;
    ASSERT_TRUE(transport->OpenUnit());
    EXPECT_EQ(transport->OpenErrorText(), "");
    // The claim detached the kernel driver; releasing the interface on CloseUnit gives it back.
    EXPECT_FALSE(device.kernelDriverAttached);
    EXPECT_EQ(Identify(), 0);
    transport->CloseUnit();
    EXPECT_TRUE(device.kernelDriverAttached) << "given back on release";
}

TEST_F(LibusbTransportTest, KernelDriverThatCannotBeDetachedIsReported) {
    ScriptedUsbDevice& device = PlugUnit();
    device.kernelDriverAttached = true;
    device.canDetachKernelDriver = false;
    EXPECT_TRUE(transport->OpenUnit());
    EXPECT_EQ(transport->OpenErrorText(), "Resource busy");
    EXPECT_EQ(Identify(), 1);
}

TEST_F(LibusbTransportTest, InterfaceWithoutBothPipesIsReported) {
    // An IN bulk endpoint and an interrupt IN endpoint, but no OUT endpoint.
    PlugUnit({{0, 0, {{InEndpoint, false, 64}, {0x83, true, 8}}}});
    EXPECT_TRUE(transport->OpenUnit());
    EXPECT_EQ(transport->OpenErrorText(), "Entity not found");
    EXPECT_EQ(Identify(), 1);
}

TEST_F(LibusbTransportTest, FailuresOfLibusbItselfAreExplained) {
    PlugUnit();
    Bus().initResult = LIBUSB_ERROR_NO_MEM;
    EXPECT_FALSE(transport->OpenUnit());
    EXPECT_EQ(transport->DeviceCount(), 0u);
    // Failures before any device is seen give a prefix naming the step, followed by
    // libusb_strerror's text.
    EXPECT_EQ(transport->OpenErrorText(), "cannot start USB access: Insufficient memory");

    Bus().initResult = 0;
    Bus().listResult = LIBUSB_ERROR_IO;
    EXPECT_FALSE(transport->OpenUnit()) << "started this time, but no list";
    EXPECT_EQ(transport->DeviceCount(), 0u);
    EXPECT_EQ(transport->OpenErrorText(), "cannot list the USB devices: Input/Output Error");

    Bus().listResult = 0;
    EXPECT_TRUE(transport->OpenUnit());
    EXPECT_EQ(transport->OpenErrorText(), "");
}

// --- counting the units on the bus ---

TEST_F(LibusbTransportTest, PresentUnitsCountsTheUnitsAndOpensNothing) {
    Bus().Plug({0x1111, 0x2222}, BulkPipes());
    EXPECT_EQ(transport->PresentUnits(), 0u);
    ScriptedUsbDevice& device = PlugUnit();
    EXPECT_EQ(transport->PresentUnits(), 1u);
    PlugUnit();
    EXPECT_EQ(transport->PresentUnits(), 2u);
    // Counting must not open, claim or transfer, and must not change what the last open found.
    EXPECT_TRUE(Bus().handles.empty());
    EXPECT_EQ(Bus().claims, 0);
    EXPECT_TRUE(device.Transfers().empty());
    EXPECT_EQ(transport->DeviceCount(), 0u) << "no open happened";
}

TEST_F(LibusbTransportTest, PresentUnitsLeavesAnOpenUnitsPipesAlone) {
    ScriptedUsbDevice& device = PlugUnit();
    ASSERT_TRUE(transport->OpenUnit());
    // Between the command and its answer: the answer must still be there.
    ASSERT_TRUE(SendFrame(*transport, BuildCommandFrame(CmdLink, LinkInitParam, 0)));
    const std::size_t transfers = device.Transfers().size();
    const int claims = Bus().claims;
    EXPECT_EQ(transport->PresentUnits(), 1u);
    EXPECT_EQ(device.Transfers().size(), transfers);
    EXPECT_EQ(Bus().claims, claims);
    EXPECT_EQ(Bus().handles.size(), 1u);
    CommandFrame answer{};
    ASSERT_TRUE(ReceiveFrame(*transport, answer));
    EXPECT_EQ(answer, BuildCommandFrame(CmdLink, 104, 0));

    device.PullCable();
    EXPECT_EQ(transport->PresentUnits(), 0u);
    // DeviceCount still reports the last open, while PresentUnits reports the bus now.
    EXPECT_EQ(transport->DeviceCount(), 1u) << "what the last open found";
    device.PlugIn();
    EXPECT_EQ(transport->PresentUnits(), 1u);
    // After the replug the old handle's generation is stale, so exchanges fail until OpenUnit runs
    // again.
    EXPECT_EQ(Identify(), 1) << "the old pipes stay as they were until the next open";
}

TEST_F(LibusbTransportTest, PresentUnitsSeesWhatNoDeviceManagerAnnounced) {
    Bus().hotplug = false;
    EXPECT_EQ(transport->PresentUnits(), 0u);
    ScriptedUsbDevice& device = PlugUnit();
    // With hotplug off, the fake only shows this device to a context started after the plug.
    EXPECT_EQ(transport->PresentUnits(), 1u) << "plugged in since the last count";
    ASSERT_TRUE(transport->OpenUnit());
    device.PullCable();
    device.PlugIn();
    EXPECT_EQ(transport->PresentUnits(), 1u) << "plugged in again while the pipes are open";
    device.PullCable();
    EXPECT_EQ(transport->PresentUnits(), 0u);
    EXPECT_EQ(Bus().handles.size(), 1u) << "the pipes stay as they were until the next open";
}

TEST_F(LibusbTransportTest, PresentUnitsIsZeroWhenTheBusCannotBeSeen) {
    PlugUnit();
    Bus().initResult = LIBUSB_ERROR_NO_MEM;
    EXPECT_EQ(transport->PresentUnits(), 0u);
    EXPECT_FALSE(transport->OpenUnit());
    const std::string openError = transport->OpenErrorText();
    Bus().initResult = 0;
    Bus().listResult = LIBUSB_ERROR_IO;
    EXPECT_EQ(transport->PresentUnits(), 0u);
    // A failed count leaves the open's error text alone.
    EXPECT_EQ(transport->OpenErrorText(), openError) << "the reason of the last open stays";
    Bus().listResult = 0;
    EXPECT_EQ(transport->PresentUnits(), 1u);
}

// --- the cable ---

TEST_F(LibusbTransportTest, NoUnitKeepsThePipesItHeld) {
    ScriptedUsbDevice& device = PlugUnit();
    ASSERT_TRUE(transport->OpenUnit());
    device.PullCable();
    EXPECT_FALSE(transport->OpenUnit());
    EXPECT_EQ(transport->DeviceCount(), 0u);
    EXPECT_EQ(Bus().handles.size(), 1u) << "kept, though its unit is gone";
    EXPECT_EQ(Identify(), 1);

    device.PlugIn();
    ASSERT_TRUE(transport->OpenUnit());
    // The unit is back: the dead handle is closed and replaced, so exactly one handle remains.
    EXPECT_EQ(Bus().handles.size(), 1u) << "the old pipes replaced, not added to";
    EXPECT_EQ(Identify(), 0);
}

// Without a device manager libusb's device list stays as the bus was when the
// backend first looked; a later open still finds what is plugged in now.
struct BusChange {
    const char* what;
    // Whether the unit is present at the first OpenUnit.
    bool pluggedAtFirstOpen;
    std::function<void(ScriptedUsbDevice&)> change; // between the two opens
    // The units the second OpenUnit should find, 0 or 1; Identify is expected to succeed exactly
    // when it is 1.
    unsigned unitsAfter;
    friend void PrintTo(const BusChange& change, std::ostream* out) { *out << change.what; }
};

class BusChangesUnannounced : public LibusbTransportTest,
                              public ::testing::WithParamInterface<BusChange> {};

TEST_P(BusChangesUnannounced, AreSeenByTheNextOpen) {
    Bus().hotplug = false;
    ScriptedUsbDevice& device = PlugUnit();
    if (!GetParam().pluggedAtFirstOpen)
        device.PullCable();
    EXPECT_EQ(transport->OpenUnit(), GetParam().pluggedAtFirstOpen);
    GetParam().change(device);
    EXPECT_EQ(transport->OpenUnit(), GetParam().unitsAfter == 1);
    EXPECT_EQ(transport->DeviceCount(), GetParam().unitsAfter);
    EXPECT_EQ(transport->OpenErrorText(), "");
    EXPECT_EQ(Identify(), GetParam().unitsAfter == 1 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(WithoutHotplug, BusChangesUnannounced,
                         ::testing::Values(BusChange{"plugged in after the first open", false,
                                                     [](ScriptedUsbDevice& d) { d.PlugIn(); }, 1},
                                           BusChange{"plugged in again at a new address", true,
                                                     [](ScriptedUsbDevice& d) {
                                                         d.PullCable();
                                                         d.PlugIn();
                                                     },
                                                     1},
                                           BusChange{"pulled out", true,
                                                     [](ScriptedUsbDevice& d) { d.PullCable(); },
                                                     0}),
                         NameFromWhat());

// Where libusb has hot-plug events, the transport tells of the unit's
// arrivals and departures on a thread of its own, and of no other device's.
TEST_F(LibusbTransportTest, PresenceChangesOfTheUnitAreTold) {
    std::mutex mutex;
    std::condition_variable told;
    int changes = 0;
    // The callback counts under the mutex and then wakes waitFor, which gives up after 5 seconds.
    ASSERT_TRUE(transport->WatchPresence([&] {
        {
            const std::lock_guard lock(mutex);
            ++changes;
        }
        told.notify_all();
    }));
    const auto waitFor = [&](int count) {
        std::unique_lock lock(mutex);
        return told.wait_for(lock, std::chrono::seconds(5), [&] { return changes >= count; });
    };

    ScriptedUsbDevice& unit = PlugUnit();
    Bus().Announce(unit, true);
    EXPECT_TRUE(waitFor(1)) << "the arrival is told";
    // The other device's arrival is announced before the unit leaves. Announcements are handled in
    // order, so when the second change arrives the other arrival was handled too, and a count of
    // exactly 2 shows it was not told.
    ScriptedUsbDevice& other = Bus().Plug({0x1111, 0x2222}, BulkPipes());
    Bus().Announce(other, true);
    unit.PullCable();
    Bus().Announce(unit, false);
    EXPECT_TRUE(waitFor(2)) << "the departure is told";
    {
        const std::lock_guard lock(mutex);
        EXPECT_EQ(changes, 2) << "another device's arrival is not";
    }
}

TEST_F(LibusbTransportTest, WithoutHotPlugEventsTheCallerLooksItself) {
    Bus().hotplugEvents = false;
    // With no hot-plug capability the watch is refused, and the caller must count units itself.
    EXPECT_FALSE(transport->WatchPresence([] {}));
}

// With and without a device manager announcing the unit's going and coming.
class CablePulled : public LibusbTransportTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CablePulled, InATransferThenConnectAgain) {
    Bus().hotplug = GetParam();
    ScriptedUsbDevice& device = PlugUnit();
    ASSERT_TRUE(transport->OpenUnit());
    // Frame, mark and seven of the registration memory's 28 packets go out.
    device.PullCableAtTransfer(17);
    EXPECT_EQ(WriteBlocks(*transport, host, 7, 0, Pattern(1792, 3)),
              BlockResult::StreamWriteFailed);
    ASSERT_FALSE(device.Transfers().empty());
    EXPECT_EQ(device.Transfers().back().result, LIBUSB_ERROR_NO_DEVICE);
    // Nothing works on the dead pipes until the unit is plugged in and opened again.
    EXPECT_FALSE(CloseLink(*transport));
    EXPECT_FALSE(transport->OpenUnit());
    EXPECT_EQ(transport->DeviceCount(), 0u);

    device.PlugIn();
    ASSERT_TRUE(transport->OpenUnit());
    RunEveryExchange(device);
}

INSTANTIATE_TEST_SUITE_P(Hotplug, CablePulled, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Names the instances after whether a device manager announces the
                             // changes.
                             return info.param ? "Announced" : "Unannounced";
                         });

} // namespace
} // namespace tunbox::test

// When the simulated unit is on the bus: timed plugging on an injected clock,
// and the count of units present.
#include "LinkFixture.h"
#include "link/BlockTransfer.h"
#include "link/CommandFrame.h"
#include "link/LinkInit.h"
#include "link/TransportFactory.h"

#include <chrono>
#include <sstream>

namespace tunbox {
namespace {

using std::chrono::milliseconds;
using TimePoint = std::chrono::steady_clock::time_point;

// A simulated unit on a clock the test moves.
class TimedUnit {
  public:
    explicit TimedUnit(const std::string& request) {
        std::ostringstream warnings;
        transport_ = CreateTransport(request.c_str(), nullptr, warnings);
        EXPECT_EQ(warnings.str(), "");
        unit_ = dynamic_cast<SimulatedUnit*>(transport_.get());
        unit_->SetClock([this] { return now_; });
    }

    SimulatedUnit& Unit() { return *unit_; }
    void At(unsigned ms) { now_ = TimePoint() + milliseconds(ms); }
    void Advance(int ms) { now_ += milliseconds(ms); }

  private:
    std::unique_ptr<Transport> transport_;
    SimulatedUnit* unit_ = nullptr;
    TimePoint now_{};
};

struct PlugCase {
    const char* what;
    const char* request;
    std::vector<std::pair<unsigned, bool>> presentAt; // ms after creation, on the bus
    friend void PrintTo(const PlugCase& c, std::ostream* out) { *out << c.what; }
};

class TimedPlugging : public ::testing::TestWithParam<PlugCase> {};

TEST_P(TimedPlugging, DecidesTheCountTheOpenAndTheExchange) {
    TimedUnit timed(GetParam().request);
    SimulatedUnit& unit = timed.Unit();
    for (const auto& [ms, present] : GetParam().presentAt) {
        timed.At(ms);
        EXPECT_EQ(unit.PresentUnits(), present ? 1u : 0u) << ms;
        EXPECT_EQ(unit.OpenUnit(), present) << ms;
        EXPECT_EQ(unit.DeviceCount(), present ? 1u : 0u) << ms;
        UnitIdentity identity;
        EXPECT_EQ(OpenLink(unit, CmdLink, identity),
                  present ? OpenLinkResult::Ok : OpenLinkResult::SendFailed)
            << ms;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimedPlugging,
    ::testing::Values(
        PlugCase{"always", "104", {{0, true}, {100000000, true}}},
        PlugCase{"unplugged at", "104,unplug-at-ms=500", {{0, true}, {499, true}, {500, false}}},
        PlugCase{"plugged at", "104,plug-at-ms=200", {{0, false}, {199, false}, {200, true}}},
        PlugCase{"window",
                 "104,plug-at-ms=100,unplug-at-ms=300",
                 {{0, false}, {100, true}, {299, true}, {300, false}, {5000, false}}},
        PlugCase{"window given the other way round",
                 "104,unplug-at-ms=300,plug-at-ms=100",
                 {{99, false}, {100, true}, {299, true}, {300, false}}},
        PlugCase{"unplugged before plugged",
                 "104,unplug-at-ms=100,plug-at-ms=300",
                 {{0, false}, {100, false}, {200, false}, {300, false}, {400, false}}}),
    test::NameFromWhat());

// Pauses move the unit's clock, as the time an exchange takes would.
class ClockHost final : public LinkHost {
  public:
    explicit ClockHost(TimedUnit& timed) : timed_(timed) {}
    void SetProgress(int) override {}
    void ShowStatus(int, int) override {}
    void Pause(int ms) override { timed_.Advance(ms); }
    void ProcessEvents() override {}

  private:
    TimedUnit& timed_;
};

TEST(TimedPluggingDuringAnExchange, WriteFailsAndStoresNothing) {
    // A one-block write pauses 10 ms after its frame and after each of its
    // four packets, and once more after the fourth: gone after 30 ms, the
    // unit sees the frame and two packets, then nothing.
    TimedUnit timed("104,unplug-at-ms=30");
    SimulatedUnit& unit = timed.Unit();
    ASSERT_TRUE(unit.OpenUnit());
    ClockHost host(timed);
    EXPECT_EQ(WriteBlocks(unit, host, 1, SettingsBlockAddress, std::vector<std::uint32_t>(256, 9)),
              BlockResult::StreamWriteFailed);
    EXPECT_EQ(unit.Memory()[SettingsBlockAddress * BlockLength], 0);
    EXPECT_EQ(unit.PresentUnits(), 0u);
    EXPECT_FALSE(unit.OpenUnit());
}

TEST(SimulatedUnitPresentUnits, CountsTheUnitsOnTheBusWithoutOpening) {
    for (unsigned units : {0u, 1u, 2u}) {
        SimulatedUnit unit(104);
        unit.Faults().unitCount = units;
        EXPECT_EQ(unit.PresentUnits(), units);
        EXPECT_FALSE(unit.IsOpen());
        EXPECT_EQ(unit.DeviceCount(), 0u) << "no open happened";
    }
}

TEST(SimulatedUnitPresentUnits, PulledCableCountsNoneAndAskingIsNoCall) {
    SimulatedUnit unit(104);
    unit.Faults().unplugAfterCall = 2;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(unit.PresentUnits(), 1u);
    ASSERT_TRUE(unit.OpenUnit()); // call 1
    unit.FlushReadPipe();         // call 2: the last before the cable is pulled
    EXPECT_EQ(unit.PresentUnits(), 0u);
    EXPECT_EQ(unit.DeviceCount(), 1u) << "what the open found";
}

TEST(SimulatedUnitPresentUnits, LeavesAnAnswerWaitingInTheOpenPipes) {
    SimulatedUnit unit(104);
    ASSERT_TRUE(unit.OpenUnit());
    ASSERT_TRUE(SendFrame(unit, BuildCommandFrame(CmdLink, LinkInitParam, 0)));
    EXPECT_EQ(unit.PresentUnits(), 1u);
    CommandFrame answer{};
    ASSERT_TRUE(ReceiveFrame(unit, answer));
    EXPECT_EQ(answer, BuildCommandFrame(CmdLink, 104, 0));
}

} // namespace
} // namespace tunbox

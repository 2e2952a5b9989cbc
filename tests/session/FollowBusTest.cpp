// The session following the USB bus over the real USB backend, whose libusb
// is the fake one: units arriving and leaving while none is connected, a
// connected unit leaving while idle and during an exchange, and the hot-plug
// events that tell of them.
#include "FakeUsbBus.h"
#include "SessionTestSupport.h"

#include "app/MessageIds.h"
#include "link/LibusbTransport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace tunbox {
namespace {

using test::FakeInterfaceSetting;
using test::FakeUsbBus;
using test::ScriptedUsbDevice;

constexpr UsbId UnitId{0x1234, 0x5678};

std::vector<FakeInterfaceSetting> BulkPipes() {
    return {{0, 0, {{0x01, false, 64}, {0x82, false, 64}}}};
}

// Runs exchanges on the caller's thread; before the n-th it runs a hook, as
// the window's loop could while an exchange runs on its worker.
class HookedRunner final : public ExchangeRunner {
  public:
    explicit HookedRunner(Transport& transport) : transport_(transport) {}
    bool Running() const override { return running_; }
    std::function<void()> duringNext;

  protected:
    void RunWork(const Work& work) override {
        running_ = true;
        class Quiet final : public LinkHost {
            void SetProgress(int) override {}
            void ShowStatus(int, int) override {}
            void Pause(int) override {}
            void ProcessEvents() override {}
        } host;
        if (duringNext)
            std::exchange(duringNext, nullptr)();
        work(transport_, host);
        running_ = false;
    }

  private:
    Transport& transport_;
    bool running_ = false;
};

class FollowBus : public ::testing::Test {
  protected:
    // The bus starts empty; what a test leaves on it goes with the next.
    void SetUp() override { Bus().Reset(); }
    static FakeUsbBus& Bus() { return FakeUsbBus::Instance(); }

    QTemporaryDir dir;
    LibusbTransport transport{{UnitId}};
    HookedRunner runner{transport};
    RecordingPrompts prompts;
    Session session{SessionServices{transport, runner, prompts, dir.path(), QDate(2026, 12, 8)}};
};

TEST_F(FollowBus, UnitsComingAndGoingWhileNoneIsConnectedAreTold) {
    ASSERT_TRUE(session.FollowBus().has_value());
    EXPECT_EQ(session.State().unitsOnBus, 0);
    EXPECT_TRUE(prompts.statuses.empty()) << "the first look only learns";

    ScriptedUsbDevice& unit = Bus().Plug(UnitId, BulkPipes());
    session.FollowBus();
    EXPECT_EQ(session.State().unitsOnBus, 1);
    ASSERT_FALSE(prompts.statuses.empty());
    EXPECT_EQ(prompts.statuses.back(), Message(msg::UnitPluggedIn));

    Bus().Plug({0x1111, 0x2222}, BulkPipes()); // another device is no unit
    session.FollowBus();
    EXPECT_EQ(prompts.statuses.size(), 1u);

    unit.PullCable();
    session.FollowBus();
    EXPECT_EQ(prompts.statuses.back(), Message(msg::UnitRemoved));
    EXPECT_EQ(session.State().connection, Connection::NotConnected);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(FollowBus, AConnectedUnitThatLeavesEndsTheConnectionAtOnce) {
    ScriptedUsbDevice& unit = Bus().Plug(UnitId, BulkPipes());
    session.FollowBus();
    ASSERT_TRUE(session.Connect().Ok());
    prompts.boxes.clear();

    unit.PullCable();
    const std::optional<Outcome> outcome = session.FollowBus();

    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->failure, Failure::Unit);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, Message(msg::LinkLost));
    EXPECT_EQ(prompts.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(prompts.statuses.back(), Message(msg::LinkLost));
    EXPECT_EQ(session.State().connection, Connection::NotConnected);
    EXPECT_TRUE(session.Offered().connect);
}

TEST_F(FollowBus, NoLookWhileAnExchangeRunsTheExchangeReportsTheUnitGone) {
    ScriptedUsbDevice& unit = Bus().Plug(UnitId, BulkPipes());
    session.FollowBus();
    ASSERT_TRUE(session.Connect().Ok());
    prompts.boxes.clear();
    bool looked = true;
    runner.duringNext = [&] {
        unit.PullCable();
        looked = session.FollowBus().has_value();
    };

    const Outcome outcome = session.EnterPage(Page::Backup);

    EXPECT_FALSE(looked) << "no look in the middle of the page entry";
    EXPECT_EQ(outcome.failure, Failure::Unit);
    ASSERT_FALSE(prompts.boxes.empty());
    EXPECT_EQ(prompts.boxes[0].text, Message(msg::LinkLost)) << "the link break failed";
    EXPECT_EQ(session.State().connection, Connection::NotConnected);
    // The look that follows finds the unit gone and has nothing more to say.
    prompts.boxes.clear();
    ASSERT_TRUE(session.FollowBus().has_value());
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(FollowBus, HotPlugEventsTellWhenToLook) {
    std::atomic<int> told{0};
    ASSERT_TRUE(session.WatchBus([&] { ++told; }));
    ScriptedUsbDevice& unit = Bus().Plug(UnitId, BulkPipes());
    Bus().Announce(unit, true);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (told == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(told, 1);

    Bus().hotplugEvents = false;
    LibusbTransport plain{{UnitId}};
    BlockingExchangeRunner blocking(plain, {}, {});
    Session polled{SessionServices{plain, blocking, prompts, dir.path(), QDate(2026, 12, 8)}};
    EXPECT_FALSE(polled.WatchBus([] {})) << "without events the window looks itself";
}

} // namespace
} // namespace tunbox

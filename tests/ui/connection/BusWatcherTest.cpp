// The window following the USB bus by looking at it (the simulated unit tells
// nothing by itself): a unit plugged in while none is connected, a connected
// unit pulled out, and no look while an exchange runs.
#include "ui/connection/BusWatcher.h"
#include "app/MessageIds.h"
#include "session/Session.h"
#include "support/SimulatedWindow.h"
#include "ui/commands/CommandColumn.h"
#include "ui/common/PageControl.h"
#include "ui/common/ThreadedExchangeRunner.h"

#include <QTest>

#include <gtest/gtest.h>

#include <future>

namespace tunbox {
namespace {

TEST(BusWatcher, AUnitPluggedInIsToldAndConnectTakesTheFocus) {
    SimulatedWindow w;
    w.unit.Faults().unitCount = 0;
    w.window->Bus().Look();
    w.TakeStatusTexts();

    w.unit.Faults().unitCount = 1;
    w.window->Bus().Look();

    EXPECT_EQ(w.TakeStatusTexts(), QStringList{Text(msg::UnitPluggedIn)});
    EXPECT_EQ(w.window->focusWidget(), w.window->Commands()->ConnectButton);
    w.unit.Faults().unitCount = 0;
    w.window->Bus().Look();
    EXPECT_EQ(w.TakeStatusTexts(), QStringList{Text(msg::UnitRemoved)});
    EXPECT_TRUE(w.TakeBoxes().isEmpty());
}

TEST(BusWatcher, AConnectedUnitPulledOutEndsTheConnectionAtOnce) {
    SimulatedWindow w;
    w.Connect();
    w.window->Bus().Look();
    w.TakeBoxes();

    w.unit.Faults().unitCount = 0;
    w.window->Bus().Look();

    EXPECT_EQ(w.TakeBoxes(), QStringList{Text(msg::LinkLost)});
    EXPECT_EQ(w.window->StatusText(), Text(msg::LinkLost));
    EXPECT_FALSE(w.window->MainPageC->isVisible());
    EXPECT_TRUE(w.window->Commands()->ConnectButton->isEnabled());
    EXPECT_FALSE(w.window->Commands()->DisconnectButton->isEnabled());
}

TEST(BusWatcher, NoLookWhileAnExchangeRunsButOneRightAfter) {
    SimulatedWindow w;
    w.Connect();
    w.window->Bus().Look();
    w.TakeBoxes();

    // The unit leaves while an exchange runs: the look the window makes then
    // changes nothing.
    w.window->Exchanges().Run([&](Transport&, LinkHost&) {
        std::promise<void> looked;
        QMetaObject::invokeMethod(
            w.window.get(),
            [&] {
                w.unit.Faults().unitCount = 0;
                w.window->Bus().Look();
                looked.set_value();
            },
            Qt::QueuedConnection);
        looked.get_future().wait();
    });
    EXPECT_TRUE(w.TakeBoxes().isEmpty());
    EXPECT_TRUE(w.window->Commands()->DisconnectButton->isEnabled());

    // Once it ended, the window looks again by itself.
    QTest::qWait(BusWatcher::RetryMs * 3);
    EXPECT_EQ(w.TakeBoxes(), QStringList{Text(msg::LinkLost)});
    EXPECT_FALSE(w.window->MainPageC->isVisible());
}

} // namespace
} // namespace tunbox

namespace tunbox {
namespace {

// As a user sees it: connected, the unit's cable pulled at its time, and the
// window not connected by itself within about a look's interval, every
// exchange up to then in the log.
TEST(BusWatcher, AUnitPulledOutAtItsTimeIsNoticedWithoutAnyExchange) {
    SimulatedWindow w;
    w.Connect();
    w.TakeBoxes();
    const std::size_t logged = w.window->Session().Log().Entries().size();
    w.unit.Faults().unplugAtMs = 800;

    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return w.window->Session().State().connection == Connection::NotConnected; },
        800 + BusWatcher::LookIntervalMs * 3));

    EXPECT_EQ(w.TakeBoxes(), QStringList{Text(msg::LinkLost)});
    EXPECT_EQ(w.window->StatusText(), Text(msg::LinkLost));
    EXPECT_EQ(w.window->Session().Log().Entries().size(), logged)
        << "no exchange was needed to notice it";
    EXPECT_EQ(w.window->Session().Log().Entries().front().operation, QStringLiteral("open-unit"));
}

} // namespace
} // namespace tunbox

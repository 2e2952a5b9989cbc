// The exchange log's window: hidden until opened, the entries shown in
// batches as they come, the detail switch, saving for support and clearing.
#include "ui/log/LogPanel.h"
#include "app/MessageIds.h"
#include "files/LineFile.h"
#include "session/ExchangeLog.h"
#include "session/Session.h"
#include "support/SimulatedWindow.h"
#include "ui/commands/CommandColumn.h"
#include "ui/log/LogController.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tunbox {
namespace {

// Waits for the batch that brings new entries to the panel.
void WaitForBatch() {
    // Waits three batch intervals, so a batch timer that started just before the wait still fires
    // within it.
    QTest::qWait(LogController::BatchMs * 3);
}

QString PanelText(const SimulatedWindow& w) {
    return w.window->LogWindow()->LogText->toPlainText();
}

TEST(LogPanel, HiddenUntilOpenedThenShowsWhatWasLogged) {
    SimulatedWindow w;
    LogPanel* panel = w.window->LogWindow();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(panel->isWindow()) << "a window of its own: the main window stays as it is";
    w.Connect();
    WaitForBatch();
    // Entries logged while the panel is hidden are not pushed into it.
    EXPECT_EQ(PanelText(w), QString()) << "a hidden panel is not filled";

    // Opening the panel fills it at once with everything logged so far; the checks below run
    // without a wait.
    w.window->LogView().ShowPanel();

    EXPECT_TRUE(panel->isVisible());
    const QString text = PanelText(w);
    EXPECT_TRUE(text.contains(QStringLiteral("open-unit  result 0")));
    EXPECT_TRUE(text.contains(QStringLiteral("open-link main  result 0")));
}

TEST(LogPanel, TheServiceGroupsButtonOpensIt) {
    SimulatedWindow w;
    w.Click("LogButton");
    EXPECT_TRUE(w.window->LogWindow()->isVisible());
    EXPECT_FALSE(w.window->Commands()->LogButton->toolTip().isEmpty());
}

TEST(LogPanel, NewEntriesArriveTogetherAfterTheExchanges) {
    SimulatedWindow w;
    w.window->LogView().ShowPanel();
    w.Connect();
    WaitForBatch();
    // One line per entry: without detail, the newline count plus one must equal the number of log
    // entries.
    const int lines = PanelText(w).count(u'\n') + 1;
    EXPECT_EQ(static_cast<std::size_t>(lines), w.window->Session().Log().Entries().size());

    w.ChoosePage(w.window->ReleSettingsTabRPU);
    WaitForBatch();
    // After reading the RPU page, the panel's last line must end in " in 260". On failure the last
    // 200 characters are printed.
    EXPECT_TRUE(PanelText(w).endsWith(QStringLiteral(" in 260")))
        << PanelText(w).right(200).toStdString();
}

TEST(LogPanel, DetailSwitchRecordsEveryByteFromTheNextExchangeOn) {
    SimulatedWindow w;
    w.window->LogView().ShowPanel();
    w.Connect();
    // Detail applies from the next exchange on. Reading the RPU page afterwards must add indented
    // "W" and "RP" byte lines.
    w.window->LogWindow()->LogDetailCheck->click();
    EXPECT_TRUE(w.window->Session().Log().Detailed());

    w.ChoosePage(w.window->ReleSettingsTabRPU);
    WaitForBatch();
    EXPECT_TRUE(PanelText(w).contains(QStringLiteral("\n    W 55\n")));
    EXPECT_TRUE(PanelText(w).contains(QStringLiteral("\n    RP ")));

    // A second click turns detail off again.
    w.window->LogWindow()->LogDetailCheck->click();
    EXPECT_FALSE(w.window->Session().Log().Detailed());
}

TEST(LogPanel, SaveWritesTheHeaderAndEntriesWhereTheUserChose) {
    SimulatedWindow w;
    w.Connect();
    w.window->LogView().ShowPanel();
    const QString path = w.programDir.filePath(QStringLiteral("logs/for-support.log"));
    // The queued name answers the save dialog, which must propose the logs folder and a name
    // starting "tunbox-log-".
    w.dialogs.QueueFileName(path);

    w.window->LogWindow()->LogSaveButton->click();

    const auto& dialog = w.dialogs.FileDialogs().back();
    EXPECT_EQ(QDir(dialog.request.initialFolder),
              QDir(w.programDir.filePath(QStringLiteral("logs"))));
    EXPECT_TRUE(dialog.request.fileName.startsWith(QStringLiteral("tunbox-log-")));
    const QStringList lines = ReadLines(path).lines;
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Program: tunbox-rpu-klt ")));
    // The header names the connected unit's firmware and text 10005.
    EXPECT_TRUE(lines.contains(QStringLiteral("Unit: firmware 10_4, ") + Text(10005)));
    EXPECT_FALSE(lines.filter(QStringLiteral("open-link main  result 0")).isEmpty());
    EXPECT_TRUE(w.window->StatusText().contains(QDir::toNativeSeparators(path)));
    // No box whose text contains the filtered word may appear after a good save.
    EXPECT_TRUE(w.TakeBoxes().filter(QStringLiteral("журнал")).isEmpty());
}

TEST(LogPanel, ALogSavedAfterTheUnitLeftStillNamesIt) {
    SimulatedWindow w;
    w.Connect();
    w.Click("DisconnectButton");
    const QString path = w.programDir.filePath(QStringLiteral("logs/after.log"));
    w.dialogs.QueueFileName(path);

    w.window->LogView().ShowPanel();
    w.window->LogWindow()->LogSaveButton->click();

    // After the unit is disconnected, the header still names the unit it last connected to.
    EXPECT_TRUE(ReadLines(path).lines.contains(
        QStringLiteral("Unit: not connected (last connected: firmware 10_4, ") + Text(10005) +
        QStringLiteral(")")));
}

TEST(LogPanel, ASaveThatFailsSaysWhyAndACancelledOneDoesNothing) {
    SimulatedWindow w;
    w.Connect();
    w.window->LogView().ShowPanel();
    w.TakeBoxes();
    const QString status = w.window->StatusText();

    // An empty name is a cancelled dialog: no box appears and the status stays.
    w.dialogs.QueueFileName(QString());
    w.window->LogWindow()->LogSaveButton->click();
    EXPECT_TRUE(w.TakeBoxes().isEmpty());
    EXPECT_EQ(w.window->StatusText(), status);

    // A folder that does not exist makes the write fail. One box naming the path with native
    // separators appears, and the status is left as it was.
    const QString path = w.programDir.filePath(QStringLiteral("no/such/folder/x.log"));
    w.dialogs.QueueFileName(path);
    w.window->LogWindow()->LogSaveButton->click();
    const QStringList boxes = w.TakeBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QDir::toNativeSeparators(path)));
    EXPECT_EQ(w.window->StatusText(), status);
}

TEST(LogPanel, ClearEmptiesThePanelAndTheLog) {
    SimulatedWindow w;
    w.window->LogView().ShowPanel();
    w.Connect();
    WaitForBatch();
    ASSERT_FALSE(PanelText(w).isEmpty());

    w.window->LogWindow()->LogClearButton->click();

    // Clear empties both the panel and the session's log, not only the view.
    EXPECT_EQ(PanelText(w), QString());
    EXPECT_TRUE(w.window->Session().Log().Entries().empty());
    w.ChoosePage(w.window->ReleSettingsTabRPU);
    WaitForBatch();
    // After the clear, the panel begins with the first new entry, and nothing logged before the
    // clear (such as open-unit) reappears.
    EXPECT_TRUE(PanelText(w).startsWith(QStringLiteral("20")))
        << "only what came after, from its first line";
    EXPECT_FALSE(PanelText(w).contains(QStringLiteral("open-unit")));
}

} // namespace
} // namespace tunbox

// Tab walks the window's controls in the order the eye reads it: the page
// area on the left (its tabs, then the page top to bottom, its left column
// before its right), then the command column, then the language button.
#include "support/WindowStates.h"

#include <QApplication>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace tunbox {
namespace {

// How a stop is called below: a control by its object name, a tab bar by its
// page control's. Tab stops once in a group of radio buttons, at one of them
// (arrow keys choose within), so the stop is called by the group's name.
QString NameOf(const QWidget* widget) {
    if (qobject_cast<const QTabBar*>(widget))
        return widget->parentWidget()->objectName() + QStringLiteral("/tabs");
    if (qobject_cast<const QRadioButton*>(widget))
        return widget->parentWidget()->objectName();
    return widget->objectName();
}

// The controls key reaches in turn, starting from the window itself, until
// the focus comes round again.
QStringList FocusChain(QWidget& window, Qt::Key key) {
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    window.setFocus();
    QStringList chain;
    const QWidget* first = nullptr;
    for (int step = 0; step < 200; ++step) {
        QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(from, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        const QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || focused == first)
            return chain;
        if (first == nullptr)
            first = focused;
        chain.append(NameOf(focused));
    }
    ADD_FAILURE() << "the focus never came round again";
    return chain;
}

QStringList Numbered(const QString& prefix, int count) {
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names.append(prefix + QString::number(n));
    return names;
}

struct ChainCase {
    const char* state;
    QStringList chain;
};

std::vector<ChainCase> Cases() {
    // "Сравнить" stands under "Help"; "Отчёт" beside it is off without a unit;
    // "Журнал" under both.
    const QStringList commands = {"OperModeCmB",   "ConnectButton", "Help",
                                  "CompareButton", "LogButton",     "btn_ChangeLang"};
    return {
        // Before a unit: the maker's addresses under the greeting, then the commands.
        {"01-welcome", QStringList{"Label_webaddr", "Label_emailaddr"} + commands},
        // The mode choice on the left, the firmware files on the right.
        {"02-page-main",
         QStringList{"MainPageC/tabs", "DevOperModeGrB", "SoftUpdatesListBox"} + commands},
        {"25-connected-firmware-details",
         {"MainPageC/tabs", "DevOperModeGrB", "SoftUpdatesListBox", "WriteSWButton",
          "DisconnectButton", "Help", "CompareButton", "LogButton"}},
        // F5 shows the working list and the text beside it; Tab leaves the text.
        {"06-page-main-working-list", QStringList{"MainPageC/tabs", "DevOperModeGrB",
                                                  "SoftUpdatesListBox", "TempListB2", "Memo1"} +
                                          commands},
        {"23-connected-backup-read",
         {"MainPageC/tabs", "RegBackupCreateButton", "RegBackupRestoreButton",
          "RegBackupDeleteButton", "RPU_RTRRadioGr", "ObjNumEdit", "ModuleNumCmB",
          "DisconnectButton", "ReadButton", "SaveButton", "Help", "CompareButton", "ReportButton",
          "LogButton"}},
        // An output tab: its mode, its events (left column, then right), its
        // bindings by number, its lists.
        {"10-rele-output1-initial",
         QStringList{"MainPageC/tabs", "ReleOKPageC/tabs", "ReleWorkMode1", "AlarmEvent1",
                     "OnOffLine1", "OnOffAllLine1", "ErrorFire1", "RadioChanBlck1", "DamageCD1",
                     "SelfDamage1", "NoLine1", "PowerCD1"} +
             Numbered("privrele1", 16) +
             QStringList{"TimeRzmk1", "TimeZmk1", "TimePeriod1", "InvRele1"} + commands},
        {"11-rpu-output1-initial",
         QStringList{"MainPageC/tabs", "ReleOKPageCRPU/tabs", "GrB_ReleWorkModeRPU1",
                     "AlarmEventRPU1", "AhtungFireIIRPU1", "OnOfLineRPU1", "OnAllLineRPU1",
                     "NoLinkRPU1", "RadioChanBlckRPU1", "ErrorPowerRPU1", "BoxDamageRPU1"} +
             Numbered("privrelrpu1", 48) +
             QStringList{"TimeRzmkRPU1", "TimeZmkRPU1", "TimePeriodRPU1", "InvReleRPU1"} +
             commands},
    };
}

TEST(TabOrder, TabReachesEveryControlInReadingOrder) {
    for (const ChainCase& c : Cases()) {
        SCOPED_TRACE(c.state);
        SimulatedWindow w;
        Prepare(w, StateNamed(c.state));
        EXPECT_EQ(FocusChain(*w.window, Qt::Key_Tab).join(QLatin1Char(' ')).toStdString(),
                  c.chain.join(QLatin1Char(' ')).toStdString());
    }
}

TEST(TabOrder, ShiftTabWalksTheSameWayBack) {
    for (const ChainCase& c : Cases()) {
        SCOPED_TRACE(c.state);
        SimulatedWindow w;
        Prepare(w, StateNamed(c.state));
        QStringList back = FocusChain(*w.window, Qt::Key_Backtab);
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(back.join(QLatin1Char(' ')).toStdString(),
                  c.chain.join(QLatin1Char(' ')).toStdString());
    }
}

// The language list lies under the "Select language" button, which covers it:
// the keyboard passes it by as the mouse does, also while the button is off.
TEST(TabOrder, TheCoveredLanguageListIsNoStop) {
    SimulatedWindow w;
    w.Connect();
    EXPECT_FALSE(FocusChain(*w.window, Qt::Key_Tab).contains("LangCmB"));
}

} // namespace
} // namespace tunbox

// The page "Режимы реле и выхода ОК" driven with the mouse and keyboard: the mode
// rules reach the widgets, every act goes through the model, and the factory
// defaults show.
#include "PageTestSupport.h"

#include "model/FactoryDefaults.h"
#include "model/RelePageState.h"
#include "model/UnitContext.h"
#include "ui/settings/ReleSettingsPage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace tunbox {
namespace {

using pagetest::ClickIndicator;
using pagetest::Items;
using pagetest::Snapshot;

// These are all twelve event checkbox prefixes. The mode test checks each one on the clicked
// output, so a prefix missing from a case's sets is expected to be unchecked or disabled.
const char* const kEventPrefixes[] = {
    "AlarmEvent", "BoxDamage",     "OnOffLine", "OnOffAllLine", "ErrorFire", "NoConnect",
    "ErrorPower", "RadioChanBlck", "DamageCD",  "SelfDamage",   "NoLine",    "PowerCD",
};

using RelePageTest = pagetest::PageTest<ReleSettingsPage>;

// One row per mode rule to check: which event boxes end up checked and enabled,
// and what each list shows.
struct ListView {
    // Expected current index of the list; -1 means no current item, which leaves the text empty.
    int index;
    const char* text;
    bool enabled;
    // Expected number of entries, for example 256 for the open, close and second-step duration
    // lists, 246 for the minute list and 2 for inversion.
    int items;
};
// One mode click on one output under one unit context, together with the event boxes and four
// lists the mode rule must leave behind.
struct ModeCase {
    int output;
    int mode;
    // Returned by the page's context source during the click, so one mode can give different lists
    // in different contexts.
    UnitContext context;
    std::set<std::string> checked;
    std::set<std::string> enabled;
    ListView open, close, duration, inversion;
};

// Each row is one click from the initial state. The rows show that the outcome depends on output
// and context as well as mode: for example, mode 3 on output 3 in the demo context offers the
// 246-entry minute list at "10 мин." and fixes inversion at "Да".
TEST_F(RelePageTest, ClickingAModeAppliesItsRuleToTheWidgets) {
    // The twelve prefixes minus BoxDamage, NoConnect and ErrorPower: the boxes that mode 6 leaves
    // enabled and unchecked.
    const std::set<std::string> nineEditable = {"AlarmEvent", "OnOffLine",     "OnOffAllLine",
                                                "ErrorFire",  "RadioChanBlck", "DamageCD",
                                                "SelfDamage", "NoLine",        "PowerCD"};
    // Value-initialised context, used for the cases whose outcome the test does not tie to a unit.
    const UnitContext noUnit{};
    const UnitContext demo{true, -1, OperatingMode::None};
    const UnitContext repeaterWithRtr{false, 0, OperatingMode::Rtr};
    const UnitContext repeaterWithRpu{false, 0, OperatingMode::Rpu};
    // The last two rows differ only in the context's operating mode. With Rtr, the duration list
    // is enabled at "10 мин."; with Rpu it is disabled and has no current item.
    const ModeCase cases[] = {
        {2,
         6,
         noUnit,
         {},
         nineEditable,
         {0, "---", true, 256},
         {0, "---", true, 256},
         {0, "---", true, 256},
         {0, "Нет ", true, 2}},
        {1,
         5,
         noUnit,
         {"OnOffLine"},
         {},
         {0, "---", false, 256},
         {20, "10,0 с.", false, 256},
         {0, "---", false, 256},
         {0, "Нет ", false, 2}},
        {1,
         1,
         noUnit,
         {"AlarmEvent", "OnOffAllLine"},
         {},
         {1, "0,5 с.", false, 256},
         {1, "0,5 с.", false, 256},
         {255, "пост.", false, 256},
         {0, "Нет ", false, 2}},
        {3,
         2,
         noUnit,
         {"OnOffAllLine"},
         {},
         {0, "---", false, 256},
         {255, "пост.", false, 256},
         {0, "---", false, 256},
         {0, "Нет ", false, 2}},
        {3,
         4,
         noUnit,
         {"AlarmEvent"},
         {},
         {255, "пост./ 1 c.", false, 256},
         {0, "---/ 1 c.", false, 256},
         {0, "---", false, 256},
         {0, "Нет ", false, 2}},
        {3,
         3,
         demo,
         {"AlarmEvent"},
         {},
         {255, "пост./ 1 c.", false, 256},
         {0, "---/ 1 c.", false, 256},
         {0, "10 мин.", true, 246},
         {1, "Да", false, 2}},
        {2,
         3,
         repeaterWithRtr,
         {"AlarmEvent"},
         {},
         {255, "пост.", false, 256},
         {0, "---", false, 256},
         {0, "10 мин.", true, 246},
         {1, "Да", false, 2}},
        {2,
         3,
         repeaterWithRpu,
         {"AlarmEvent"},
         {},
         {255, "пост.", false, 256},
         {0, "---", false, 256},
         {-1, "", false, 246},
         {1, "Да", false, 2}},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "output " << c.output << " mode " << c.mode);
        // Resetting to the initial state makes each chosen mode a change from entry 0, so the rule
        // runs. It also keeps one case's boxes and lists from leaking into the next.
        page.Model().SetState(ReleInitialState());
        // The lambda captures the context by value, so it stays valid after this iteration while
        // the page keeps the lambda.
        page.SetContextSource([context = c.context] { return context; });
        ClickMode(c.output, c.mode);

        // The mode must show both on the radio item and in the model.
        EXPECT_TRUE(ModeItem(c.output, c.mode)->isChecked());
        EXPECT_EQ(page.Model().State().Output(c.output).mode, c.mode);
        for (const char* prefix : kEventPrefixes) {
            QCheckBox* box = Box(prefix, c.output);
            EXPECT_EQ(box->isChecked(), c.checked.count(prefix) == 1) << prefix;
            EXPECT_EQ(box->isEnabled(), c.enabled.count(prefix) == 1) << prefix;
        }
        const std::array<std::pair<const char*, ListView>, 4> lists = {{
            {"TimeRzmk", c.open},
            {"TimeZmk", c.close},
            {"TimePeriod", c.duration},
            {"InvRele", c.inversion},
        }};
        // Count, index, text and enabled state are all checked, because the rule can swap a list's
        // entries as well as select one.
        for (const auto& [prefix, view] : lists) {
            QComboBox* list = List(prefix, c.output);
            EXPECT_EQ(list->count(), view.items) << prefix;
            EXPECT_EQ(list->currentIndex(), view.index) << prefix;
            EXPECT_EQ(list->currentText(), QString::fromUtf8(view.text)) << prefix;
            EXPECT_EQ(list->isEnabled(), view.enabled) << prefix;
        }
    }
}

// List texts are built per output. The open time steps by 0.5 s (index 1 = 0,5 с., 254 = 127,0
// с.), and only the ОК output (3) adds "/ 1 c." to its permanent and empty entries.
TEST_F(RelePageTest, ListsHoldTheTimeTextsOfTheirOutput) {
    // Mode 6 on both outputs, so their lists hold the 256-entry sets shown in the first case row.
    ClickMode(3, 6);
    ClickMode(1, 6);
    const QStringList open3 = Items(List("TimeRzmk", 3));
    ASSERT_EQ(open3.size(), 256);
    EXPECT_EQ(open3.front(), QStringLiteral("---"));
    EXPECT_EQ(open3[1], QStringLiteral("0,5 с."));
    EXPECT_EQ(open3[254], QStringLiteral("127,0 с."));
    EXPECT_EQ(open3.back(), QStringLiteral("пост./ 1 c."));
    EXPECT_EQ(Items(List("TimeRzmk", 1)).back(), QStringLiteral("пост."));
    EXPECT_EQ(Items(List("TimeZmk", 3)).front(), QStringLiteral("---/ 1 c."));
    const QStringList duration = Items(List("TimePeriod", 1));
    ASSERT_EQ(duration.size(), 256);
    // The duration list steps by 5 s: index 11 = 55 s, 13 = 65 s, 254 = 1270 s = 21 min 10 s, and
    // index 255 is permanent.
    EXPECT_EQ(duration[11], QStringLiteral("55 с."));
    EXPECT_EQ(duration[13], QStringLiteral("1 мин. 5 с."));
    EXPECT_EQ(duration[254], QStringLiteral("21 мин. 10 с."));
    EXPECT_EQ(duration[255], QStringLiteral("пост."));

    // Switching to "Звуковой" swaps in the minute list; leaving it swaps back.
    page.SetContextSource([] { return UnitContext{true, -1, OperatingMode::None}; });
    ClickMode(1, 3);
    const QStringList minutes = Items(List("TimePeriod", 1));
    // The minute list starts at 10 min: index 0 = 10 мин., 244 = 254 мин., and 245 = пост., making
    // 246 entries.
    ASSERT_EQ(minutes.size(), 246);
    EXPECT_EQ(minutes[244], QStringLiteral("254 мин."));
    EXPECT_EQ(minutes[245], QStringLiteral("пост."));
    // Mode 4 restores the exact 256-entry duration list read before the switch.
    ClickMode(1, 4);
    EXPECT_EQ(Items(List("TimePeriod", 1)), duration);
}

// Running the handler again with the current group as sender, without a mode change, must leave
// the model and the shown widgets exactly as the first run left them.
TEST_F(RelePageTest, RunningTheModeHandlerTwiceEqualsRunningItOnce) {
    for (int o = 1; o <= 3; ++o) {
        // Each click changes the mode (the page starts at entry 0), so each runs the rule.
        for (int mode : {1, 2, 3, 4, 5, 6, 0}) {
            ClickMode(o, mode);
            ASSERT_EQ(page.Model().State().Output(o).mode, mode);
            // The model state and the widget snapshot are captured separately, and each must come
            // back unchanged.
            const PageState once = page.Model().State();
            const auto shownOnce = Snapshot(&page);
            // The handler is called directly, as a click would call it, with output o's group box
            // found by its object name.
            page.ReleWorkMode1Click(
                page.findChild<QGroupBox*>(QStringLiteral("ReleWorkMode%1").arg(o)));
            EXPECT_EQ(page.Model().State(), once) << o << " " << mode;
            EXPECT_EQ(Snapshot(&page), shownOnce) << o << " " << mode;
        }
    }
}

TEST_F(RelePageTest, HandlerIgnoresSendersThatAreNoModeGroup) {
    // SelfDamage is checked first, so a rule run by mistake would show up as a change.
    ClickMode(2, 6);
    ClickIndicator(Box("SelfDamage", 2));
    const PageState before = page.Model().State();
    const auto shown = Snapshot(&page);
    // The handler gets three wrong senders: a plain object with a mode-group-style name, a
    // checkbox of the page, and null. None of them may run the rule or change anything.
    QObject stranger;
    stranger.setObjectName(QStringLiteral("ReleWorkMode4"));
    page.ReleWorkMode1Click(&stranger);
    page.ReleWorkMode1Click(Box("AlarmEvent", 2));
    page.ReleWorkMode1Click(nullptr);
    EXPECT_EQ(page.Model().State(), before);
    EXPECT_EQ(Snapshot(&page), shown);
}

// Two Down presses move the open list from entry 0 to entry 2. Clicking mode 6 again keeps that
// choice, but going to mode 4 and back reruns the rule, which clears SelfDamage and returns the
// list to entry 0.
TEST_F(RelePageTest, ChangingTheModeDiscardsEarlierChoicesButReclickingKeepsThem) {
    ClickMode(2, 6);
    ClickIndicator(Box("SelfDamage", 2));
    QComboBox* open = List("TimeRzmk", 2);
    open->setFocus();
    QTest::keyClick(open, Qt::Key_Down);
    QTest::keyClick(open, Qt::Key_Down);
    ASSERT_TRUE(Box("SelfDamage", 2)->isChecked());
    ASSERT_EQ(open->currentIndex(), 2);

    // A click on the entry already selected is no change.
    ClickMode(2, 6);
    EXPECT_TRUE(Box("SelfDamage", 2)->isChecked());
    EXPECT_EQ(open->currentIndex(), 2);
    EXPECT_EQ(page.Model().State().Output(2).List(OptionList::TimeRzmk).index, 2);

    ClickMode(2, 4);
    ClickMode(2, 6);
    EXPECT_FALSE(Box("SelfDamage", 2)->isChecked());
    EXPECT_EQ(open->currentIndex(), 0);
}

TEST_F(RelePageTest, UserActsReachTheModelAndThePackedBlock) {
    // Relay 2 in "Специальный": every editable event box, clicked on, lands in its byte.
    ClickMode(2, 6);
    struct Case {
        const char* prefix;
        ReleEvent event;
        int byte;
    };
    // Each event box is paired with the block byte it must fill.
    const Case stored[] = {
        {"SelfDamage", ReleEvent::SelfDamage, 16}, {"RadioChanBlck", ReleEvent::RadioChanBlck, 17},
        {"DamageCD", ReleEvent::DamageCD, 18},     {"PowerCD", ReleEvent::PowerCD, 19},
        {"AlarmEvent", ReleEvent::AlarmEvent, 21}, {"ErrorFire", ReleEvent::ErrorFire, 23},
        {"OnOffLine", ReleEvent::OnOffLine, 26},   {"OnOffAllLine", ReleEvent::OnOffAllLine, 27},
        {"NoLine", ReleEvent::NoLine, 28},
    };
    for (const Case& c : stored) {
        ClickIndicator(Box(c.prefix, 2));
        EXPECT_TRUE(Box(c.prefix, 2)->isChecked()) << c.prefix;
        EXPECT_TRUE(page.Model().State().Output(2).Event(c.event).checked) << c.prefix;
    }
    // Partition 5 of relay 2, partition 16 of the ОК output.
    page.Tabs()->setCurrentIndex(1);
    // Tab 1 is made current for relay 2's partition box and tab 2 for the ОК output's.
    ClickIndicator(Box("privrele", 2, 5));
    page.Tabs()->setCurrentIndex(2);
    ClickIndicator(Box("privrele", 3, 16));
    // Inversion "Да" and close time 1.0 с. chosen with the keyboard.
    page.Tabs()->setCurrentIndex(1);
    // One Down on each list moves inversion from "Нет " to "Да" and the close time to entry 1. The
    // extra Down after the loop takes the close time to entry 2.
    for (const char* prefix : {"InvRele", "TimeZmk"}) {
        QComboBox* list = List(prefix, 2);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
    }
    QTest::keyClick(List("TimeZmk", 2), Qt::Key_Down);

    // Zero-filled, so every expected value can only come from the pack.
    std::vector<quint32> block(ReleImageLength, 0);
    ASSERT_TRUE(page.PackReleImage(block));
    // With only relay 2's boxes set, each event byte holds 2. By the expectations below, partition
    // p sits at byte p - 1, with 2 for relay 2 and 4 for the ОК output, and mode entry n packs as
    // n + 1.
    for (const Case& c : stored)
        EXPECT_EQ(block[static_cast<size_t>(c.byte)], 2u) << c.prefix;
    EXPECT_EQ(block[4], 2u);
    EXPECT_EQ(block[15], 4u);
    EXPECT_EQ(block[32], 2u);
    EXPECT_EQ(block[36], 2u); // close time of relay 2: index 2 = 1.0 с.
    EXPECT_EQ(block[43], 7u); // relay 2 "Специальный"
    EXPECT_EQ(block[42], 1u); // relay 1 still at the first entry

    // Boxes the rule disabled refuse the click, in the model and on screen.
    QCheckBox* boxDamage = Box("BoxDamage", 2);
    // BoxDamage is not among the nine boxes that mode 6 leaves enabled.
    ClickIndicator(boxDamage);
    EXPECT_FALSE(boxDamage->isChecked());
    EXPECT_FALSE(page.Model().State().Output(2).Event(ReleEvent::BoxDamage).checked);
}

// After the defaults, relays 1 and 2 are in mode 6 and the ОК output in mode 3. Relay 1 owns
// partitions 1-8, relay 2 owns 9-16, and the ОК output owns all 16. The ОК output alone lacks
// ErrorFire, OnOffAllLine and NoLine, and it shows inversion "Да".
TEST_F(RelePageTest, FactoryDefaultsShowInTheWidgetsAndPackAsDefaults) {
    page.ApplyFactoryDefaults();
    EXPECT_TRUE(ModeItem(1, 6)->isChecked());
    EXPECT_TRUE(ModeItem(2, 6)->isChecked());
    EXPECT_TRUE(ModeItem(3, 3)->isChecked());
    for (int p = 1; p <= 16; ++p) {
        EXPECT_EQ(Box("privrele", 1, p)->isChecked(), p <= 8) << p;
        EXPECT_EQ(Box("privrele", 2, p)->isChecked(), p > 8) << p;
        EXPECT_TRUE(Box("privrele", 3, p)->isChecked()) << p;
    }
    for (int o = 1; o <= 3; ++o) {
        EXPECT_TRUE(Box("AlarmEvent", o)->isChecked());
        EXPECT_EQ(Box("ErrorFire", o)->isChecked(), o < 3);
        EXPECT_EQ(Box("OnOffAllLine", o)->isChecked(), o < 3);
        EXPECT_EQ(Box("NoLine", o)->isChecked(), o < 3);
        EXPECT_FALSE(Box("OnOffLine", o)->isChecked());
        EXPECT_EQ(List("InvRele", o)->currentText(),
                  o == 3 ? QStringLiteral("Да") : QStringLiteral("Нет "));
        // Open time sits at the last entry, 255, whose text differs per output, as the check on
        // output 3 below shows.
        EXPECT_EQ(List("TimeRzmk", o)->currentIndex(), 255);
        EXPECT_EQ(List("TimeZmk", o)->currentIndex(), 0);
    }
    EXPECT_EQ(List("TimeRzmk", 3)->currentText(), QStringLiteral("пост./ 1 c."));
    EXPECT_EQ(List("TimePeriod", 1)->currentText(), QStringLiteral("---"));
    // Output 3 is in mode 3, so it shows the minute list, whose entry 0 is 10 min.
    EXPECT_EQ(List("TimePeriod", 3)->currentText(), QStringLiteral("10 мин."));
    // Mode 6 leaves SelfDamage editable on relay 1, while mode 3 disables it on the ОК output.
    EXPECT_TRUE(Box("SelfDamage", 1)->isEnabled());
    EXPECT_FALSE(Box("SelfDamage", 3)->isEnabled());

    // Packing the defaults reproduces FactoryDefaults() across the relay image except byte 41,
    // which the test pins at 10. Only the first ReleImageLength entries of the longer settings
    // image are compared.
    std::vector<quint32> block(ReleImageLength, 0);
    ASSERT_TRUE(page.PackReleImage(block));
    EXPECT_EQ(block[41], 10u);
    const std::array<quint32, SettingsImageLength>& defaults = FactoryDefaults();
    for (int b = 0; b < ReleImageLength; ++b) {
        if (b != 41) {
            EXPECT_EQ(block[static_cast<size_t>(b)], defaults[static_cast<size_t>(b)]) << b;
        }
    }
}

} // namespace
} // namespace tunbox

/*
 * Tests ApplyReleWorkMode and the per-output helpers on a PageState with three outputs. Each case
 * starts from DirtyPage, sets a mode on one output, runs the rules with a UnitContext, and then
 * checks the result against a row of the Rows table or against a copy of the page taken
 * beforehand. Rows gives the expected list values, enable flags and checked events for modes 0 to
 * 6. Further tests cover when the unit context enables the minute list, that a second run changes
 * nothing, and that out-of-range modes and outputs leave the page as it was.
 */
#include "model/ReleModeRules.h"

#include <gtest/gtest.h>

#include <set>

namespace tunbox {
namespace {

// The event loop in the first test checks only the events listed here, so an event added to
// ReleEvent goes unchecked until it is added.
constexpr ReleEvent AllEvents[] = {
    ReleEvent::AlarmEvent, ReleEvent::BoxDamage,  ReleEvent::OnOffLine,  ReleEvent::OnOffAllLine,
    ReleEvent::ErrorFire,  ReleEvent::NoConnect,  ReleEvent::ErrorPower, ReleEvent::RadioChanBlck,
    ReleEvent::DamageCD,   ReleEvent::SelfDamage, ReleEvent::NoLine,     ReleEvent::PowerCD,
};

// A page whose every control differs from what any rule sets, so the test sees
// each value the rule writes (and what it leaves alone).
PageState DirtyPage() {
    // Starting from ReleInitialState gives the page the same outputs and lists as a real page;
    // only the values are then overwritten.
    PageState page = ReleInitialState();
    for (OutputState& out : page.outputs) {
        for (CheckState& box : out.events)
            box = {true, true, true};
        for (CheckState& box : out.bindings)
            box = {true, true, true};
        // The three time lists get kinds other than the ones the rules give them, plus the value
        // 7, which no row expects, so a list the rule skips fails on kind or on value.
        out.List(OptionList::TimeRzmk) = {ListKind::CloseTime, 7, true};
        out.List(OptionList::TimeZmk) = {ListKind::Duration, 7, true};
        out.List(OptionList::TimePeriod) = {ListKind::OpenTime, 7, true};
        out.List(OptionList::InvRele) = {ListKind::Inversion, 1, true};
    }
    return page;
}

// One expected outcome per mode. Any event missing from checked must end up unchecked.
struct ModeRow {
    int mode;
    int open;
    int close;
    ListKind durationKind;
    int duration;
    int inversion;
    bool editable; // options enabled (mode "Специальный")
    std::set<ReleEvent> checked;
};

// Mode 6 is the only editable row and checks no event. Mode 3 is the only row with a
// MinuteDuration list and inversion 1.
const ModeRow Rows[] = {
    {0, 255, 0, ListKind::Duration, 0, 0, false, {ReleEvent::AlarmEvent, ReleEvent::OnOffAllLine}},
    {1, 1, 1, ListKind::Duration, 255, 0, false, {ReleEvent::AlarmEvent, ReleEvent::OnOffAllLine}},
    {2, 0, 255, ListKind::Duration, 0, 0, false, {ReleEvent::OnOffAllLine}},
    {3, 255, 0, ListKind::MinuteDuration, 0, 1, false, {ReleEvent::AlarmEvent}},
    {4, 255, 0, ListKind::Duration, 0, 0, false, {ReleEvent::AlarmEvent}},
    {5, 0, 20, ListKind::Duration, 0, 0, false, {ReleEvent::OnOffLine}},
    {6, 0, 0, ListKind::Duration, 0, 0, true, {}},
};

TEST(ReleModeRules, EachModeSetsListsEventsAndEnabledStates) {
    // The fields are, in order, demoMode, deviceMode and chosenMode, as the second test's message
    // prints them.
    const UnitContext demo{true, -1, OperatingMode::None};
    for (const ModeRow& row : Rows) {
        // Every mode runs on every output, so a rule tied to output 1 fails for outputs 2 and 3.
        for (int o = 1; o <= 3; ++o) {
            SCOPED_TRACE(testing::Message() << "mode " << row.mode << " output " << o);
            PageState page = DirtyPage();
            page.Output(o).mode = row.mode;
            // The copy is taken after the mode is set, so the later equality checks do not count
            // the mode field as a change.
            const PageState before = page;
            ApplyReleWorkMode(page, o, demo);
            const OutputState& out = page.Output(o);

            EXPECT_EQ(out.List(OptionList::TimeRzmk),
                      (ListState{ListKind::OpenTime, row.open, row.editable}));
            EXPECT_EQ(out.List(OptionList::TimeZmk),
                      (ListState{ListKind::CloseTime, row.close, row.editable}));
            // In mode "Звуковой" the minute list is editable here because of demo mode.
            EXPECT_EQ(out.List(OptionList::TimePeriod),
                      (ListState{row.durationKind, row.duration, row.editable || row.mode == 3}));
            EXPECT_EQ(out.List(OptionList::InvRele),
                      (ListState{ListKind::Inversion, row.inversion, row.editable}));

            for (ReleEvent e : AllEvents) {
                const CheckState& box = out.Event(e);
                // ErrorPower must keep its dirty state. Every other event is checked exactly when
                // the row's set holds it.
                if (e == ReleEvent::ErrorPower) {
                    EXPECT_EQ(box, before.Output(o).Event(e)) << "no rule touches ErrorPower";
                    continue;
                }
                EXPECT_EQ(box.checked, row.checked.count(e) == 1) << ReleEventPrefix(e);
                // Even in mode 6, BoxDamage and NoConnect stay disabled while every other checked
                // event box is enabled.
                const bool editable =
                    row.editable && e != ReleEvent::BoxDamage && e != ReleEvent::NoConnect;
                EXPECT_EQ(box.enabled, editable) << ReleEventPrefix(e);
            }
            // The mode rules must not touch the binding boxes or any other output.
            EXPECT_EQ(out.bindings, before.Output(o).bindings);
            for (int other = 1; other <= 3; ++other) {
                if (other != o) {
                    EXPECT_EQ(page.Output(other), before.Output(other));
                }
            }
        }
    }
}

TEST(ReleModeRules, MinuteDurationListEnablingConditions) {
    const struct {
        UnitContext context;
        bool selectable;
    } cases[] = {
        {{true, -1, OperatingMode::None}, true},  // demo mode
        {{true, 2, OperatingMode::None}, true},   // demo mode wins over the unit kind
        {{false, 0, OperatingMode::Rtr}, true},   // receiver/repeater firmware with RTR_rb checked
        {{false, 1, OperatingMode::None}, true},  // relay-module firmware
        {{false, 0, OperatingMode::Rpu}, false},  // receiver firmware, RTR_rb not checked
        {{false, 2, OperatingMode::Rtr}, false},  // partner receiver
        {{false, -1, OperatingMode::Rtr}, false}, // no unit
        {{false, -1, OperatingMode::None}, false},
    };
    for (const auto& c : cases) {
        PageState page = DirtyPage();
        // Mode 3 is the only mode whose TimePeriod list is MinuteDuration, so only it exercises
        // these conditions.
        page.Output(2).mode = 3;
        ApplyReleWorkMode(page, 2, c.context);
        // A selectable list has value 0 and is enabled. Otherwise its value is -1 and it is
        // disabled, as in {false, 0, Rpu}.
        const ListState expected{ListKind::MinuteDuration, c.selectable ? 0 : -1, c.selectable};
        EXPECT_EQ(page.Output(2).List(OptionList::TimePeriod), expected)
            << "demo " << c.context.demoMode << " device " << c.context.deviceMode << " mode "
            << static_cast<int>(c.context.chosenMode);
    }
}

TEST(ReleModeRules, RunningTwiceEqualsRunningOnce) {
    for (int mode = 0; mode <= 6; ++mode) {
        PageState page = DirtyPage();
        page.Output(1).mode = mode;
        // The second run starts from the state the rules wrote rather than from the dirty page, so
        // a rule that reads its own output's fields would show a difference here.
        ApplyReleWorkMode(page, 1, UnitContext{});
        const PageState once = page;
        ApplyReleWorkMode(page, 1, UnitContext{});
        EXPECT_EQ(page, once) << mode;
    }
}

TEST(ReleModeRules, NoModeOrUnknownOutputChangesNothing) {
    // The values -1 and 7 lie just outside modes 0 to 6. They must change nothing, even in a demo
    // context with Rtr.
    for (int mode : {-1, 7}) {
        PageState page = DirtyPage();
        page.Output(1).mode = mode;
        const PageState before = page;
        ApplyReleWorkMode(page, 1, UnitContext{true, 1, OperatingMode::Rtr});
        EXPECT_EQ(page, before) << mode;
    }
    // Outputs 0 and 4 lie outside 1 to 3. All four functions must be no-ops there; the same page
    // passes through every call and is compared once at the end.
    PageState page = DirtyPage();
    const PageState before = page;
    for (int output : {0, 4}) {
        ApplyReleWorkMode(page, output, UnitContext{});
        EnableOutputOptions(page, output, false);
        SetEventChecks(page, output, false);
        SetBindingChecks(page, output, false);
    }
    EXPECT_EQ(page, before);
}

} // namespace
} // namespace tunbox

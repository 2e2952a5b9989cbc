/*
 * Implements the mode rule of the relay page: each of the seven working modes fixes which options
 * of an output the user may touch, which event boxes are checked, and what the time lists and the
 * inversion select. ApplyReleWorkMode first sets the enabled states, clears the eleven ruled
 * checks, then writes the list kinds and selections from ModeTable. Modes 3 and 6 are adjusted
 * after that. Every step overwrites values rather than toggling them, which is why a second run
 * changes nothing.
 */
#include "model/ReleModeRules.h"

namespace tunbox {
namespace {

// The eleven event boxes the mode rules switch (ErrorPower is never touched).
constexpr ReleEvent RuledEvents[] = {
    ReleEvent::AlarmEvent, ReleEvent::BoxDamage, ReleEvent::OnOffLine,     ReleEvent::OnOffAllLine,
    ReleEvent::ErrorFire,  ReleEvent::NoConnect, ReleEvent::RadioChanBlck, ReleEvent::DamageCD,
    ReleEvent::SelfDamage, ReleEvent::NoLine,    ReleEvent::PowerCD,
};

// Item indices that ModeTable writes into the time lists' selections.
constexpr int NoneCode = 0;
constexpr int ConstantCode = 255;
constexpr int HalfSecondCode = 1;
constexpr int TenSecondsCode = 20;

// Selections of one mode: open, close and duration index, inversion index, and
// which event boxes the mode checks. Modes 3 and 6 get extra treatment below.
struct ModeRow {
    int open;
    int close;
    // -1 means no selection. Only mode 3 has it, and ApplyReleWorkMode sets that list's index
    // separately there.
    int duration;
    // Index into the inversion list: 1 ("Да") for mode 3 only.
    int inversion;
    // The three event boxes the table sets; every other ruled box stays unchecked after
    // SetEventChecks.
    bool alarm;
    bool onOffLine;
    bool onOffAllLine;
};

// Indexed by mode, so the rows must stay in order 0..6. For example, mode 5 selects item 0 in the
// open list and item 20 in the close list, and checks only OnOffLine.
constexpr ModeRow ModeTable[] = {
    {ConstantCode, NoneCode, NoneCode, 0, true, false, true}, // 0 "ПЦН тревога"
    {HalfSecondCode, HalfSecondCode, ConstantCode, 0, true, false, true}, // 1 "Контрольная лампа"
    {NoneCode, ConstantCode, NoneCode, 0, false, false, true},   // 2 "Взят/снят"
    {ConstantCode, NoneCode, -1, 1, true, false, false},         // 3 "Звуковой"
    {ConstantCode, NoneCode, NoneCode, 0, true, false, false},   // 4 "Тревога"
    {NoneCode, TenSecondsCode, NoneCode, 0, false, true, false}, // 5 "Исполнительный"
    {NoneCode, NoneCode, NoneCode, 0, false, false, false},      // 6 "Специальный"
};

// True in demo mode, on a deviceMode 0 unit with RTR chosen, or on any deviceMode 1 unit;
// deviceMode 0 with RPU chosen gives false.
bool MinuteListSelectable(const UnitContext& c) {
    return c.demoMode || (c.deviceMode == 0 && c.chosenMode == OperatingMode::Rtr) ||
           c.deviceMode == 1;
}

} // namespace

void EnableOutputOptions(PageState& page, int output, bool enabled) {
    if (!IsOutput(output))
        return;
    OutputState& out = page.Output(output);
    for (ReleEvent e : RuledEvents)
        out.Event(e).enabled = enabled;
    // The lists include InvRele, so disabling the options also locks the inversion choice.
    for (ListState& list : out.lists)
        list.enabled = enabled;
}

void SetEventChecks(PageState& page, int output, bool checked) {
    if (!IsOutput(output))
        return;
    for (ReleEvent e : RuledEvents)
        page.Output(output).Event(e).checked = checked;
}

void ApplyReleWorkMode(PageState& page, int output, const UnitContext& context) {
    if (!IsOutput(output))
        return;
    OutputState& out = page.Output(output);
    const int mode = out.mode;
    // Guards the ModeTable index; -1 (no mode chosen) leaves the output as it was.
    if (mode < 0 || mode > ModeSpecial)
        return;

    // Only mode 6 leaves the options to the user. Every other mode disables them first, and the
    // lists below are then filled while disabled.
    EnableOutputOptions(page, output, mode == ModeSpecial);
    SetEventChecks(page, output, false);

    // Refilling a list drops its selection; the table below selects again.
    const ModeRow& row = ModeTable[mode];
    ListState& open = out.List(OptionList::TimeRzmk);
    ListState& close = out.List(OptionList::TimeZmk);
    ListState& duration = out.List(OptionList::TimePeriod);
    open.kind = ListKind::OpenTime;
    open.index = row.open;
    close.kind = ListKind::CloseTime;
    close.index = row.close;
    out.List(OptionList::InvRele).index = row.inversion;

    // Mode 3 may re-enable this one list even though all options were disabled above; otherwise
    // the list stays disabled with index -1.
    if (mode == ModeSound) {
        duration.kind = ListKind::MinuteDuration;
        const bool selectable = MinuteListSelectable(context);
        duration.index = selectable ? 0 : -1;
        duration.enabled = selectable;
    } else {
        duration.kind = ListKind::Duration;
        duration.index = row.duration;
    }

    out.Event(ReleEvent::AlarmEvent).checked = row.alarm;
    out.Event(ReleEvent::OnOffLine).checked = row.onOffLine;
    out.Event(ReleEvent::OnOffAllLine).checked = row.onOffAllLine;

    // Mode 6 enables every ruled box and then takes two back, so BoxDamage and NoConnect end up
    // unclickable and unchecked.
    if (mode == ModeSpecial) {
        out.Event(ReleEvent::BoxDamage).enabled = false;
        out.Event(ReleEvent::NoConnect).enabled = false;
    }
}

} // namespace tunbox

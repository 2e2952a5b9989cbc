/*
 * Holds one settings page's state and routes every change through the page's rules. Each setter
 * checks the output and index bounds, applies the act to state_, and has StateChanged emitted when
 * the act goes through. The context source is called afresh for each mode rule and unpack, so the
 * rules see the window's current demo flag, device mode and chosen mode. Unpack writes straight
 * into state_, while UnpackWhole works on a copy and commits it only when every cell passes.
 */
#include "model/SettingsPageModel.h"

#include "model/FactoryDefaults.h"
#include "model/PageActs.h"

namespace tunbox {

SettingsPageModel::SettingsPageModel(const PageRules& rules, QObject* parent)
    : QObject(parent), rules_(rules), state_(InitialState(rules)) {}

void SettingsPageModel::SetContextSource(std::function<UnitContext()> source) {
    context_ = std::move(source);
}

UnitContext SettingsPageModel::Context() const {
    // With no source set, the rules see a default UnitContext: no demo, deviceMode -1 and
    // chosenMode None.
    return context_ ? context_() : UnitContext{};
}

bool SettingsPageModel::SetMode(int output, int mode) {
    // Only the offer check lives here; ForceMode does the bounds checks, so a scripted click
    // reaches the same code path.
    if (!rules_.modeOffered(mode))
        return false;
    return ForceMode(output, mode);
}

bool SettingsPageModel::ForceMode(int output, int mode) {
    if (!IsOutput(output) || mode < 0 || mode >= ModeCount)
        return false;
    // The mode is stored before applyMode runs, so the rule reads the new mode from state_
    // together with the current context.
    state_.Output(output).mode = mode;
    rules_.applyMode(state_, output, Context());
    emit StateChanged();
    return true;
}

bool SettingsPageModel::SetEventChecked(int output, int event, bool checked) {
    if (!IsOutput(output) || event < 0 || event >= EventCount)
        return false;
    // Event boxes are clicked with mustBeVisible true, binding boxes with false. Settle gets the
    // emit of StateChanged as its callback.
    return Settle(ClickBox(state_.Output(output).events[event], checked, /*mustBeVisible=*/true),
                  [this] { emit StateChanged(); });
}

bool SettingsPageModel::SetListIndex(int output, OptionList list, int index) {
    const int l = static_cast<int>(list);
    if (!IsOutput(output) || l < 0 || l >= OptionListCount)
        return false;
    return Settle(ChooseItem(state_.Output(output).List(list), index),
                  [this] { emit StateChanged(); });
}

bool SettingsPageModel::SetBindingChecked(int output, int n, bool checked) {
    if (!IsOutput(output))
        return false;
    std::vector<CheckState>& bindings = state_.Output(output).bindings;
    // Binding numbers count from 1, so binding n is bindings[n - 1]. With 8 bindings, n = 1 is
    // index 0, n = 8 is index 7, and 0 or 9 is refused.
    if (n < 1 || n > static_cast<int>(bindings.size()))
        return false;
    return Settle(ClickBox(bindings[n - 1], checked, /*mustBeVisible=*/false),
                  [this] { emit StateChanged(); });
}

UnpackResult SettingsPageModel::Unpack(std::span<const quint32> block, ProcessEnd& end) {
    // The rules unpack straight into state_ and report a bad cell through end, so a caller's
    // ProcessEnd decides what happens to it.
    const UnpackResult result = rules_.unpack(state_, block, Context(), end);
    // A failed unpack leaves what it had applied; the view shows it either way.
    if (result != UnpackResult::ShortBlock)
        emit StateChanged();
    return result;
}

std::optional<RejectedCell> SettingsPageModel::UnpackWhole(std::span<const quint32> block) {
    // Notes the first refused cell; unpacking stops there.
    class Refusal final : public ProcessEnd {
      public:
        void AbortOnBadData(int byteNumber, quint32 value) override { cell = {byteNumber, value}; }
        std::optional<RejectedCell> cell;
    } refusal;
    // The copy is unpacked, so a refusal partway through leaves state_ exactly as it was.
    PageState state = state_;
    if (rules_.unpack(state, block, Context(), refusal) != UnpackResult::Ok)
        return refusal.cell.value_or(RejectedCell{});
    SetState(state);
    return std::nullopt;
}

bool SettingsPageModel::Pack(std::span<quint32> block) const {
    return rules_.pack(state_, block);
}

void SettingsPageModel::ApplyFactoryDefaults() {
    // FactoryDefaults() is passed through the ordinary Unpack, so the defaults run the same rules
    // and the same signal as any loaded block.
    DefaultsNeverFail end;
    Unpack(FactoryDefaults(), end);
}

void SettingsPageModel::SetState(const PageState& state) {
    state_ = state;
    emit StateChanged();
}

} // namespace tunbox

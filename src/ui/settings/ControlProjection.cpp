/*
 * Pushes model state structs onto the settings widgets in one direction only: check boxes take
 * their checked, enabled and visible flags; combo boxes take their items, index and enabled flag;
 * ShowOutput applies a whole OutputState to one tab. Combo items are rebuilt only when forced or
 * when the kind of list changes. The caller keeps the shown kind per list so that the next call
 * can detect that change.
 */
#include "ui/settings/ControlProjection.h"

#include "model/TimeLists.h"
#include "ui/settings/OutputControls.h"
#include "ui/widgets/ButtonChoice.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

namespace tunbox {

void ShowCheck(QCheckBox* box, const CheckState& state) {
    box->setChecked(state.checked);
    box->setEnabled(state.enabled);
    box->setVisible(state.visible);
}

namespace {

QStringList ItemsOf(ListKind kind, int output, const MessageLookup& lookup) {
    // The inversion items are captions of the page, not catalogue texts.
    if (kind == ListKind::Inversion)
        return {SettingsText(InversionCaptions[0]), SettingsText(InversionCaptions[1])};
    return ListTexts(kind, output, lookup);
}

} // namespace

void ShowList(QComboBox* list, ListKind& shownKind, const ListState& state, int output,
              const MessageLookup& lookup, bool refill) {
    // shownKind records which kind of items the combo currently holds. A refill happens on
    // request, for example after a language change, or when the state asks for a different kind.
    if (refill || shownKind != state.kind) {
        list->clear();
        list->addItems(ItemsOf(state.kind, output, lookup));
        shownKind = state.kind;
    }
    // An index outside the current items, for example 5 in a three-item list, or a negative one,
    // clears the selection by setting -1.
    list->setCurrentIndex(state.index >= 0 && state.index < list->count() ? state.index : -1);
    list->setEnabled(state.enabled);
}

void ShowOutput(OutputControls& controls, const OutputState& state, const MessageLookup& lookup,
                bool refillLists) {
    ShowChoice(controls.modeButtons, state.mode);
    for (size_t e = 0; e < controls.events.size(); ++e)
        ShowCheck(controls.events[e], state.events[e]);
    for (size_t n = 0; n < controls.bindings.size(); ++n) {
        ShowCheck(controls.bindings[n], state.bindings[n]);
        // The number label beside a binding box is enabled or disabled together with that box.
        controls.bindingNumbers[n]->setEnabled(state.bindings[n].enabled);
    }
    // Lists() covers only the four model lists; the control list is never touched here.
    const auto lists = controls.Lists();
    for (size_t l = 0; l < lists.size(); ++l)
        ShowList(lists[l], controls.shownKinds[l], state.lists[l], controls.output, lookup,
                 refillLists);
}

} // namespace tunbox

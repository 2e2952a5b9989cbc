/*
 * Base widget of an output settings page, with one inner tab per output built from a
 * SettingsPageDesign. User acts on the controls go through ConnectOutput to setters on the
 * SettingsPageModel. Each StateChanged of the model triggers Refresh, which reprojects the state
 * of all outputs onto the widgets, and a refused act triggers an immediate Refresh. Unpack, Pack
 * and ApplyFactoryDefaults pass straight through to the model. Mode clicks that change the mode go
 * to the subclass's ModeEntryClicked, and a language change re-runs RetranslateUi.
 */
#include "ui/settings/OutputSettingsPage.h"

#include "app/MessageTable.h"
#include "ui/settings/ControlProjection.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tunbox {

OutputSettingsPage::OutputSettingsPage(const SettingsPageDesign& design, SettingsPageModel* model,
                                       QWidget* parent)
    : QWidget(parent), design_(design),
      model_(model ? model : new SettingsPageModel(design.rules, this)),
      lookup_([](int id) { return Msg(id); }) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QLatin1String(design.tabsName));
    layout->addWidget(tabs_);
    // Tab index o - 1 matches the index of outputs_, which Output() and setTabText rely on.
    for (int o = 1; o <= OutputCount; ++o) {
        tabs_->addTab(
            BuildOutputTab(outputs_[static_cast<size_t>(o - 1)], design.tab, design.rules, o),
            QString());
        ConnectOutput(o);
    }
    // Connected after all tabs exist, so that Refresh never meets an unbuilt output.
    connect(model_, &SettingsPageModel::StateChanged, this, [this] { Refresh(); });
    // Also performs the first fill of the lists, because RetranslateUi ends in RefreshTexts, which
    // calls Refresh(true).
    RetranslateUi();
}

void OutputSettingsPage::SetContextSource(std::function<UnitContext()> source) {
    model_->SetContextSource(std::move(source));
}

void OutputSettingsPage::SetMessageLookup(MessageLookup lookup) {
    lookup_ = std::move(lookup);
    RefreshTexts();
}

void OutputSettingsPage::RefreshTexts() {
    Refresh(true);
}

void OutputSettingsPage::RetranslateUi() {
    tabs_->setAccessibleName(SettingsText(QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Выходы")));
    for (OutputControls& controls : outputs_) {
        RetranslateOutputTab(controls, design_.tab);
        tabs_->setTabText(controls.output - 1, OutputTitle(controls.output));
    }
    // Aligned after the captions are set, because the widths of the mode groups depend on their
    // texts.
    AlignModeGroups(outputs_);
    RefreshTexts();
}

UnpackResult OutputSettingsPage::Unpack(std::span<const quint32> block, ProcessEnd& end) {
    return model_->Unpack(block, end);
}

bool OutputSettingsPage::Pack(std::span<quint32> block) const {
    return model_->Pack(block);
}

void OutputSettingsPage::ApplyFactoryDefaults() {
    model_->ApplyFactoryDefaults();
}

const OutputControls& OutputSettingsPage::Output(int output) const {
    // at() throws for an output outside 1..OutputCount.
    return outputs_.at(static_cast<size_t>(output - 1));
}

void OutputSettingsPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    else if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        AlignModeGroups(outputs_);
}

// Every control of one output sends the user's act to the model; when the model
// refuses it, the widget shows the model's value again.
void OutputSettingsPage::ConnectOutput(int output) {
    const OutputControls& controls = outputs_[static_cast<size_t>(output - 1)];
    const auto refresh = [this] { Refresh(); };
    // A click on the entry already selected is no change of mode and keeps the
    // output's other settings; the rule runs only when the entry changes.
    connect(controls.modeButtons, &QButtonGroup::idClicked, this, [this, output](int mode) {
        // Compares the clicked entry with the model's current mode, not with the radio button,
        // which Qt has already checked by this point.
        if (mode != model_->State().Output(output).mode)
            ModeEntryClicked(output, mode);
    });
    for (int e = 0; e < static_cast<int>(controls.events.size()); ++e) {
        connect(controls.events[static_cast<size_t>(e)], &QCheckBox::clicked, this,
                [this, output, e, refresh](bool checked) {
                    // The setter returns false when the model refuses. The refresh then puts the
                    // box back to the model's value, because no StateChanged will come to do it.
                    if (!model_->SetEventChecked(output, e, checked))
                        refresh();
                });
    }
    // Binding numbers count from 1, matching the number labels and the model's binding index.
    for (int n = 1; n <= static_cast<int>(controls.bindings.size()); ++n) {
        connect(controls.bindings[static_cast<size_t>(n - 1)], &QCheckBox::clicked, this,
                [this, output, n, refresh](bool checked) {
                    if (!model_->SetBindingChecked(output, n, checked))
                        refresh();
                });
    }
    const auto lists = controls.Lists();
    // Only the four model lists are connected; the control list stays inert.
    for (int l = 0; l < OptionListCount; ++l) {
        // activated fires only on a user choice, not on the setCurrentIndex calls made during a
        // refresh, so refreshing never feeds back into the model.
        connect(lists[static_cast<size_t>(l)], &QComboBox::activated, this,
                [this, output, l, refresh](int index) {
                    if (!model_->SetListIndex(output, static_cast<OptionList>(l), index))
                        refresh();
                });
    }
}

void OutputSettingsPage::Refresh(bool refillLists) {
    // Every output is reprojected, even when only one of them changed.
    for (OutputControls& controls : outputs_)
        ShowOutput(controls, model_->State().Output(controls.output), lookup_, refillLists);
}

} // namespace tunbox

#include "ui/settings/RpuSettingsPage.h"

#include "model/RpuPageState.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>

namespace tunbox {

namespace {

// Captions are translated when shown (see model/PageCaptions.h).
const SettingsPageDesign kDesign = {
    "ReleOKPageCRPU",
    {
        {"TabSheet2", "TabSheet3", "TabSheet4"},
        "GrB_ReleWorkModeRPU",
        "RadioButton",
        "privrelrpu",
        SourceCount,
        8,
        RpuCaptions,
        "RPU",
    },
    RpuRules(),
};

} // namespace

RpuSettingsPage::RpuSettingsPage(SettingsPageModel* model, QWidget* parent)
    : OutputSettingsPage(kDesign, model, parent) {}

void RpuSettingsPage::RadioButton_ReleWorkModeRPUClick(QObject* sender) {
    if (!sender)
        return;
    // The output is the digit after "RadioButton" in the sender's name; the
    // outputs are tried in order and the last match counts.
    int output = 0;
    for (int o = 1; o <= OutputCount; ++o)
        if (sender->objectName().contains(QStringLiteral("RadioButton%1").arg(o)))
            output = o;
    if (output == 0)
        return;
    // The first checked button of the output, found by its name.
    for (int m = 1; m <= ModeCount; ++m) {
        auto* button = Output(output).modeGroup->findChild<QAbstractButton*>(
            QStringLiteral("RadioButton%1%2").arg(output).arg(m));
        if (button && button->isChecked()) {
            // Code may check a button the user cannot; the page then shows that
            // mode, so the model records it too (its rule does nothing for it).
            if (!Model().ForceMode(output, m - 1))
                Refresh();
            return;
        }
    }
}

void RpuSettingsPage::ModeEntryClicked(int output, int mode) {
    RadioButton_ReleWorkModeRPUClick(Output(output).modeButtons->button(mode));
}

} // namespace tunbox

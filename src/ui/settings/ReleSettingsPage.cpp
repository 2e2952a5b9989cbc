#include "ui/settings/ReleSettingsPage.h"

#include "model/RelePageState.h"

#include <QButtonGroup>
#include <QGroupBox>

namespace tunbox {

namespace {

// Captions are translated when shown (see model/PageCaptions.h).
const SettingsPageDesign kDesign = {
    "ReleOKPageC",
    {
        {"Rele1TabSh", "Rele2TabSh", "OK1TabSh"},
        "ReleWorkMode",
        nullptr, // the entries of a mode group carry no names of their own
        "privrele",
        PartitionCount,
        4,
        ReleCaptions,
        "",
    },
    ReleRules(),
};

} // namespace

ReleSettingsPage::ReleSettingsPage(SettingsPageModel* model, QWidget* parent)
    : OutputSettingsPage(kDesign, model, parent) {}

void ReleSettingsPage::ReleWorkMode1Click(QObject* sender) {
    if (!sender)
        return;
    for (int o = 1; o <= OutputCount; ++o) {
        if (sender->objectName() != QStringLiteral("ReleWorkMode%1").arg(o))
            continue;
        const int mode = Output(o).modeButtons->checkedId();
        if (mode < 0 || mode >= ModeCount)
            return;
        if (!Model().SetMode(o, mode))
            Refresh();
        return;
    }
}

void ReleSettingsPage::ModeEntryClicked(int output, int /*mode*/) {
    ReleWorkMode1Click(Output(output).modeGroup);
}

} // namespace tunbox

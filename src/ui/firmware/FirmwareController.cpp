/*
 * Wires the main page's mode buttons, firmware list and update button to the session and redraws
 * the page from the session's state on each StateChanged. Clicks only call the session; Show reads
 * State and Offered and sets texts, enabled and visible flags, refilling the file list only when
 * the session reports a new scan.
 */
#include "ui/firmware/FirmwareController.h"

#include "app/MessageTable.h"
#include "model/OperatingMode.h"
#include "session/Session.h"
#include "ui/common/Projection.h"
#include "ui/firmware/MainPage.h"
#include "ui/widgets/ButtonChoice.h"

#include <QSignalBlocker>

namespace tunbox {
namespace {

// A catalogue text, or none for id 0.
QString TextOf(int id) {
    return id != 0 ? Msg(id) : QString();
}

} // namespace

FirmwareController::FirmwareController(Session& session, MainPage& page)
    : QObject(&page), session_(session), page_(page) {
    for (QRadioButton* button : {page.RPU_rb, page.RTR_rb, page.MRO_rb})
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                DevOperModeGrB_rbClick();
        });
    connect(page.SoftUpdatesListBox, &QListWidget::itemClicked, this,
            [this] { SoftUpdatesListBoxClick(); });
    connect(page.WriteSWButton, &QPushButton::clicked, this, [this] { WriteSWButtonClick(); });
    connect(&session, &Session::StateChanged, this, [this] { Show(); });
}

void FirmwareController::DevOperModeGrB_rbClick() {
    // The button ids are the buttons' positions in OperModeButtons, 0 to 2, which OperatingModeAt
    // turns into the mode passed on.
    session_.ChooseOperatingMode(OperatingModeAt(page_.OperModeButtons->checkedId()));
}

void FirmwareController::SoftUpdatesListBoxClick() {
    // currentRow is -1 when no row is current; the session receives it as it is.
    session_.ReadFirmwareFile(page_.SoftUpdatesListBox->currentRow());
}

void FirmwareController::WriteSWButtonClick() {
    session_.UpdateFirmware();
}

void FirmwareController::Show() {
    const SessionState& state = session_.State();
    const FirmwareState& firmware = state.firmware;
    const Offers offers = session_.Offered();

    ShowText(page_.DevTypeLabel2, TextOf(state.typeTextId));
    ShowText(page_.CurrentSoftVerLabel2, state.versionText);

    {
        // The session chose the mode already: its buttons need not tell it.
        const QSignalBlocker rpu(page_.RPU_rb), rtr(page_.RTR_rb), mro(page_.MRO_rb);
        // firmware.chosen is taken as the button id, so its values must follow the buttons' order.
        ShowChoice(page_.OperModeButtons, static_cast<int>(firmware.chosen));
    }
    for (QWidget* widget :
         {static_cast<QWidget*>(page_.DevOperModeGrB), static_cast<QWidget*>(page_.RPU_rb),
          static_cast<QWidget*>(page_.RTR_rb), static_cast<QWidget*>(page_.MRO_rb),
          static_cast<QWidget*>(page_.SoftUpdatesListBox)})
        widget->setEnabled(offers.modeChoice);
    page_.DevOperModeGrB->show();
    page_.RTR_rb->setVisible(firmware.rtrOffered);

    for (QWidget* widget : {static_cast<QWidget*>(page_.SoftUpdatesGroupBox),
                            static_cast<QWidget*>(page_.SoftUpdatesListBox),
                            static_cast<QWidget*>(page_.WriteSWButton)})
        widget->setVisible(firmware.listShown);
    // scansShown_ starts at -1, so the first Show fills the list; later Shows with the same scan
    // leave the list and its selection alone.
    if (firmware.scans != scansShown_) {
        // Refilling drops the selection along with the items.
        page_.SoftUpdatesListBox->clear();
        page_.SoftUpdatesListBox->addItems(firmware.files);
        scansShown_ = firmware.scans;
    }
    page_.WriteSWButton->setEnabled(offers.upload);

    page_.SoftUpdateGrB->setVisible(firmware.detailsShown);
    const FirmwareFileShown& details = firmware.details;
    ShowText(page_.SoftFNameLabel2, details.name);
    ShowText(page_.SoftFSizeLabel2, details.size);
    ShowText(page_.SoftFDateLabel2, details.date);
    ShowText(page_.SoftFTypeLabel2, TextOf(details.typeTextId));
    ShowText(page_.NewSoftVerLabel2, details.version);
}

} // namespace tunbox

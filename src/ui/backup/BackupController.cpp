/*
 * Links the backup page to the session in both directions. The action buttons, the mode radio
 * group and the two text fields forward each user act or keystroke to the session, and Show
 * redraws the whole page from the session's backup state on every StateChanged. The module address
 * is checked only when the keyboard focus really leaves its editable list. An event filter on both
 * the list and its line edit detects that, and a flag keeps the check's own focus change from
 * triggering it again. The page is the controller's QObject parent, so the controller is destroyed
 * with it.
 */
#include "ui/backup/BackupController.h"

#include "app/MessageTable.h"
#include "session/Session.h"
#include "ui/backup/BackupPage.h"
#include "ui/common/Projection.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace tunbox {

BackupController::BackupController(Session& session, BackupPage& page)
    : QObject(&page), session_(session), page_(page) {
    // All three buttons share one handler, each passing itself as the sender.
    for (QPushButton* button :
         {page.RegBackupCreateButton, page.RegBackupRestoreButton, page.RegBackupDeleteButton})
        connect(button, &QPushButton::clicked, this,
                [this, button] { RegBackupCreateButtonClick(button); });
    connect(page.RPU_RTRRadioGr, &RadioGroup::ItemChosen, this, [this] { RPU_RTRRadioGrClick(); });
    connect(page.ObjNumEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { session_.SetObjectNumber(text); });
    connect(page.ModuleNumCmB, &QComboBox::editTextChanged, this,
            [this](const QString& text) { session_.SetModuleAddress(text); });
    // The editable list hands its keyboard focus to its line edit; leaving
    // either counts as leaving the field.
    page.ModuleNumCmB->installEventFilter(this);
    if (page.ModuleNumCmB->lineEdit())
        page.ModuleNumCmB->lineEdit()->installEventFilter(this);
    connect(&session, &Session::StateChanged, this, [this] { Show(); });
}

// A null sender, or an object name other than the three buttons, does nothing.
void BackupController::RegBackupCreateButtonClick(QObject* sender) {
    if (!sender)
        return;
    const QString name = sender->objectName();
    if (name == QLatin1String("RegBackupCreateButton"))
        session_.ChooseBackupAction(BackupAction::Create);
    else if (name == QLatin1String("RegBackupRestoreButton"))
        session_.ChooseBackupAction(BackupAction::Restore);
    else if (name == QLatin1String("RegBackupDeleteButton"))
        session_.ChooseBackupAction(BackupAction::Delete);
}

void BackupController::RPU_RTRRadioGrClick() {
    const OperatingMode chosen = OperatingModeAt(page_.RPU_RTRRadioGr->ItemIndex());
    // This is worked out before the session is told, because the call can change the mode it
    // compares against. For example, when the mode is None and the user picks Rpu, the focus moves
    // to the object number.
    const bool prepared = chosen != session_.State().backup.mode && chosen != OperatingMode::None;
    session_.ChooseBackupMode(chosen);
    // The fields were prepared for the mode: the user goes on with them.
    if (prepared)
        page_.ObjNumEdit->setFocus();
}

void BackupController::ModuleNumCmBExit() {
    // The box takes the focus from the field; that is no second leaving.
    const QScopedValueRollback<bool> checking(checkingAddress_, true);
    const OperatingMode mode = OperatingModeAt(page_.RPU_RTRRadioGr->ItemIndex());
    // The mode is read from the radio group as it stands, not from the session's record.
    if (!session_.CheckModuleAddress(mode, page_.ModuleNumCmB->currentText()).Ok())
        page_.ModuleNumCmB->setFocus();
}

bool BackupController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !checkingAddress_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening the list or switching to another window is not leaving the field.
        QComboBox* field = page_.ModuleNumCmB;
        QWidget* now = QApplication::focusWidget();
        // Focus passing between the list and its line edit stays inside the field.
        const bool stillInside = now == field || (now && field->isAncestorOf(now));
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !stillInside)
            ModuleNumCmBExit();
    }
    // The event is never consumed, so the widgets still handle their focus changes.
    return QObject::eventFilter(watched, event);
}

void BackupController::Show() {
    const BackupState& backup = session_.State().backup;
    const Offers offers = session_.Offered();
    // A type text id of 0 shows an empty label.
    ShowText(page_.Dev2TypeLabel2, backup.typeTextId != 0 ? Msg(backup.typeTextId) : QString());
    page_.RegBackupCreateButton->setEnabled(offers.backupActions);
    page_.RegBackupRestoreButton->setEnabled(offers.backupActions);
    {
        // The session knows what it shows: the fields need not tell it.
        const QSignalBlocker mode(page_.RPU_RTRRadioGr), object(page_.ObjNumEdit),
            module(page_.ModuleNumCmB);
        // The mode's enum value is used directly as the radio item index.
        page_.RPU_RTRRadioGr->SetItemIndex(static_cast<int>(backup.mode));
        ShowText(page_.ObjNumEdit, backup.objectNumber);
        ShowItems(page_.ModuleNumCmB, backup.moduleAddresses);
        ShowEditText(page_.ModuleNumCmB, backup.moduleAddress);
    }
    page_.RPU_RTRRadioGr->setEnabled(backup.modeEnabled);
    page_.ObjNumEdit->setEnabled(backup.fieldsEnabled);
    page_.ModuleNumCmB->setEnabled(backup.fieldsEnabled);
    ShowText(page_.RegFNameLabel2, backup.fileName);
    ShowText(page_.ConfCodeLabel2, backup.confCode);
}

} // namespace tunbox

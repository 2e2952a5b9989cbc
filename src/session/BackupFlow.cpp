/*
 * Drives the backup page through SessionCore's shared state. ChooseAction resets the record and
 * sets which fields and which mode choice are open. ChooseBackupMode prepares the fields for RPU
 * or RTR. The save, load and delete handlers move the working image to and from files through
 * SessionCore's dialogs, status lines and log. Each refusal or cancellation ends in core_.Fail
 * with Failure::File or Failure::Declined.
 */
#include "session/BackupFlow.h"

#include "app/MessageIds.h"
#include "app/MessageTable.h"
#include "files/BackupFile.h"
#include "files/BackupFileName.h"
#include "files/FileDialogSetup.h"
#include "files/FileMessages.h"
#include "model/MessageText.h"
#include "session/SessionCore.h"

#include <QFileInfo>

#include <vector>

namespace tunbox {
namespace {

// Values from the unit are bytes; values from a backup file were read as signed
// numbers, so they are written as such and a copy keeps "-1" as "-1".
QStringList LinesOf(const std::vector<quint32>& values) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(values.size()));
    for (const quint32 value : values)
        lines.append(QString::number(static_cast<qint32>(value)));
    return lines;
}

} // namespace

void BackupFlow::ChooseAction(BackupAction action) {
    BackupState& backup = core_.state.backup;
    ClearRecord();
    // In demo work the flags are not reset up front. Only Create and Restore set the action there;
    // Delete and None leave the previous action in place.
    if (!core_.Demo()) {
        // Each action starts the shared commands afresh.
        backup.action = action;
        backup.registrationRead = false;
        backup.fileLoaded = false;
    }
    switch (action) {
    case BackupAction::Create:
        if (core_.Demo()) {
            backup.action = action;
            backup.fileLoaded = false;
            backup.fieldsEnabled = true;
        }
        // Create resets the mode to None, so the next choice of RPU or RTR counts as a change and
        // prepares the fields.
        backup.mode = OperatingMode::None;
        backup.modeEnabled = true;
        break;
    case BackupAction::Restore:
        if (core_.Demo())
            backup.action = action;
        // Restore locks both the fields and the mode choice.
        backup.fieldsEnabled = false;
        backup.modeEnabled = false;
        break;
    case BackupAction::Delete:
        backup.fieldsEnabled = false;
        DeleteBackupFile();
        break;
    case BackupAction::None:
        break;
    }
    // This second clear also empties the file name that DeleteBackupFile set, so every action
    // leaves the record fields empty.
    ClearRecord();
}

bool BackupFlow::ChooseBackupMode(OperatingMode mode) {
    BackupState& backup = core_.state.backup;
    // Choosing the same mode again returns false and keeps whatever object number and address were
    // typed.
    if (mode == backup.mode)
        return false;
    backup.mode = mode;
    // Any other mode is still stored, but the fields are not prepared and false is returned.
    if (mode != OperatingMode::Rpu && mode != OperatingMode::Rtr)
        return false;
    backup.fieldsEnabled = true;
    backup.objectNumber.clear();
    backup.moduleAddress.clear();
    backup.moduleAddresses = ModuleAddressList(mode);
    return true;
}

bool BackupFlow::CheckModuleAddress(OperatingMode mode, const QString& text) {
    if (ModuleAddressAllowed(mode, text))
        return true;
    core_.ErrorBox(Message(msg::BadModuleAddress));
    return false;
}

void BackupFlow::ClearRecord() {
    BackupState& backup = core_.state.backup;
    backup.fileName.clear();
    backup.confCode.clear();
    backup.objectNumber.clear();
    backup.moduleAddress.clear();
    backup.moduleAddresses.clear();
}

void BackupFlow::SaveBackupFile() {
    BackupState& backup = core_.state.backup;
    // The check and the suggestion take the same five values, so a name is suggested only for
    // fields that passed.
    const BackupNameCheck check = CheckBackupName(backup.mode, backup.moduleAddress, core_.dateTag,
                                                  backup.objectNumber, backup.confCode);
    if (check != BackupNameCheck::Ok) {
        // A refusal before any dialog opens.
        core_.SystemBox(Message(static_cast<int>(check)), MessageIcon::Warning);
        core_.Fail(Failure::File);
        return;
    }

    core_.Status(msg::BackupSaveStart);
    const QString suggested = SuggestedBackupName(backup.mode, backup.moduleAddress, core_.dateTag,
                                                  backup.objectNumber, backup.confCode);
    // The label shows the suggestion, whatever name the user gives in the dialog.
    backup.fileName = suggested;
    const QString path = core_.ChooseFile(true, BackupSaveDialog(suggested));
    if (path.isEmpty()) {
        core_.Status(msg::SaveCancelled);
        core_.Fail(Failure::Declined);
        return;
    }
    // Values are written as signed numbers, so a backup that was loaded and then saved keeps its
    // lines unchanged.
    core_.SaveLines(path, LinesOf(core_.image.Values()), msg::BackupSaved);
}

void BackupFlow::LoadBackupFile() {
    BackupState& backup = core_.state.backup;
    core_.Status(msg::BackupLoadStart);
    const QString path = core_.ChooseFile(false, BackupLoadDialog(backup.mode));
    if (path.isEmpty()) {
        core_.Status(msg::LoadCancelled);
        // Cancelled, the image in hand can still go on.
        backup.fileLoaded = true;
        core_.Fail(Failure::Declined);
        return;
    }
    // The stopwatch times the read, and the log entry records it along with the byte count of the
    // lines.
    const SessionCore::FileStopwatch watch;
    BackupFileData data = ReadBackupFile(path);
    core_.LogFile(QStringLiteral("read"), path, data.file, SessionCore::BytesOf(data.lines), watch);
    // An empty error text is the only sign that the file is usable; the image is refilled only
    // after this.
    const QString error = BackupFileErrorText(Msg, SessionCore::ShownName(path), data);
    if (!error.isEmpty()) {
        // The working image, the labels and the fields stay as they were.
        core_.ErrorBox({FileReadErrorId, error});
        core_.Fail(Failure::File);
        return;
    }
    core_.image.Refill(std::move(data.values));
    const QString name = QFileInfo(path).fileName();
    backup.fileName = name;
    backup.confCode = data.confCode;

    // The mode and fields come from the file's name, not from its contents.
    const BackupNameParts parts = ParseBackupFileName(name);
    // A mode other than the chosen one runs its choice, which empties the
    // fields and fills the address list of that mode.
    if (parts.mode != OperatingMode::None)
        ChooseBackupMode(parts.mode);
    backup.moduleAddress = parts.moduleAddress;
    backup.objectNumber = parts.objectNumber;
    // After a load the fields show the file's identification and are locked.
    backup.fieldsEnabled = false;
    core_.Status(msg::BackupLoaded);
    // fileLoaded is set last, after the image, the labels and the fields are all in place.
    backup.fileLoaded = true;
}

void BackupFlow::DeleteBackupFile() {
    core_.Status(msg::BackupDeleteStart);
    // The dialog is set up for the chosen mode.
    const QString path = core_.ChooseFile(false, BackupDeleteDialog(core_.state.backup.mode));
    if (path.isEmpty()) {
        core_.Status(msg::DeleteCancelled);
        core_.Fail(Failure::Declined);
        return;
    }
    const QString name = QFileInfo(path).fileName();
    // The name is shown on the page before the question, and stays there if the user declines.
    core_.state.backup.fileName = name;
    if (!core_.Ask(
            {msg::BackupDeleteQuestion, FormatMessage(Msg(msg::BackupDeleteQuestion), {name})})) {
        core_.Status(msg::DeleteCancelled);
        core_.Fail(Failure::Declined);
        return;
    }
    // A file already gone counts as deleted; one that stays is reported.
    const SessionCore::FileStopwatch watch;
    const FileOutcome outcome = RemoveFile(path);
    // A delete moves no bytes, so the log records a size of 0.
    core_.LogFile(QStringLiteral("delete"), path, outcome, 0, watch);
    if (!outcome.Ok()) {
        core_.ErrorBox(
            {FileRemoveErrorId, FileErrorText(Msg, SessionCore::ShownName(path), outcome)});
        core_.Fail(Failure::File);
        return;
    }
    core_.Status(msg::BackupDeleted);
}

} // namespace tunbox

/*
 * Turns the operating-mode choice into the visible tabs and the firmware file list, reads a chosen
 * file into the working image, and uploads that image. ChooseOperatingMode leads to
 * OperatingModeChosen, which ends in ScanFirmwareFolder. ReadListEntry goes through
 * ReadFirmwareFile, which fills core_.image and core_.firmwareSize. UpdateFromChosenFile passes
 * through UploadWithSafetyCopy, which makes the safety copy, calls UploadWorkingImage, runs
 * reconnect and then checks the unit. All steps share core_.state.firmware, and an upload sends
 * whatever the last successful read left in the image.
 */
#include "session/FirmwareFlow.h"

#include "app/MessageIds.h"
#include "app/MessageTable.h"
#include "files/FileMessages.h"
#include "files/FirmwareCatalogue.h"
#include "files/FirmwareFile.h"
#include "link/FirmwareUpload.h"
#include "model/MessageText.h"
#include "session/ResultMessages.h"
#include "session/SessionCore.h"

#include <QDir>
#include <QLocale>

namespace tunbox {

void FirmwareFlow::ChooseOperatingMode(OperatingMode mode) {
    // Choosing the mode already chosen returns before anything else; choosing None only records
    // it, with no tabs changed and no rescan.
    if (mode == core_.state.firmware.chosen)
        return;
    core_.state.firmware.chosen = mode;
    if (mode != OperatingMode::None)
        OperatingModeChosen();
}

void FirmwareFlow::UncheckModes() {
    core_.state.firmware.chosen = OperatingMode::None;
}

void FirmwareFlow::OperatingModeChosen() {
    SessionState& state = core_.state;
    const OperatingMode chosen = state.firmware.chosen;
    // Without a unit there is no family to compare, so the demo shows tabs by mode alone and never
    // scans the folder.
    if (core_.Demo()) {
        // No unit: every page the chosen mode has.
        if (chosen == OperatingMode::Rpu)
            core_.ShowTabs(true, false, true);
        else if (chosen == OperatingMode::Rtr)
            core_.ShowTabs(true, true, false);
        else
            core_.ShowTabs(false, true, false);
        return;
    }

    // Rpu and Rtr need receiver firmware, every other mode needs relay module firmware; for
    // example, Rtr on a receiver below SettingsPagesVersion gives ShowTabs(true, false, false).
    const bool receiverMode = chosen == OperatingMode::Rpu || chosen == OperatingMode::Rtr;
    const int family = receiverMode ? DeviceModeReceiver : DeviceModeRelayModule;
    state.firmware.detailsShown = false;
    if (family == state.unit.DeviceMode) {
        const bool settingsPages = state.unit.DeviceVersion >= SettingsPagesVersion;
        if (chosen == OperatingMode::Rpu)
            core_.ShowTabs(true, false, settingsPages);
        else if (chosen == OperatingMode::Rtr)
            core_.ShowTabs(true, settingsPages, false);
        else
            core_.ShowTabs(false, true, false);
    } else {
        // The unit's firmware does not serve the mode: it has to be changed first.
        core_.ShowTabs(false, false, false);
        // The folder is still scanned below, so the list offers files of the family the chosen
        // mode needs.
        core_.SystemBox(Message(msg::ModeNeedsFirmware), MessageIcon::Information);
    }
    // The list follows the mode; whether it offers an update is asked by the
    // page entry alone.
    ScanFirmwareFolder();
}

bool FirmwareFlow::ScanFirmwareFolder() {
    SessionState& state = core_.state;
    const FirmwareScan scan =
        tunbox::ScanFirmwareFolder(FirmwareFolder(core_.programDir), state.firmware.chosen,
                                   state.unit.DeviceMode, state.unit.DeviceVersion);
    // Each scan replaces the list, counts itself whatever its result, and clears fileReady, so a
    // file read before must be read again.
    state.firmware.files = scan.entries;
    ++state.firmware.scans;
    state.firmware.fileReady = false;
    switch (scan.result) {
    case FirmwareScanResult::UpdateOffered:
        // Only this result stores a candidate; the others leave newFirmwareFile as it was.
        core_.newFirmwareFile = scan.candidate;
        return true;
    case FirmwareScanResult::VersionUnreadable:
        // The candidate's name gives no version to compare: nothing is offered.
        if (!quietScans_)
            core_.ErrorBox({FirmwareVersionErrorId,
                            FormatMessage(Msg(FirmwareVersionErrorId), {scan.candidate})});
        return false;
    case FirmwareScanResult::NoUpdate:
        break;
    }
    return false;
}

bool FirmwareFlow::ReadFirmwareFile(const QString& fileName) {
    // A name from the list lies in "base"; a job may name a file elsewhere by
    // its full path.
    const QString path = QDir(FirmwareFolder(core_.programDir)).filePath(fileName);
    const OperatingMode chosen = core_.state.firmware.chosen;
    core_.Status(msg::ReadingFirmwareFile);
    // Off the window's thread, as every longer piece of work, so a large file
    // never stops the window repainting.
    const SessionCore::FileStopwatch watch;
    FirmwareRead read =
        core_.Run([&](Transport&, LinkHost&) { return tunbox::ReadFirmwareFile(path, chosen); });
    // Any read whose file outcome is Ok is logged as Ok, even when its format or type is refused
    // below.
    core_.LogFile(QStringLiteral("read"), path,
                  read.result == FirmwareReadResult::Ok || read.file.Ok()
                      ? FileOutcome{FileStatus::Ok, {}}
                      : read.file,
                  read.image.size(), watch);

    switch (read.result) {
    case FirmwareReadResult::Unreadable: {
        const Note text{FileReadErrorId,
                        FileErrorText(Msg, QDir::toNativeSeparators(path), read.file)};
        core_.Status(text);
        core_.ErrorBox(text);
        core_.Fail(Failure::File);
        return false;
    }
    case FirmwareReadResult::BadFormat:
        core_.Status(FirmwareBadFormatId);
        core_.SystemBox(Message(FirmwareBadFormatId), MessageIcon::Error);
        core_.Fail(Failure::File);
        return false;
    case FirmwareReadResult::WrongType:
    case FirmwareReadResult::Ok:
        break;
    }

    // Name, size and date are filled before the type check, so a refused file still shows which
    // file it was; type and version are set only for an accepted one.
    const FirmwareDetails& details = read.details;
    FirmwareFileShown& shown = core_.state.firmware.details;
    shown.name = details.fileName;
    shown.size = QString::number(details.FirmwareSize);
    shown.date = QLocale().toString(details.modified.date(), QLocale::ShortFormat);
    if (read.result == FirmwareReadResult::WrongType) {
        core_.SystemBox(Message(FirmwareWrongTypeId), MessageIcon::Error);
        core_.Status(FirmwareWrongTypeId);
        core_.Fail(Failure::File);
        return false;
    }
    shown.typeTextId = details.typeTextId;
    shown.version = details.versionText;

    // Only a successful read replaces the size and image that UploadWorkingImage later sends.
    core_.firmwareSize = details.FirmwareSize;
    core_.image.Refill(std::vector<quint32>(read.image.begin(), read.image.end()));
    core_.Status(msg::FirmwareFileRead);
    return true;
}

void FirmwareFlow::ReadListEntry(int index) {
    FirmwareState& firmware = core_.state.firmware;
    // An index outside the list only toggles busy and leaves fileReady false.
    core_.SetBusy(true);
    firmware.fileReady = false;
    firmware.work = FirmwareWork::ReadingFile;
    if (index >= 0 && index < firmware.files.size()) {
        const bool read = ReadFirmwareFile(firmware.files[index]);
        firmware.fileReady = read;
        firmware.detailsShown = read;
    }
    core_.SetBusy(false);
    firmware.work = FirmwareWork::None;
}

FirmwareFlow::UpdateEnd FirmwareFlow::UpdateFromChosenFile(const Reconnect& reconnect) {
    // fileReady drops at once, so another update needs the file read again.
    core_.state.firmware.fileReady = false;
    core_.state.firmware.work = FirmwareWork::Updating;
    core_.SetBusy(true);
    return UploadWithSafetyCopy([&] {
        // The page control is usable again as the unit is connected anew.
        core_.state.firmware.work = FirmwareWork::None;
        reconnect();
    });
}

FirmwareFlow::UpdateEnd FirmwareFlow::UploadWithSafetyCopy(const Reconnect& reconnect) {
    const std::vector<quint32>& image = core_.image.Values();
    // The version is the low byte of word 3 of the image, or 0 for an image of three words or
    // fewer; a word of 0x10A gives 10.
    const auto version = static_cast<std::uint8_t>(image.size() > 3 ? image[3] : 0);
    // Make fails either after the user declined with the unit still connected, or after a failed
    // read or link that disconnected; the connection tells the two apart.
    if (!safetyCopy_.Make(version)) {
        core_.SetBusy(false);
        core_.state.firmware.work = FirmwareWork::None;
        return core_.state.connection == Connection::Connected ? UpdateEnd::Declined
                                                               : UpdateEnd::Failed;
    }
    // UploadWorkingImage has already reported and disconnected, so reconnect does not run.
    if (!UploadWorkingImage())
        return UpdateEnd::Failed;
    reconnect();
    safetyCopy_.CheckAfterUpdate();
    return UpdateEnd::Done;
}

bool FirmwareFlow::UploadWorkingImage() {
    const std::vector<quint32> image = core_.image.Values();
    const std::size_t size = core_.firmwareSize;
    const UploadResult result = core_.unit.Upload(image, size);
    // Busy ends before the verdict is shown, and the progress bar returns to 0 on either path.
    core_.SetBusy(false);
    if (result == UploadResult::Ok) {
        core_.ReportNotice(msg::FirmwareWritten);
        core_.SetProgress(0);
        return true;
    }
    core_.SetProgress(0);
    core_.ReportError(MessageOf(result));
    core_.Fail(Failure::Unit);
    // The choice of mode and file and the page control come back with the
    // next Connect.
    core_.state.firmware.work = FirmwareWork::None;
    core_.ResetToDisconnected();
    return false;
}

} // namespace tunbox

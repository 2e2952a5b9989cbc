/*
 * Guards a firmware upload with copies of the unit's stored areas. Make records the unit's family
 * and the version about to be uploaded, reads the registration and settings areas the unit has
 * over a link reopened with CmdLinkPages, and saves each read area to a new file. After the upload
 * and reconnect, CheckAfterUpdate compares the new version and, for an unchanged family, offers to
 * write back areas whose contents changed. family_, uploadedVersion_, areas_ and files_ carry
 * everything between the two calls, so CheckAfterUpdate works only with what the last Make left.
 */
#include "session/SafetyCopy.h"

#include "app/MessageIds.h"
#include "app/MessageTable.h"
#include "files/BackupCatalogue.h"
#include "files/FileDialogSetup.h"
#include "files/FileMessages.h"
#include "files/LineFile.h"
#include "files/OutputSettingsFile.h"
#include "link/BlockTransfer.h"
#include "link/CommandFrame.h"
#include "model/MessageText.h"
#include "model/SettingsLayout.h"
#include "session/ResultMessages.h"
#include "session/SessionCore.h"
#include "session/TransferFlow.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace tunbox {
namespace {

// A name of folder that no file has yet: base + extension, or base with "-2",
// "-3" ... before it.
QString FreshPath(const QString& folder, const QString& base, const QString& extension) {
    const QDir dir(folder);
    QString path = dir.filePath(base + QLatin1Char('.') + extension);
    // QFileInfo::exists follows links, so the isSymLink test also counts a dangling link as taken;
    // with base b and extension e the tries run b.e, b-2.e, b-3.e and so on.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(extension));
    return path;
}

} // namespace

std::vector<SafetyCopy::Area> SafetyCopy::AreasOfUnit() const {
    const UnitIdentity& unit = core_.state.unit;
    const bool receiver = unit.DeviceMode == DeviceModeReceiver;
    // A receiver has the registration area and, from SettingsPagesVersion on, the settings area; a
    // relay module has the settings area only; any other family has none.
    const bool settingsPage = (receiver && unit.DeviceVersion >= SettingsPagesVersion) ||
                              unit.DeviceMode == DeviceModeRelayModule;
    std::vector<Area> areas;
    if (receiver)
        areas.push_back({RegistrationBlockCount,
                         RegistrationBlockAddress,
                         RegistrationBlockCount * BlockLength,
                         msg::RegistrationName,
                         msg::BackupWritten,
                         {}});
    if (settingsPage)
        areas.push_back({SettingsBlockCount,
                         SettingsBlockAddress,
                         std::size_t{SettingsImageLength},
                         msg::SettingsBlockName,
                         msg::SettingsWritten,
                         {}});
    return areas;
}

bool SafetyCopy::UploadWithout(const QString& reason) {
    const Note question{msg::UploadWithoutCopy,
                        FormatMessage(Msg(msg::UploadWithoutCopy), {reason})};
    return core_.ShowBox({Message(msg::SystemCaption), question, MessageIcon::Error,
                          MessageButtons::YesNoDefaultNo}) == MessageAnswer::Yes;
}

bool SafetyCopy::ReopenLink(std::uint8_t command) {
    // A link that will not close is reported as lost without trying to open it.
    if (!core_.unit.CloseLink()) {
        core_.ReportError(msg::LinkLost);
    } else {
        // OpenLink writes into a copy, so state.unit keeps the identity it had.
        UnitIdentity identity = core_.state.unit;
        const OpenLinkResult result = core_.unit.OpenLink(command, identity);
        if (result == OpenLinkResult::Ok)
            return true;
        core_.ReportError(MessageOf(result));
    }
    core_.Fail(Failure::Unit);
    core_.ResetToDisconnected();
    return false;
}

bool SafetyCopy::Make(std::uint8_t uploadedVersion) {
    family_ = core_.state.unit.DeviceMode;
    uploadedVersion_ = uploadedVersion;
    // These are cleared first, so a Make that stops early leaves no files or areas for
    // CheckAfterUpdate.
    files_.clear();
    areas_.clear();
    const std::vector<Area> areas = AreasOfUnit();
    // A unit with no areas skips both link reopens and saves nothing, yet Make still returns true.
    if (!areas.empty() && !ReopenLink(CmdLinkPages))
        return false;
    for (Area area : areas) {
        area.copy.assign(area.count * BlockLength, 0);
        const BlockResult result =
            transfers_.Read(area.count, area.address, area.copy, msg::SavingSafetyCopy);
        if (result == BlockResult::Ok) {
            areas_.push_back(std::move(area));
            continue;
        }
        const int failure = ReadMessageOf(result);
        // Yes skips only this area: it never reaches areas_, so it is neither saved nor compared
        // after the update.
        if (UploadWithout(Msg(failure))) {
            // What the unit still sends of the failed read must not be taken
            // for an answer to what follows.
            core_.unit.FlushPipes();
            continue;
        }
        // Declined: the read failed as any read does.
        core_.ReportError(failure);
        core_.Fail(Failure::Unit);
        core_.ResetToDisconnected();
        return false;
    }
    core_.SetProgress(0);
    // Once the reads are done, the link is reopened with CmdLink.
    if (!areas.empty() && !ReopenLink(CmdLink))
        return false;

    // One stamp serves every file of this copy: auto_, the unit's version text, then the current
    // time as yyyyMMdd-HHmmss. Folder and suffix keep the two areas apart.
    const QString stamp =
        QStringLiteral("auto_%1_%2")
            .arg(QString::fromStdString(FormatDeviceVersion(core_.state.unit.DeviceVersion)),
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    for (const Area& area : areas_) {
        QString failure;
        const QString path = Save(area, stamp, &failure);
        if (!path.isEmpty()) {
            files_.append(path);
            continue;
        }
        // On Yes the area stays in areas_ without a file, so it can still be offered back after
        // the update.
        if (!UploadWithout(failure)) {
            // Declined: nothing is uploaded and the unit stays connected.
            core_.Fail(Failure::File);
            return false;
        }
    }
    if (!files_.isEmpty()) {
        QStringList shown;
        for (const QString& file : files_)
            shown.append(SessionCore::ShownName(file));
        core_.Status({msg::SafetyCopySaved, FormatMessage(Msg(msg::SafetyCopySaved),
                                                          {shown.join(QStringLiteral(", "))})});
    }
    return true;
}

QString SafetyCopy::Save(const Area& area, const QString& stamp, QString* failure) {
    // The area is recognised by its address.
    const bool registration = area.address == RegistrationBlockAddress;
    const QString folder =
        QDir(core_.programDir)
            .filePath(QString::fromLatin1(registration ? BackupFolderName : SettingsFolderName) +
                      QLatin1Char('/') + QLatin1String(SafetyCopyFolderName));
    QDir().mkpath(folder);
    const QString path = FreshPath(
        folder, stamp, QString::fromLatin1(registration ? BackupFileSuffix : SettingsFileSuffix));
    QStringList lines;
    // Registration words are written one decimal number per line; settings go through
    // SettingsFileLines.
    if (registration) {
        for (const quint32 value : area.copy)
            lines.append(QString::number(value));
    } else {
        lines = SettingsFileLines(area.copy);
    }
    const SessionCore::FileStopwatch watch;
    const FileOutcome outcome = WriteLines(path, lines, core_.saveFile);
    core_.LogFile(QStringLiteral("write"), path, outcome, SessionCore::BytesOf(lines), watch);
    if (outcome.Ok())
        return path;
    *failure = SaveErrorText(Msg, SessionCore::ShownName(path), outcome);
    return {};
}

void SafetyCopy::CheckAfterUpdate() {
    const SessionState& state = core_.state;
    // Without a connected, identified unit nothing is checked, and the copies remain only as
    // files.
    if (state.connection != Connection::Connected || state.unit.DeviceMode == DeviceModeNone)
        return;
    // A version other than the one uploaded is reported and marks the outcome as failed, yet the
    // comparison below still runs.
    if (state.unit.DeviceVersion != uploadedVersion_) {
        const Note wrong{
            msg::VersionNotUploaded,
            FormatMessage(Msg(msg::VersionNotUploaded),
                          {QString::fromStdString(FormatDeviceVersion(state.unit.DeviceVersion)),
                           QString::fromStdString(FormatDeviceVersion(uploadedVersion_))})};
        core_.Status(wrong);
        core_.ErrorBox(wrong);
        core_.Fail(Failure::Unit);
    }
    if (areas_.empty())
        return;
    QStringList shownFiles;
    for (const QString& file : files_)
        shownFiles.append(SessionCore::ShownName(file));
    if (state.unit.DeviceMode != family_) {
        // Other firmware, other memory layout: the copies are only kept.
        core_.SystemBox(
            {msg::CopyKeptModeChanged,
             FormatMessage(Msg(msg::CopyKeptModeChanged), {shownFiles.join(QStringLiteral(", "))})},
            MessageIcon::Information);
        return;
    }
    // A failed reopen has already reported and disconnected.
    if (!ReopenLink(CmdLinkPages))
        return;
    OfferWriteBack();
    // A failed write-back may have left the session disconnected, so the link is reopened with
    // CmdLink only if it is still connected.
    if (core_.state.connection == Connection::Connected)
        ReopenLink(CmdLink);
}

void SafetyCopy::OfferWriteBack() {
    std::vector<const Area*> changed;
    QStringList names;
    for (const Area& area : areas_) {
        std::vector<quint32> now(area.copy.size(), 0);
        // Read quietly: the status line keeps what the new connection said.
        if (!transfers_.ReadArea(area.count, area.address, now, 0))
            return;
        core_.SetProgress(0);
        // Only the first area.compared words are compared; the rest of the last block may differ
        // without counting.
        if (!std::equal(area.copy.begin(), area.copy.begin() + area.compared, now.begin())) {
            changed.push_back(&area);
            names.append(Msg(area.nameId));
        }
    }
    if (changed.empty())
        return;
    const Note question{msg::WriteCopyBack,
                        FormatMessage(Msg(msg::WriteCopyBack), {names.join(QStringLiteral(", "))})};
    // On No nothing is written.
    if (!core_.Ask(question))
        return;
    // Writes follow the order of areas_ and stop at the first one that fails.
    for (const Area* area : changed)
        if (!transfers_.WriteVerified(area->count, area->address, area->copy, area->compared,
                                      area->nameId, area->writtenId))
            return;
}

} // namespace tunbox

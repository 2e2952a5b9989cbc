#include "session/UnitJobs.h"

#include "app/MessageIds.h"
#include "app/MessageTable.h"
#include "files/FileDialogSetup.h"
#include "files/FileMessages.h"
#include "files/FirmwareCatalogue.h"
#include "files/FirmwareFile.h"
#include "link/LinkHost.h"
#include "model/MessageText.h"
#include "session/BackupFlow.h"
#include "session/ConnectionFlow.h"
#include "session/FirmwareFlow.h"
#include "session/ServiceFlow.h"
#include "session/SettingsFileFlow.h"
#include "session/TransferFlow.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace tunbox {

// Answers the file choices of a job with what the job was given; every other
// text and question reaches the front end.
class UnitJobs::JobPrompts final : public Prompts {
  public:
    explicit JobPrompts(Prompts& frontEnd) : frontEnd_(frontEnd) {}

    // How the job running now answers a file dialog; none outside a job.
    std::function<QString(const FileChoice&)> answer;

    void ShowStatus(const Note& text) override { frontEnd_.ShowStatus(text); }
    void SetProgress(int percent) override { frontEnd_.SetProgress(percent); }
    MessageAnswer ShowBox(const Box& box) override { return frontEnd_.ShowBox(box); }
    QString ChooseFile(const FileChoice& choice) override {
        return answer ? answer(choice) : frontEnd_.ChooseFile(choice);
    }
    void SetBusy(bool on) override { frontEnd_.SetBusy(on); }

  private:
    Prompts& frontEnd_;
};

namespace {

constexpr int PollIntervalMs = 500;

// Notes the first cell of the unit's data that an unpack refuses.
class FirstRefusedCell final : public ProcessEnd {
  public:
    void AbortOnBadData(int byteNumber, quint32 value) override {
        if (!cell)
            cell = RejectedCell{byteNumber, value};
    }
    std::optional<RejectedCell> cell;
};

// The operating mode whose button makes the window show page for a unit of
// deviceMode; None when no mode does.
OperatingMode ModeShowing(Page page, int deviceMode) {
    switch (page) {
    case Page::Backup:
    case Page::RpuSettings:
        return deviceMode == DeviceModeReceiver ? OperatingMode::Rpu : OperatingMode::None;
    case Page::ReleSettings:
        if (deviceMode == DeviceModeReceiver)
            return OperatingMode::Rtr;
        return deviceMode == DeviceModeRelayModule ? OperatingMode::Mro : OperatingMode::None;
    case Page::Main:
        break;
    }
    return OperatingMode::None;
}

bool TabShown(const PageArea& area, Page page) {
    switch (page) {
    case Page::Backup:
        return area.backupTab;
    case Page::ReleSettings:
        return area.releTab;
    case Page::RpuSettings:
        return area.rpuTab;
    case Page::Main:
        break;
    }
    return true;
}

std::vector<Page> TabsShown(const PageArea& area) {
    std::vector<Page> pages;
    for (const Page page : {Page::Backup, Page::ReleSettings, Page::RpuSettings})
        if (TabShown(area, page))
            pages.push_back(page);
    return pages;
}

// The family a firmware file's name marks: Rpu for "klt-rpu", Mro for
// "klt-mro", None for neither.
OperatingMode FamilyNamed(const QString& file) {
    const QString name = QFileInfo(file).fileName();
    for (const OperatingMode mode : {OperatingMode::Rpu, OperatingMode::Mro})
        if (name.contains(FirmwareNamePart(mode), Qt::CaseInsensitive))
            return mode;
    return OperatingMode::None;
}

// The mode of the unit's own firmware family; None for a partner-brand unit.
OperatingMode ModeOfUnit(int deviceMode) {
    if (deviceMode == DeviceModeReceiver)
        return OperatingMode::Rpu;
    return deviceMode == DeviceModeRelayModule ? OperatingMode::Mro : OperatingMode::None;
}

// The file a save dialog gives when its suggestion is accepted: the suggested
// name in the dialog's folder, with the default suffix unless the name ends
// in it.
QString AcceptedSuggestion(const FileChoice& choice) {
    QString name = choice.setup.fileName;
    const QString suffix = QLatin1Char('.') + choice.setup.defaultSuffix;
    if (!name.endsWith(suffix, Qt::CaseInsensitive))
        name += suffix;
    return QDir(choice.folder).filePath(name);
}

SessionServices WithPrompts(const SessionServices& services, Prompts& prompts) {
    return SessionServices{services.transport, services.runner, prompts, services.programDir,
                           services.today};
}

} // namespace

UnitJobs::UnitJobs(const SessionServices& services)
    : prompts_(std::make_unique<JobPrompts>(services.prompts)),
      core_(std::make_unique<SessionCore>(WithPrompts(services, *prompts_), nullptr)),
      transfers_(std::make_unique<TransferFlow>(*core_)),
      firmware_(std::make_unique<FirmwareFlow>(*core_, *transfers_)),
      connection_(std::make_unique<ConnectionFlow>(*core_, *firmware_, *transfers_)),
      settingsFiles_(std::make_unique<SettingsFileFlow>(*core_)),
      backup_(std::make_unique<BackupFlow>(*core_)),
      service_(std::make_unique<ServiceFlow>(*core_, *transfers_)) {
    connection_->SetUnattended(true);
}

UnitJobs::~UnitJobs() = default;

const SessionState& UnitJobs::State() const {
    return core_->state;
}

ExchangeLog& UnitJobs::Log() {
    return core_->log;
}

template <typename Job> Outcome UnitJobs::Record(Job&& job) {
    Outcome outcome;
    {
        const SessionCore::Recording recording(*core_, outcome);
        job(outcome);
    }
    prompts_->answer = {};
    return outcome;
}

bool UnitJobs::Connect(const Outcome& outcome) {
    connection_->Connect();
    return outcome.Ok() && core_->state.connection == Connection::Connected;
}

// Checks the mode that shows page, as the user would, then enters it.
bool UnitJobs::EnterPage(Page page, const Outcome& outcome) {
    SessionState& state = core_->state;
    const OperatingMode mode = ModeShowing(page, state.unit.DeviceMode);
    if (mode != OperatingMode::None)
        firmware_->ChooseOperatingMode(mode);
    if (mode == OperatingMode::None || !TabShown(state.pages, page)) {
        // The unit's firmware has no such page; other firmware would have it.
        core_->SystemBox(Message(msg::ModeNeedsFirmware), MessageIcon::Information);
        core_->Fail(Failure::Unit);
        return false;
    }
    state.pages.active = page;
    connection_->EnterActivePage();
    return outcome.Ok() && state.connection == Connection::Connected && state.pages.active == page;
}

IdentifyResult UnitJobs::Identify() {
    IdentifyResult result;
    result.outcome = Record([&](const Outcome& outcome) {
        if (Connect(outcome))
            result.summary = Summarise();
    });
    return result;
}

// What the connected unit offers: each mode the window lets the user choose
// for it, chosen in turn to see the pages it shows, then the unit's own mode
// chosen again.
UnitSummary UnitJobs::Summarise() {
    SessionState& state = core_->state;
    UnitSummary summary;
    summary.unit = state.unit;
    summary.versionText = state.versionText;
    const OperatingMode own = state.firmware.chosen;
    if (!state.firmware.files.isEmpty()) {
        summary.newestFirmware = state.firmware.files.last();
        if (const std::optional<qint32> version = NameVersion(summary.newestFirmware)) {
            summary.newestVersion = FormatFirmwareVersion(static_cast<unsigned>(*version), own);
            summary.newer = *version > state.unit.DeviceVersion;
        }
    }

    std::vector<OperatingMode> modes;
    if (state.unit.DeviceMode == DeviceModeReceiver) {
        modes.push_back(OperatingMode::Rpu);
        if (state.firmware.rtrOffered)
            modes.push_back(OperatingMode::Rtr);
    } else if (state.unit.DeviceMode == DeviceModeRelayModule) {
        modes.push_back(OperatingMode::Mro);
    }
    firmware_->SetScansQuiet(true);
    for (const OperatingMode mode : modes) {
        firmware_->ChooseOperatingMode(mode);
        summary.modes.push_back({mode, TabsShown(state.pages)});
    }
    firmware_->ChooseOperatingMode(own);
    firmware_->SetScansQuiet(false);
    return summary;
}

Outcome UnitJobs::WaitForUnit(std::optional<int> timeoutMs) {
    return Record([&](const Outcome&) {
        const unsigned present = core_->Run([&](Transport& transport, LinkHost& host) {
            for (int waited = 0;; waited += PollIntervalMs) {
                const unsigned units = transport.PresentUnits();
                if (units == 1 || (timeoutMs && waited >= *timeoutMs))
                    return units;
                host.Pause(PollIntervalMs);
            }
        });
        if (present == 1)
            core_->Status(msg::UnitFound);
        else
            connection_->ReportUnitCount(present);
    });
}

void UnitJobs::ReportBadData(const std::optional<RejectedCell>& cell) {
    // The unit's failure: the window offers the page's factory settings here,
    // a job says what is wrong ("settings defaults" mends it).
    const RejectedCell refused = cell.value_or(RejectedCell{});
    const Note bad{msg::BadUnitData,
                   FormatMessage(Msg(msg::BadUnitData),
                                 {refused.byte, static_cast<qlonglong>(refused.value)})};
    core_->Status(bad);
    core_->ErrorBox(bad);
    core_->Fail(Failure::Unit);
}

bool UnitJobs::TakeSettings(std::span<const quint32> block) {
    const std::optional<RejectedCell> refused = transfers_->TakeSettings(block);
    if (!refused)
        return true;
    ReportBadData(refused);
    return false;
}

// The settings page other than page takes the unit's bytes as it does when
// shown in its own mode, so that they go back to the unit as they came.
bool UnitJobs::TakeOtherPage(Page page, std::span<const quint32> block) {
    const Page other = page == Page::ReleSettings ? Page::RpuSettings : Page::ReleSettings;
    OperatingMode& chosen = core_->state.firmware.chosen;
    const OperatingMode pageMode = chosen;
    const OperatingMode otherMode = ModeShowing(other, core_->state.unit.DeviceMode);
    if (otherMode != OperatingMode::None)
        chosen = otherMode;
    FirstRefusedCell refused;
    const UnpackResult result = core_->PageModel(other).Unpack(block, refused);
    chosen = pageMode;
    if (result == UnpackResult::Ok)
        return true;
    ReportBadData(refused.cell);
    return false;
}

Outcome UnitJobs::ReadSettings(Page page, const QString& file) {
    return Record([&](const Outcome& outcome) {
        if (!Connect(outcome) || !EnterPage(page, outcome))
            return;
        const std::optional<std::vector<quint32>> block = transfers_->ReadSettingsBlock();
        if (!block || !TakeSettings(*block))
            return;
        prompts_->answer = [&file](const FileChoice&) { return file; };
        settingsFiles_->SaveSettingsFile();
    });
}

Outcome UnitJobs::WriteSettingsWith(Page page, const std::function<void()>& fill) {
    return Record([&](const Outcome& outcome) {
        if (!Connect(outcome) || !EnterPage(page, outcome))
            return;
        const std::optional<std::vector<quint32>> block = transfers_->ReadSettingsBlock();
        // The page's own bytes are replaced whatever they are (a unit with bad
        // settings is mended so); the other page's go back as they came, so
        // they must pass its range tests.
        if (!block || !TakeOtherPage(page, *block))
            return;
        transfers_->TakeSettings(*block);
        fill();
        if (outcome.Ok())
            transfers_->WriteUnit();
    });
}

Outcome UnitJobs::WriteSettings(Page page, const QString& file) {
    return WriteSettingsWith(page, [&] {
        prompts_->answer = [&file](const FileChoice&) { return file; };
        settingsFiles_->LoadSettingsFile();
    });
}

Outcome UnitJobs::WriteFactorySettings(Page page) {
    return WriteSettingsWith(page, [&] { core_->ApplyFactorySettings(); });
}

FileJobResult UnitJobs::CreateBackup(OperatingMode mode, const QString& moduleAddress,
                                     const QString& objectNumber) {
    FileJobResult result;
    result.outcome = Record([&](const Outcome& outcome) {
        if (!Connect(outcome) || !EnterPage(Page::Backup, outcome))
            return;
        backup_->ChooseAction(BackupAction::Create);
        backup_->ChooseBackupMode(mode);
        BackupState& backup = core_->state.backup;
        backup.moduleAddress = moduleAddress;
        if (!backup_->CheckModuleAddress(mode, moduleAddress)) {
            core_->Fail(Failure::File);
            return;
        }
        backup.objectNumber = objectNumber;
        transfers_->ReadUnit();
        if (!outcome.Ok())
            return;
        prompts_->answer = [&result](const FileChoice& choice) {
            result.file = AcceptedSuggestion(choice);
            return result.file;
        };
        backup_->SaveBackupFile();
    });
    return result;
}

Outcome UnitJobs::RestoreBackup(const QString& file) {
    return Record([&](const Outcome& outcome) {
        if (!Connect(outcome) || !EnterPage(Page::Backup, outcome))
            return;
        backup_->ChooseAction(BackupAction::Restore);
        prompts_->answer = [&file](const FileChoice&) { return file; };
        backup_->LoadBackupFile();
        if (outcome.Ok())
            transfers_->WriteUnit();
    });
}

// Asks whether the file just read goes to the unit: as the window offers a
// newer file of the unit's family when that is what was asked for, else
// naming the versions, or saying that the operating mode changes.
bool UnitJobs::AskUpload(const QString& file, bool familyChange, bool newest) {
    const SessionState& state = core_->state;
    const QString name = QFileInfo(file).fileName();
    if (familyChange) {
        const int newType =
            state.firmware.chosen == OperatingMode::Mro ? msg::RelayModuleType : msg::ReceiverType;
        return core_->Ask({msg::ChangeFamilyQuestion,
                           FormatMessage(Msg(msg::ChangeFamilyQuestion),
                                         {name, Msg(newType), Msg(state.typeTextId)})});
    }
    if (newest)
        return core_->Ask(Message(msg::UpdateQuestion));
    return core_->Ask({msg::WriteFirmwareQuestion,
                       FormatMessage(Msg(msg::WriteFirmwareQuestion),
                                     {state.firmware.details.version, name, state.versionText})});
}

FirmwareResult UnitJobs::UpdateFirmware(const FirmwareRequest& request) {
    FirmwareResult result;
    result.outcome = Record([&](const Outcome& outcome) {
        if (!Connect(outcome))
            return;
        SessionState& state = core_->state;
        const OperatingMode named = FamilyNamed(request.file);
        if (request.family != OperatingMode::None && named != OperatingMode::None &&
            named != request.family) {
            // The window never lists a file of the other family for a mode.
            core_->SystemBox(Message(FirmwareWrongTypeId), MessageIcon::Error);
            core_->Status(FirmwareWrongTypeId);
            core_->Fail(Failure::File);
            return;
        }
        OperatingMode family = request.family != OperatingMode::None ? request.family : named;
        if (family == OperatingMode::None)
            family = ModeOfUnit(state.unit.DeviceMode);
        if (family == OperatingMode::None)
            family = OperatingMode::Rpu;
        // The family's mode checked as its button is: a family the unit does
        // not run says so and lists that family's files.
        firmware_->ChooseOperatingMode(family);
        const bool familyChange = FirmwareFamilyOf(family) != state.unit.DeviceMode;

        result.file = request.file;
        bool newest = false;
        if (result.file.isEmpty()) {
            if (state.firmware.files.isEmpty()) {
                core_->ReportError(msg::NoFirmwareFiles);
                core_->Fail(Failure::File);
                return;
            }
            result.file = state.firmware.files.last();
            const std::optional<qint32> version = NameVersion(result.file);
            if (!version) {
                core_->ErrorBox({FirmwareVersionErrorId,
                                 FormatMessage(Msg(FirmwareVersionErrorId), {result.file})});
                core_->Fail(Failure::File);
                return;
            }
            newest = *version > state.unit.DeviceVersion;
            if (!familyChange && !newest) {
                core_->Status(msg::NoNewFirmware);
                result.version = state.versionText;
                return;
            }
        }

        if (!firmware_->ReadFirmwareFile(result.file))
            return;
        state.firmware.detailsShown = true;
        if (!AskUpload(result.file, familyChange, newest)) {
            core_->Fail(Failure::Declined);
            return;
        }
        // The unit runs the new firmware then: it is identified anew.
        const FirmwareFlow::UpdateEnd end = firmware_->UpdateFromChosenFile([&] {
            connection_->Disconnect();
            connection_->Connect();
        });
        result.safetyCopies = firmware_->SafetyCopyFiles();
        if (end == FirmwareFlow::UpdateEnd::Done)
            result.version = state.versionText;
    });
    return result;
}

DescriptionResult UnitJobs::DescribeSettings(Page page) {
    DescriptionResult result;
    result.outcome = Record([&](const Outcome& outcome) {
        if (Connect(outcome) && EnterPage(page, outcome))
            result.description = service_->DescribeUnitSettings(MsgReadingParameters);
    });
    return result;
}

Outcome UnitJobs::SaveReport(OperatingMode mode, const QString& file, const QString& site,
                             const QString& engineer, const ReportWriter& write) {
    return Record([&](const Outcome& outcome) {
        if (!Connect(outcome))
            return;
        // The pages of mode, or of every mode the firmware serves; firmware
        // that serves one mode only names it without being asked.
        const std::vector<ModePages> modes = Summarise().modes;
        if (mode == OperatingMode::None && modes.size() == 1)
            mode = modes.front().mode;
        bool served = false, backup = false, rele = false, rpu = false;
        for (const ModePages& offered : modes) {
            if (mode != OperatingMode::None && offered.mode != mode)
                continue;
            served = true;
            for (const Page page : offered.pages) {
                backup = backup || page == Page::Backup;
                rele = rele || page == Page::ReleSettings;
                rpu = rpu || page == Page::RpuSettings;
            }
        }
        if (!served || !(backup || rele || rpu)) {
            // Other firmware would serve the mode, or have the pages.
            core_->SystemBox(Message(msg::ModeNeedsFirmware), MessageIcon::Information);
            core_->Fail(Failure::Unit);
            return;
        }
        SessionState& state = core_->state;
        firmware_->SetScansQuiet(true);
        firmware_->ChooseOperatingMode(mode);
        firmware_->SetScansQuiet(false);
        core_->ShowTabs(backup, rele, rpu);
        const std::vector<Page> pages = TabsShown(state.pages);
        // Read where the window reads: on one of the pages, the link opened for them.
        state.pages.active = pages.front();
        connection_->EnterActivePage();
        if (!outcome.Ok())
            return;
        prompts_->answer = [&file](const FileChoice&) { return file; };
        service_->SaveReport(write, site, engineer);
    });
}

} // namespace tunbox

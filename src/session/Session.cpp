/*
 * Implements the Session facade. It owns the core and each flow, built in an order where every
 * flow receives references to those made before it. Each user act runs one flow call inside
 * Record, which gives the act its own recorded outcome. A counter of running acts keeps FollowBus
 * out of any act, including one waiting on a box. Accessors reach the core's state directly, and
 * the field setters store what was typed and publish it without recording an act.
 */
#include "session/Session.h"

#include "app/MessageIds.h"
#include "session/BackupFlow.h"
#include "session/ConnectionFlow.h"
#include "session/FirmwareFlow.h"
#include "session/ServiceFlow.h"
#include "session/SettingsFileFlow.h"
#include "session/TransferFlow.h"

namespace tunbox {

// Members are built in declaration order, which matches this list. Transfers need the core,
// firmware needs transfers, and connection needs firmware and transfers, so reordering the members
// in the class would hand a flow an unbuilt reference. The core's change callback emits
// StateChanged.
Session::Session(const SessionServices& services, QObject* parent)
    : QObject(parent),
      core_(std::make_unique<SessionCore>(services, [this] { emit StateChanged(); })),
      transfers_(std::make_unique<TransferFlow>(*core_)),
      firmware_(std::make_unique<FirmwareFlow>(*core_, *transfers_)),
      connection_(std::make_unique<ConnectionFlow>(*core_, *firmware_, *transfers_)),
      settingsFiles_(std::make_unique<SettingsFileFlow>(*core_)),
      backup_(std::make_unique<BackupFlow>(*core_)),
      service_(std::make_unique<ServiceFlow>(*core_, *transfers_)) {}

Session::~Session() = default;

// The counter rises before the act and falls after it, so FollowBus declines while the act runs.
// The inner scope ends the recording before the counter drops and the outcome is returned.
template <typename Act> Outcome Session::Record(Act&& act) {
    Outcome outcome;
    ++operationsRunning_;
    {
        const SessionCore::Recording recording(*core_, outcome);
        act();
    }
    --operationsRunning_;
    return outcome;
}

const SessionState& Session::State() const {
    return core_->state;
}

ExchangeLog& Session::Log() {
    return core_->log;
}

WorkingImage& Session::Image() {
    return core_->image;
}

const WorkingImage& Session::Image() const {
    return core_->image;
}

SettingsPageModel& Session::PageModel(Page page) {
    return core_->PageModel(page);
}

const SettingsPageModel& Session::PageModel(Page page) const {
    // RpuSettings picks the RPU page model, and any other page the relay one.
    return page == Page::RpuSettings ? core_->rpuPage : core_->relePage;
}

const QString& Session::ProgramDir() const {
    return core_->programDir;
}

const QString& Session::DateTag() const {
    return core_->dateTag;
}

const QString& Session::NewFirmwareFile() const {
    return core_->newFirmwareFile;
}

unsigned Session::FirmwareSize() const {
    return core_->firmwareSize;
}

void Session::SetSaveFileFactory(SaveFileFactory factory) {
    core_->saveFile = std::move(factory);
}

void Session::Preset(const std::function<void(SessionState&)>& edit) {
    // The edit goes straight to the state, with no act recorded and no checks, before the state is
    // published.
    edit(core_->state);
    core_->Publish(true);
}

Outcome Session::ChooseWorkMode(bool demo) {
    return Record([&] { connection_->ChooseWorkMode(demo); });
}

Outcome Session::Connect() {
    return Record([&] { connection_->Connect(); });
}

Outcome Session::Disconnect() {
    return Record([&] { connection_->Disconnect(); });
}

Outcome Session::EnterPage(Page page) {
    return Record([&] {
        // The active page is set first because EnterActivePage works on whichever page is active.
        core_->state.pages.active = page;
        connection_->EnterActivePage();
    });
}

Outcome Session::ChooseOperatingMode(OperatingMode mode) {
    return Record([&] { firmware_->ChooseOperatingMode(mode); });
}

Outcome Session::ReadUnit() {
    return Record([&] { transfers_->ReadUnit(); });
}

Outcome Session::WriteUnit() {
    return Record([&] { transfers_->WriteUnit(); });
}

Outcome Session::ApplyFactorySettings() {
    return Record([&] { core_->ApplyFactorySettings(); });
}

Outcome Session::SaveFile() {
    return Record([&] {
        const Page page = core_->state.pages.active;
        // On a page that is neither the backup page nor a settings page, the act does nothing and
        // records no failure.
        if (page == Page::Backup)
            backup_->SaveBackupFile();
        else if (IsSettingsPage(page))
            settingsFiles_->SaveSettingsFile();
    });
}

Outcome Session::LoadFile() {
    return Record([&] {
        const Page page = core_->state.pages.active;
        if (page == Page::Backup)
            backup_->LoadBackupFile();
        else if (IsSettingsPage(page))
            settingsFiles_->LoadSettingsFile();
    });
}

Outcome Session::ChooseBackupAction(BackupAction action) {
    return Record([&] { backup_->ChooseAction(action); });
}

Outcome Session::ChooseBackupMode(OperatingMode mode) {
    return Record([&] { backup_->ChooseBackupMode(mode); });
}

Outcome Session::CheckModuleAddress(OperatingMode mode, const QString& text) {
    return Record([&] {
        // CheckModuleAddress only answers; its refusal is turned into Failure::File here.
        if (!backup_->CheckModuleAddress(mode, text))
            core_->Fail(Failure::File);
    });
}

void Session::SetObjectNumber(const QString& text) {
    // Typing is not an act: the text is stored and published without Record.
    core_->state.backup.objectNumber = text;
    core_->Publish();
}

void Session::SetModuleAddress(const QString& text) {
    core_->state.backup.moduleAddress = text;
    core_->Publish();
}

Outcome Session::ReadFirmwareFile(int index) {
    return Record([&] { firmware_->ReadListEntry(index); });
}

Outcome Session::UpdateFirmware() {
    return Record([&] {
        // The unit runs the new firmware now: identify it anew.
        firmware_->UpdateFromChosenFile([&] {
            connection_->Disconnect();
            connection_->Connect();
        });
    });
}

bool Session::Close() {
    // The pipes are never closed under a transfer.
    if (core_->runner.Running())
        return false;
    // Only a Yes to the exit question closes the unit's pipes; otherwise the program stays.
    if (!core_->Ask(Message(msg::ExitQuestion)))
        return false;
    core_->transport.CloseUnit();
    return true;
}

bool Session::WatchBus(std::function<void()> changed) {
    return core_->transport.WatchPresence(std::move(changed));
}

std::optional<Outcome> Session::FollowBus() {
    // Not in the middle of an operation (a box it shows lets the window's
    // timers run) nor of an exchange.
    if (operationsRunning_ > 0 || core_->runner.Running())
        return std::nullopt;
    return Record([&] { connection_->FollowBus(); });
}

void Session::ShowWelcome() {
    core_->state.pages.shown = false;
    // All three extra tabs are hidden along with the pages, so the welcome area is what shows.
    core_->ShowTabs(false, false, false);
    core_->Publish(true);
}

ComparisonResult Session::CompareWithUnit() {
    ComparisonResult result;
    // The comparison is stored from inside the act, so the outcome and the result come from the
    // same run; a failed or cancelled comparison leaves it empty.
    result.outcome = Record([&] { result.comparison = service_->CompareWithUnit(); });
    return result;
}

ComparisonResult Session::CompareWithFile() {
    ComparisonResult result;
    result.outcome = Record([&] { result.comparison = service_->CompareWithFile(); });
    return result;
}

ComparisonResult Session::CompareSettingsFiles(Page page) {
    ComparisonResult result;
    // The page is passed through unchecked; a page that is not a settings page yields no
    // comparison.
    result.outcome = Record([&] { result.comparison = service_->CompareSettingsFiles(page); });
    return result;
}

ComparisonResult Session::CompareBackupFiles() {
    ComparisonResult result;
    result.outcome = Record([&] { result.comparison = service_->CompareBackupFiles(); });
    return result;
}

Outcome Session::SaveComparison(const Comparison& comparison) {
    return Record([&] { service_->SaveComparison(comparison); });
}

Outcome Session::SaveReport(const ReportWriter& write) {
    return Record([&] { service_->SaveReport(write); });
}

Outcome Session::PrintReport(const ReportPrinter& print) {
    return Record([&] { service_->PrintReport(print); });
}

} // namespace tunbox

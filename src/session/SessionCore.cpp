/*
 * Implements the shared core of a session: it holds the SessionState the workflows edit, passes
 * that state to the front end through the published callback, and sends every status text, box,
 * question and file dialog through Prompts. Each prompt publishes first, so the front end sees the
 * state before the text. While a Recording guard is alive, texts and the first failure are also
 * copied into its Outcome, and guards nest by saving the previous target. Saving a file combines
 * the overwrite question, a timed write, a log entry and the status or error report.
 */
#include "session/SessionCore.h"

#include "app/MessageIds.h"
#include "app/MessageTable.h"
#include "files/BackupFileName.h"
#include "files/FileMessages.h"
#include "files/ProgramFolders.h"
#include "model/PageRules.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace tunbox {

Note Message(int id) {
    return {id, Msg(id)};
}

SessionCore::SessionCore(const SessionServices& services, std::function<void()> published)
    : transport(services.transport), runner(services.runner), programDir(services.programDir),
      dateTag(DateTag(services.today)), relePage(ReleRules()), rpuPage(RpuRules()),
      prompts_(services.prompts), published_(std::move(published)) {
    // Both pages ask the session for their context on each use, so mode rules see the current demo
    // flag, device mode and chosen mode rather than values from construction.
    for (SettingsPageModel* page : {&relePage, &rpuPage})
        page->SetContextSource([this] { return Context(); });
    CreateProgramFolders(programDir);
}

SettingsPageModel& SessionCore::PageModel(Page page) {
    // Every page other than RpuSettings, including Main and Backup, maps to the relay page;
    // callers check IsSettingsPage where that matters.
    return page == Page::RpuSettings ? rpuPage : relePage;
}

UnitContext SessionCore::Context() const {
    return UnitContext{Demo(), state.unit.DeviceMode, state.firmware.chosen};
}

void SessionCore::Publish(bool force) {
    // Skips the callback when the state equals the copy last shown; the first call always
    // publishes because everShown_ starts false.
    if (!force && everShown_ && state == shown_)
        return;
    shown_ = state;
    everShown_ = true;
    if (published_)
        published_();
}

void SessionCore::Record(Shown::Where where, const Note& note, MessageIcon icon) {
    // Outside any Recording guard outcome_ is null, so texts are only shown, not recorded.
    if (outcome_)
        outcome_->shown.push_back({where, note, icon});
}

void SessionCore::Status(int messageId) {
    Status(Message(messageId));
}

void SessionCore::Status(const Note& text) {
    Publish();
    Record(Shown::Where::Status, text);
    prompts_.ShowStatus(text);
}

void SessionCore::SetProgress(int percent) {
    prompts_.SetProgress(percent);
}

void SessionCore::SetBusy(bool on) {
    Publish();
    prompts_.SetBusy(on);
}

MessageAnswer SessionCore::ShowBox(const Box& box) {
    Publish();
    // A box with only an OK button is recorded as a box; any other button set is recorded as a
    // question.
    Record(box.buttons == MessageButtons::Ok ? Shown::Where::Box : Shown::Where::Question, box.text,
           box.icon);
    return prompts_.ShowBox(box);
}

void SessionCore::ErrorBox(const Note& text) {
    ShowBox({Message(msg::ErrorCaption), text, MessageIcon::Error, MessageButtons::Ok});
}

void SessionCore::SystemBox(const Note& text, MessageIcon icon) {
    ShowBox({Message(msg::SystemCaption), text, icon, MessageButtons::Ok});
}

void SessionCore::ReportError(int messageId) {
    Status(messageId);
    ErrorBox(Message(messageId));
}

void SessionCore::ReportNotice(int messageId) {
    Status(messageId);
    SystemBox(Message(messageId), MessageIcon::Information);
}

bool SessionCore::Ask(const Note& question) {
    return ShowBox({Message(msg::SystemCaption), question, MessageIcon::Question,
                    MessageButtons::YesNo}) == MessageAnswer::Yes;
}

QString SessionCore::ChooseFile(bool save, const FileDialogSetup& setup) {
    Publish();
    return prompts_.ChooseFile({save, setup, QDir(programDir).filePath(setup.subfolder)});
}

void SessionCore::LogFile(const QString& verb, const QString& path, const FileOutcome& outcome,
                          std::uint64_t bytes, const FileStopwatch& watch) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - watch.clock);
    log.AddFile(verb, path, outcome, bytes, elapsed.count(), watch.started);
}

std::uint64_t SessionCore::BytesOf(const QStringList& lines) {
    std::uint64_t bytes = 0;
    // Each line counts its UTF-8 bytes plus 2 for CR LF, so "ab" gives 4 and an empty list gives
    // 0.
    for (const QString& line : lines)
        bytes += static_cast<std::uint64_t>(line.toUtf8().size()) + 2;
    return bytes;
}

void SessionCore::Fail(Failure failure) {
    // Keeps the first failure of the recorded operation and ignores later ones; without a guard
    // nothing is kept.
    if (outcome_ && outcome_->failure == Failure::None)
        outcome_->failure = failure;
}

SessionCore::Recording::Recording(SessionCore& core, Outcome& outcome)
    : core_(core), outer_(core.outcome_) {
    core_.outcome_ = &outcome;
}

SessionCore::Recording::~Recording() {
    // The front end shows the whole state once more, whatever it did meanwhile.
    core_.Publish(true);
    core_.outcome_ = outer_;
}

void SessionCore::ResetToDisconnected() {
    state.unit.DeviceMode = DeviceModeNone;
    state.connection = Connection::NotConnected;
    state.backup.modeEnabled = false;
    state.backup.fieldsEnabled = false;
    ClearIdentity();
    state.pages.active = Page::Main;
    state.pages.shown = false;
}

void SessionCore::ClearIdentity() {
    state.typeTextId = 0;
    state.versionText.clear();
    state.firmware.details = {};
    BackupState& backup = state.backup;
    backup.fileName.clear();
    backup.confCode.clear();
    backup.mode = OperatingMode::None;
    backup.objectNumber.clear();
    backup.moduleAddress.clear();
    backup.moduleAddresses.clear();
}

void SessionCore::ShowTabs(bool backup, bool rele, bool rpu) {
    state.pages.backupTab = backup;
    state.pages.releTab = rele;
    state.pages.rpuTab = rpu;
}

void SessionCore::ApplyFactorySettings() {
    // On Main or Backup no defaults are applied, but the status text is still shown.
    if (IsSettingsPage(state.pages.active))
        PageModel(state.pages.active).ApplyFactoryDefaults();
    Status(msg::FactorySettingsSet);
}

bool SessionCore::SaveLines(const QString& path, const QStringList& lines, int savedId) {
    // A dangling link counts as a file too: writing would replace it.
    const QFileInfo target(path);
    // QFileInfo::exists follows links and reports false for a dangling one; isSymLink catches that
    // case. Declining the overwrite marks the operation as declined.
    if ((target.exists() || target.isSymLink()) && !Ask(Message(msg::OverwriteQuestion))) {
        Status(msg::SaveCancelled);
        Fail(Failure::Declined);
        return false;
    }
    const FileStopwatch watch;
    const FileOutcome outcome = WriteLines(path, lines, saveFile);
    // The write is logged with its outcome even when it failed, before any box is shown.
    LogFile(QStringLiteral("write"), path, outcome, BytesOf(lines), watch);
    if (!outcome.Ok()) {
        ErrorBox({FileWriteErrorId, SaveErrorText(Msg, ShownName(path), outcome)});
        Fail(Failure::File);
        return false;
    }
    Status(savedId);
    return true;
}

QString SessionCore::ShownName(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace tunbox

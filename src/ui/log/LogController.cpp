/*
 * Connects the session's ExchangeLog to the LogPanel and carries out the panel's commands. Each
 * addition arms a single-shot timer while the panel is visible, and the timeout appends only the
 * entries not yet shown. Which entries those are is tracked by comparing shown_ with the log's
 * running AddedCount. Clearing the log empties the text, and showing the panel refills it from the
 * recent entries. The buttons save, clear or change the log's detail. The last connected unit is
 * remembered for the header of a saved log.
 */
#include "ui/log/LogController.h"

#include "app/MessageIds.h"
#include "app/MessageTable.h"
#include "link/UsbPresenceWatcher.h"
#include "session/ExchangeLog.h"
#include "session/LogHeader.h"
#include "session/Session.h"
#include "ui/common/Dialogs.h"
#include "ui/log/LogPanel.h"

#include <QDateTime>
#include <QDir>
#include <QTextCursor>

#include <algorithm>

namespace tunbox {
namespace {

// The origin written into a saved log's header: the program name with its build version, and the
// libusb version text.
LogOrigin WindowOrigin() {
    return {QStringLiteral("tunbox-rpu-klt ") + QStringLiteral(TUNBOX_VERSION),
            QString::fromStdString(LibusbVersion())};
}

// The text of the last entries of log that fit in lines lines, oldest first.
QString RecentText(const ExchangeLog& log, int lines) {
    const auto& entries = log.Entries();
    QStringList texts;
    int counted = 0;
    for (auto entry = entries.rbegin(); entry != entries.rend() && counted < lines; ++entry) {
        texts.prepend(ExchangeLog::Format(*entry));
        counted += 1 + static_cast<int>(entry->detail.size());
    }
    return texts.join(QString());
}

} // namespace

LogController::LogController(Session& session, Dialogs& dialogs, LogPanel& panel,
                             QString programDir, ShowStatus status)
    : QObject(&panel), session_(session), dialogs_(dialogs), panel_(panel),
      programDir_(std::move(programDir)), status_(std::move(status)) {
    // Single-shot, so a burst of Added signals gives one refresh per BatchMs.
    batch_.setSingleShot(true);
    batch_.setInterval(BatchMs);
    connect(&batch_, &QTimer::timeout, this, &LogController::ShowNewEntries);

    ExchangeLog& log = session_.Log();
    connect(&log, &ExchangeLog::Added, this, &LogController::ScheduleBatch);
    connect(&log, &ExchangeLog::Cleared, this, [this] {
        panel_.LogText->clear();
        // Catching up to AddedCount keeps entries from before the clear from being counted as
        // fresh.
        shown_ = session_.Log().AddedCount();
    });
    connect(&panel_, &LogPanel::VisibilityChanged, this, [this](bool visible) {
        if (visible)
            ShowRecentEntries();
    });
    connect(panel_.LogSaveButton, &QPushButton::clicked, this, &LogController::LogSaveButtonClick);
    connect(panel_.LogClearButton, &QPushButton::clicked, this,
            &LogController::LogClearButtonClick);
    connect(panel_.LogDetailCheck, &QCheckBox::toggled, this, &LogController::LogDetailCheckClick);
    panel_.LogDetailCheck->setChecked(log.Detailed());
    connect(&session_, &Session::StateChanged, this, [this] {
        const SessionState& state = session_.State();
        // The unit is taken only while Connected, so lastUnit_ keeps the last unit after a
        // disconnect.
        if (state.connection == Connection::Connected)
            lastUnit_ = UnitDescription(state.unit);
    });
}

void LogController::ShowPanel() {
    panel_.show();
    panel_.raise();
    panel_.activateWindow();
}

void LogController::ScheduleBatch() {
    // While the panel is hidden nothing is scheduled and shown_ falls behind. The show event then
    // refills the panel from the recent entries.
    if (panel_.isVisible() && !batch_.isActive())
        batch_.start();
}

void LogController::ShowNewEntries() {
    const ExchangeLog& log = session_.Log();
    const auto& entries = log.Entries();
    // fresh is capped by what the log keeps. Example: AddedCount 1050 and shown_ 1000 with 2000
    // kept gives 50. AddedCount 5000 and shown_ 1000 gives min(4000, 2000) = 2000.
    const std::uint64_t fresh = std::min<std::uint64_t>(log.AddedCount() - shown_, entries.size());
    if (fresh == 0)
        return;
    if (fresh == entries.size() && log.AddedCount() - shown_ > entries.size()) {
        // More came than the log keeps: the panel starts over from what is kept.
        ShowRecentEntries();
        return;
    }
    QString text;
    // The last fresh entries are the newest ones, taken in order.
    for (auto entry = entries.end() - static_cast<std::ptrdiff_t>(fresh); entry != entries.end();
         ++entry)
        text += ExchangeLog::Format(*entry);
    text.chop(1); // the panel adds the line break between blocks itself
    panel_.LogText->appendPlainText(text);
    shown_ = log.AddedCount();
}

void LogController::ShowRecentEntries() {
    const ExchangeLog& log = session_.Log();
    QString text = RecentText(log, LogPanel::ShownLines);
    text.chop(1);
    panel_.LogText->setPlainText(text);
    panel_.LogText->moveCursor(QTextCursor::End);
    // Catching up here keeps a pending batch from appending the same entries again.
    shown_ = log.AddedCount();
}

void LogController::LogSaveButtonClick() {
    const QString folder = QDir(programDir_).filePath(QLatin1String(LogFolderName));
    // The folder is created beforehand so that the dialog can open in it.
    QDir().mkpath(folder);
    FileDialogRequest request;
    request.title = LogPanel::tr("Сохранить журнал обмена");
    request.filter = LogPanel::tr("Журнал обмена (*.log)|*.log|Все файлы (*.*)|*.*");
    request.defaultSuffix = QStringLiteral("log");
    request.initialFolder = folder;
    // The proposed name carries the current time, as tunbox-log-yyyyMMdd-HHmmss.log.
    request.fileName =
        QStringLiteral("tunbox-log-%1.log")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString path = dialogs_.GetSaveFileName(request);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    const FileOutcome saved =
        session_.Log().Save(path, LogHeader(WindowOrigin(), session_.State(), lastUnit_));
    // On failure the box shows the native path and the reason from Save, and no status text
    // follows.
    if (!saved.Ok()) {
        dialogs_.ShowMessage(Msg(msg::SystemCaption),
                             LogPanel::tr("Не удалось сохранить журнал в файл %1: %2")
                                 .arg(QDir::toNativeSeparators(path), saved.reason),
                             MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    status_(LogPanel::tr("Журнал обмена сохранён в файл %1").arg(QDir::toNativeSeparators(path)));
}

void LogController::LogClearButtonClick() {
    session_.Log().Clear();
}

void LogController::LogDetailCheckClick(bool detailed) {
    session_.Log().SetDetailed(detailed);
}

} // namespace tunbox

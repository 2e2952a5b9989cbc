#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace tunbox {

class Dialogs;
class LogPanel;
class Session;

// Shows the session's exchange log in the log panel and carries out the
// panel's commands. New entries reach the panel in batches, at most every
// BatchMs, and only while it is shown, so that logging never slows an
// exchange; a panel that opens shows the log's recent entries at once.
class LogController : public QObject {
    Q_OBJECT
  public:
    static constexpr int BatchMs = 100;
    // Saved logs are proposed in this subfolder of the program's folder.
    static constexpr char LogFolderName[] = "logs";

    using ShowStatus = std::function<void(const QString&)>;

    LogController(Session& session, Dialogs& dialogs, LogPanel& panel, QString programDir,
                  ShowStatus status);

    // Opens the panel, or brings it to the front when it is open already.
    void ShowPanel();

    // "Сохранить журнал…": asks for a file in "logs" and writes the log there
    // with the header support needs first (program, system, Qt and libusb
    // versions, the unit).
    void LogSaveButtonClick();
    // "Очистить": the log is emptied.
    void LogClearButtonClick();
    // The detail check box: every byte on the link from the next exchange on.
    void LogDetailCheckClick(bool detailed);

    // The entries added since the panel last showed them, appended to it.
    void ShowNewEntries();

  private:
    void ScheduleBatch();
    void ShowRecentEntries();

    Session& session_;
    Dialogs& dialogs_;
    LogPanel& panel_;
    QString programDir_;
    ShowStatus status_;
    QTimer batch_;
    // The log's AddedCount() up to which the panel shows its entries.
    std::uint64_t shown_ = 0;
    // The unit the session was last connected to, for a log saved after it left.
    QString lastUnit_;
};

} // namespace tunbox

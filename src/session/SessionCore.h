#pragma once

#include "files/LineFile.h"
#include "link/Transport.h"
#include "model/SettingsPageModel.h"
#include "model/WorkingImage.h"
#include "session/ExchangeLog.h"
#include "session/ExchangeRunner.h"
#include "session/Outcome.h"
#include "session/Prompts.h"
#include "session/SessionState.h"
#include "session/UnitExchanges.h"

#include <QDate>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>

namespace tunbox {

// What a session works with. Everything must outlive the session.
struct SessionServices {
    Transport& transport;
    ExchangeRunner& runner;
    Prompts& prompts;
    // The folder the program's files live in ("conf", "reg", "base").
    QString programDir;
    // The day the program started: backup file names carry it.
    QDate today = QDate::currentDate();
};

// The session's state and services, shared by its workflows. The workflows
// change `state` freely; the front end is shown the state before every text
// or question reaches it, before every exchange and when an operation ends
// (Publish), so it never sees a state an operation is halfway through.
class SessionCore {
  public:
    SessionCore(const SessionServices& services, std::function<void()> published);

    SessionState state;

    Transport& transport;
    ExchangeRunner& runner;
    const QString programDir;
    // "_" + ddmmyy of the start day + "_", a part of backup file names.
    const QString dateTag;
    // The update candidate the last firmware scan offered (a file name in "base").
    QString newFirmwareFile;
    // Bytes of the firmware file last read: what an upload sends of the image.
    unsigned firmwareSize = 0;
    // How file saves write; the program's plain QSaveFile when empty.
    SaveFileFactory saveFile;

    // What the session did, for support.
    ExchangeLog log;
    // Every exchange with the unit, logged.
    UnitExchanges unit{*this};

    // The working image of the last file or transfer operation.
    WorkingImage image;
    // The settings of the two output settings pages.
    SettingsPageModel relePage;
    SettingsPageModel rpuPage;
    SettingsPageModel& PageModel(Page page);

    bool Demo() const { return state.connection == Connection::Demo; }
    // What the settings pages' mode rules read of the session.
    UnitContext Context() const;

    // Shows the state to the front end when it changed since it was last shown,
    // or in any case when forced (an operation ends).
    void Publish(bool force = false);

    // Runs one exchange with the unit (or a long piece of file work), the
    // state shown first. The workflows run the unit's exchanges through `unit`,
    // which logs them.
    template <typename Exchange> auto Run(Exchange&& exchange) {
        Publish();
        return runner.Run(std::forward<Exchange>(exchange));
    }

    // Texts and questions, the state shown first. Where a message goes both to
    // the status line and to a box, the status line is set first.
    void Status(int messageId);
    void Status(const Note& text);
    void SetProgress(int percent);
    void SetBusy(bool on);
    // A box with caption 10001 "Ошибка!" and the error icon.
    void ErrorBox(const Note& text);
    // A box with caption 10013 "Системное сообщение" and the given icon.
    void SystemBox(const Note& text, MessageIcon icon);
    MessageAnswer ShowBox(const Box& box);
    // Message id on the status line, then in an error box.
    void ReportError(int messageId);
    // Message id on the status line, then in a box of caption 10013 with the
    // information icon.
    void ReportNotice(int messageId);
    // A question of caption 10013 with the question icon; true for Yes.
    bool Ask(const Note& question);
    // A file dialog opened in its subfolder of the program's folder; the chosen
    // path, or empty when declined.
    QString ChooseFile(bool save, const FileDialogSetup& setup);

    // When a file operation started, for its log entry.
    struct FileStopwatch {
        QDateTime started = QDateTime::currentDateTime();
        std::chrono::steady_clock::time_point clock = std::chrono::steady_clock::now();
    };
    // Enters a file operation ("read", "write", "delete") in the log.
    void LogFile(const QString& verb, const QString& path, const FileOutcome& outcome,
                 std::uint64_t bytes, const FileStopwatch& watch);
    // The bytes a file of lines takes (each ended by CR LF).
    static std::uint64_t BytesOf(const QStringList& lines);

    // Marks the operation running now as failed (the first failure counts).
    void Fail(Failure failure);
    // Records the texts and the failure of the operations run inside into
    // outcome, until the returned guard ends.
    class Recording;

    // Back to the not-connected state: Connect offered, the page area hidden on
    // the main page, the identity and the backup record emptied.
    void ResetToDisconnected();
    // Empties the identity, firmware-file and backup labels and fields.
    void ClearIdentity();
    void ShowTabs(bool backup, bool rele, bool rpu);
    // The factory settings into the active settings page (none on another
    // page), then 10014 on the status line.
    void ApplyFactorySettings();

    // Writes lines to path, asking 10042 first when a file of that name exists.
    // Then the status line shows savedId, or 10068 when the user kept the
    // existing file; a failed write shows an error box naming the file and the
    // system's reason. Returns whether it was saved.
    bool SaveLines(const QString& path, const QStringList& lines, int savedId);
    // How the boxes name the file at path.
    static QString ShownName(const QString& path);

  private:
    void Record(Shown::Where where, const Note& note, MessageIcon icon = {});

    Prompts& prompts_;
    std::function<void()> published_;
    SessionState shown_;
    bool everShown_ = false;
    Outcome* outcome_ = nullptr;
};

class SessionCore::Recording {
  public:
    Recording(SessionCore& core, Outcome& outcome);
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

  private:
    SessionCore& core_;
    Outcome* outer_;
};

// The catalogue text of id as a Note.
Note Message(int id);

} // namespace tunbox

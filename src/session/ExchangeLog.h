#pragma once

#include "files/FileOutcome.h"
#include "session/Prompts.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <memory>

class QFile;

namespace tunbox {

// One operation of the session on the unit or on a file.
struct LogEntry {
    QDateTime time; // local time the operation started
    // What was done, named as the trace tool names its exchanges:
    // "open-unit", "open-link main", "close-link", "read-blocks 7 0",
    // "write-blocks 1 7", "upload 74"; for files "file-read PATH",
    // "file-write PATH", "file-delete PATH".
    QString operation;
    int result = 0; // the operation's result code, 0 for success
    Note message;   // the message the result is shown with; none for success
    std::int64_t durationUs = 0;
    std::uint64_t bytesOut = 0; // written to the unit or a file
    std::uint64_t bytesIn = 0;  // read from the unit or a file
    // In the detail level: every event on the link as the trace tool prints
    // it ("W 55", "WP <hex>", "R 55", "RP <hex>", "PAUSE 10", "FW", "FR").
    QStringList detail;
};

// The record of what the session did, for support: the last Bound entries
// in memory (the oldest go first), and when asked also in a file that grows
// with every entry. Firmware images and registration memory contents appear
// only in the detail level, which the user switches on.
class ExchangeLog : public QObject {
    Q_OBJECT
  public:
    static constexpr std::size_t Bound = 10000;

    explicit ExchangeLog(QObject* parent = nullptr);
    ~ExchangeLog() override;

    bool Detailed() const { return detailed_; }
    void SetDetailed(bool detailed) { detailed_ = detailed; }

    void Add(LogEntry entry);
    // A file operation, with the system's reason as its message when it failed.
    void AddFile(const QString& verb, const QString& path, const FileOutcome& outcome,
                 std::uint64_t bytes, std::int64_t durationUs, const QDateTime& started);
    void Clear();
    const std::deque<LogEntry>& Entries() const { return entries_; }
    // How many entries were ever added; a reader that remembers it finds the
    // entries added since at the end of Entries().
    std::uint64_t AddedCount() const { return added_; }

    // Appends header's lines and a blank line, then every entry added from now
    // on as it comes, to the file at path (created when missing); false when
    // it cannot be opened for appending.
    bool MirrorTo(const QString& path, const QStringList& header);

    // The log as text: the header's lines, then each entry.
    QString Text(const QStringList& header) const;
    // Writes Text(header) to path, replacing it whole or leaving it as it was.
    FileOutcome Save(const QString& path, const QStringList& header) const;

    // One entry as text: a line with the time to the millisecond, the
    // operation, the result, its message, the duration and the bytes moved,
    // then its detail lines, indented.
    static QString Format(const LogEntry& entry);

  signals:
    // Entries were added (the window shows them; several may come at once).
    void Added();
    void Cleared();

  private:
    std::deque<LogEntry> entries_;
    std::uint64_t added_ = 0;
    bool detailed_ = false;
    std::unique_ptr<QFile> mirror_;
};

} // namespace tunbox

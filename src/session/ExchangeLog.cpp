/*
 * Keeps the session's log: a deque bounded to Bound entries, an optional mirror file appended per
 * entry, the text form of entries and saving the whole log. Add writes the mirror first, then
 * stores the entry, drops the oldest beyond Bound and emits Added. added_ counts every entry ever
 * added, including dropped ones.
 */
#include "session/ExchangeLog.h"

#include "files/LineFile.h"

#include <QFile>
#include <QTextStream>

namespace tunbox {
namespace {

// The header's lines and the blank line that parts them from the entries.
QString HeaderText(const QStringList& header) {
    QString text;
    for (const QString& line : header)
        text += line + u'\n';
    return text + u'\n';
}

} // namespace

ExchangeLog::ExchangeLog(QObject* parent) : QObject(parent) {}

ExchangeLog::~ExchangeLog() = default;

void ExchangeLog::Add(LogEntry entry) {
    // Each entry is flushed at once, so the file stays current as entries arrive.
    if (mirror_) {
        mirror_->write(Format(entry).toUtf8());
        mirror_->flush();
    }
    entries_.push_back(std::move(entry));
    // Example: after 10001 adds, the deque holds 10000 entries and AddedCount is 10001.
    ++added_;
    while (entries_.size() > Bound)
        entries_.pop_front();
    emit Added();
}

void ExchangeLog::AddFile(const QString& verb, const QString& path, const FileOutcome& outcome,
                          std::uint64_t bytes, std::int64_t durationUs, const QDateTime& started) {
    LogEntry entry;
    entry.time = started;
    entry.operation = QStringLiteral("file-%1 %2").arg(verb, path);
    entry.result = static_cast<int>(outcome.status);
    entry.message = {0, outcome.reason};
    entry.durationUs = durationUs;
    (verb == QLatin1String("read") ? entry.bytesIn : entry.bytesOut) = outcome.Ok() ? bytes : 0;
    Add(std::move(entry));
}

// Clearing leaves added_ and the mirror file as they were.
void ExchangeLog::Clear() {
    entries_.clear();
    emit Cleared();
}

bool ExchangeLog::MirrorTo(const QString& path, const QStringList& header) {
    auto file = std::make_unique<QFile>(path);
    // Append keeps the file's earlier content. If the file cannot be opened, the previous mirror
    // stays in use.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    file->write(HeaderText(header).toUtf8());
    file->flush();
    mirror_ = std::move(file);
    return true;
}

QString ExchangeLog::Format(const LogEntry& entry) {
    // The duration turns from microseconds into milliseconds with three decimals: 1500 becomes
    // "1.500".
    QString text =
        QStringLiteral("%1  %2  result %3  %4 ms  out %5  in %6")
            .arg(entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), entry.operation)
            .arg(entry.result)
            .arg(static_cast<double>(entry.durationUs) / 1000.0, 0, 'f', 3)
            .arg(entry.bytesOut)
            .arg(entry.bytesIn);
    if (!entry.message.text.isEmpty()) {
        text += QStringLiteral("  ");
        // A message id of 0 prints the text without a bracketed id.
        if (entry.message.id != 0)
            text += QStringLiteral("[%1] ").arg(entry.message.id);
        text += entry.message.text;
    }
    text += u'\n';
    for (const QString& line : entry.detail)
        text += QStringLiteral("    ") + line + u'\n';
    return text;
}

QString ExchangeLog::Text(const QStringList& header) const {
    QString text = HeaderText(header);
    for (const LogEntry& entry : entries_)
        text += Format(entry);
    return text;
}

FileOutcome ExchangeLog::Save(const QString& path, const QStringList& header) const {
    // One line per text line: the writer ends each with CR LF.
    QStringList lines = Text(header).split(u'\n');
    // Text ends with a newline, so the split yields a final empty string. It is dropped so the
    // file gains no extra blank line.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return WriteLines(path, lines);
}

} // namespace tunbox

/*
 * Turns a finished command into output and an exit code. PrintedMessages picks which of the
 * outcome's texts to print, and KindOf labels each one. PrintReport then writes them either as
 * text lines split between out and err, or as one compact JSON object on out. ExitCodeOf maps a
 * Failure to the exit codes in Report.h. PrintError and PrintUsageError cover failures that happen
 * before any Report exists.
 */
#include "cli/Report.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tunbox::cli {
namespace {

// The place a text was shown comes before its icon, so a status or question-place text never
// reports its box icon; an Information icon, or any value past the switch, gives "information".
QString KindOf(const Shown& shown) {
    if (shown.where == Shown::Where::Status)
        return QStringLiteral("status");
    if (shown.where == Shown::Where::Question)
        return QStringLiteral("question");
    switch (shown.icon) {
    case MessageIcon::Error:
        return QStringLiteral("error");
    case MessageIcon::Warning:
        return QStringLiteral("warning");
    case MessageIcon::Question:
        return QStringLiteral("question");
    case MessageIcon::Information:
        break;
    }
    return QStringLiteral("information");
}

// Compares with KindOf's label, so both a question-place text and a box with the Question icon
// count as questions.
bool IsQuestion(const PrintedMessage& message) {
    return message.kind == QLatin1String("question");
}

// One compact object followed by a newline, so each printed report is a single line of JSON.
void PrintJson(std::FILE* out, const QJsonObject& object) {
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).constData(), out);
    std::fputc('\n', out);
}

} // namespace

// A Failure value that no case covers falls through to a unit failure (1).
int ExitCodeOf(Failure failure) {
    switch (failure) {
    case Failure::None:
        return ExitDone;
    case Failure::Unit:
        return ExitUnitFailed;
    case Failure::File:
        return ExitFileRefused;
    case Failure::NoUnit:
        return ExitNoUnit;
    case Failure::Declined:
        return ExitDeclined;
    }
    return ExitUnitFailed;
}

// The report's own code wins: a diff whose sources differ sets exitCode 1 and exits 1 even though
// its failure None alone would give 0.
int ExitCodeOf(const Report& report) {
    return report.exitCode.value_or(ExitCodeOf(report.outcome.failure));
}

// Example: Status S1, Box B, Status S2 prints B and then S2; S1 is dropped because something
// follows it.
std::vector<PrintedMessage> PrintedMessages(const Outcome& outcome) {
    const std::vector<Shown>& shown = outcome.shown;
    std::vector<PrintedMessage> printed;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // A status text stays on the status line only when nothing follows it.
        if (shown[i].where == Shown::Where::Status && i + 1 < shown.size())
            continue;
        // Only neighbours collapse, and only by text: A, A, B, A prints A, B, A, and a repeat with
        // another id keeps the first one's id.
        if (!printed.empty() && printed.back().note.text == shown[i].note.text)
            continue;
        printed.push_back({shown[i].note, KindOf(shown[i])});
    }
    return printed;
}

void PrintLine(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

// JSON starts from the command's data, so a data member named "ok", "command", "exitCode" or
// "messages" is replaced by the value inserted here.
void PrintReport(const Report& report, bool json, std::FILE* out, std::FILE* err) {
    const std::vector<PrintedMessage> messages = PrintedMessages(report.outcome);
    const bool ok = report.outcome.Ok();
    if (json) {
        QJsonObject object = report.data;
        object.insert(QStringLiteral("ok"), ok);
        object.insert(QStringLiteral("command"), report.command);
        object.insert(QStringLiteral("exitCode"), ExitCodeOf(report));
        QJsonArray list;
        for (const PrintedMessage& message : messages)
            list.append(QJsonObject{{QStringLiteral("id"), message.note.id},
                                    {QStringLiteral("text"), message.note.text},
                                    {QStringLiteral("kind"), message.kind}});
        object.insert(QStringLiteral("messages"), list);
        PrintJson(out, object);
        return;
    }
    // In text, a failed command sends its messages and kept files to err and prints none of its
    // lines.
    for (const PrintedMessage& message : messages)
        if (!IsQuestion(message))
            PrintLine(ok ? out : err, message.note.text);
    for (const QString& file : report.keptFiles)
        PrintLine(ok ? out : err, file);
    if (ok)
        for (const QString& line : report.lines)
            PrintLine(out, line);
}

// Same JSON shape as PrintReport, with an empty command and no messages, plus an "error" member
// that reports never carry.
void PrintError(const QString& error, int exitCode, bool json, std::FILE* out, std::FILE* err) {
    if (json) {
        PrintJson(out, QJsonObject{{QStringLiteral("ok"), false},
                                   {QStringLiteral("command"), QString()},
                                   {QStringLiteral("exitCode"), exitCode},
                                   {QStringLiteral("messages"), QJsonArray()},
                                   {QStringLiteral("error"), error}});
        return;
    }
    PrintLine(err, QStringLiteral("tunbox-rpu-klt-cli: ") + error);
}

// The hint is text only; in JSON the usage error is recognised by exitCode ExitUsage (2).
void PrintUsageError(const QString& error, bool json, std::FILE* out, std::FILE* err) {
    PrintError(error, ExitUsage, json, out, err);
    if (!json)
        PrintLine(err, QStringLiteral("Try 'tunbox-rpu-klt-cli --help' for more information."));
}

} // namespace tunbox::cli

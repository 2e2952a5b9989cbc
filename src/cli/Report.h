#pragma once

#include "session/Outcome.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>
#include <vector>

namespace tunbox::cli {

// Exit codes: what became of a command.
inline constexpr int ExitDone = 0;
inline constexpr int ExitUnitFailed = 1; // the unit failed or refused an exchange
inline constexpr int ExitUsage = 2;
inline constexpr int ExitFileRefused = 3; // a file refused, or not read or written
inline constexpr int ExitNoUnit = 4;      // no unit, or more than one, on the bus
inline constexpr int ExitDeclined = 5;    // a question was answered No
// The diff commands, as diff does: 1 when the sources differ. A unit that
// fails there exits with ExitDiffUnitFailed instead of 1.
inline constexpr int ExitDifferent = 1;
inline constexpr int ExitDiffUnitFailed = 6;

int ExitCodeOf(Failure failure);

// A text of an outcome as the command prints it.
struct PrintedMessage {
    Note note;
    // "status" for the status line, else the box's icon: "error", "warning",
    // "question" or "information".
    QString kind;
};

// The texts an outcome prints, in the order shown: every box, and the last
// text shown when it is a status text (the status texts before it the window
// shows only in passing); a text equal to the one before it is printed once.
std::vector<PrintedMessage> PrintedMessages(const Outcome& outcome);

// What a command did: its outcome, and its data as JSON members and as text
// lines.
struct Report {
    QString command; // "settings write"
    Outcome outcome;
    QJsonObject data;
    QStringList lines; // printed after the messages when the command succeeded
    // The exit code when not the outcome's (the diff commands).
    std::optional<int> exitCode;
    // Files the command left behind whatever became of it (the safety copy of
    // a firmware update), printed after the messages, on err when it failed.
    QStringList keptFiles;
};

// The exit code of a command: its own when it has one, else its outcome's.
int ExitCodeOf(const Report& report);

// Prints report: as text, its messages (questions aside: they were asked)
// one per line on out, or on err when the command failed, then the files it
// kept and its lines; as
// JSON, one object on out with "ok", "command", "exitCode", "messages" (each
// with "id", "text" and "kind") and the data.
void PrintReport(const Report& report, bool json, std::FILE* out, std::FILE* err);

// A usage error: the reason and a hint on err, or as JSON on out.
void PrintUsageError(const QString& error, bool json, std::FILE* out, std::FILE* err);
// An error before the command ran that ends it with exitCode: the reason on
// err, or as JSON on out.
void PrintError(const QString& error, int exitCode, bool json, std::FILE* out, std::FILE* err);

// A line of text on stream, UTF-8, newline-terminated.
void PrintLine(std::FILE* stream, const QString& text);

} // namespace tunbox::cli

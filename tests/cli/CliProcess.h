#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace tunbox::test {

// What one run of tunbox-rpu-klt-cli left: its exit code and its output.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;

    QStringList OutLines() const;
    QStringList ErrLines() const;
    // stdout as the one JSON object --json prints; fails the test otherwise.
    QJsonObject Json() const;
    // The ids of the JSON result's messages, in order.
    std::vector<int> MessageIds() const;
};

// Runs the built tunbox-rpu-klt-cli (as a user does, its stdin, stdout and
// stderr pipes, not terminals) in workDir with arguments and input on stdin;
// TUNBOX_SIMULATED_UNIT and TUNBOX_USB_IDS of the test's environment are left
// out, variables ("NAME=value") are added.
CliRun RunCli(const QStringList& arguments, const QString& workDir, const QByteArray& input = {},
              const QString& program = QString(), const QStringList& variables = {});

// The same on a terminal: stdin, stdout and stderr all on one pseudo-terminal
// of 80 columns; input is typed in once the program has started. Everything
// the terminal showed is in out.
CliRun RunCliOnTerminal(const QStringList& arguments, const QString& workDir,
                        const QByteArray& input = {});

// The built executable.
QString CliPath();

} // namespace tunbox::test

/*
 * Starts the built command-line program as a child process for tests and gathers what it left in a
 * CliRun: exit code, stdout and stderr. RunCli runs it over QProcess pipes with the test's
 * environment, minus two variables and plus caller-given NAME=value pairs. RunCliOnTerminal forks
 * it onto a pseudo-terminal and collects everything the terminal showed until the child has gone.
 * The CliRun accessors split that output into lines or parse it as the one-line JSON object, and
 * they record gtest failures when stdout is not that object.
 */
#include "CliProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace tunbox::test {
namespace {

// A trailing newline leaves one empty piece, which is dropped, so "a\nb\n" gives two lines and
// empty text gives an empty list.
QStringList Lines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The child sees these two variables only when a test puts them back through RunCli's variables,
// which are inserted after this removal.
QProcessEnvironment CleanEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("TUNBOX_SIMULATED_UNIT"));
    environment.remove(QStringLiteral("TUNBOX_USB_IDS"));
    return environment;
}

} // namespace

QString CliPath() {
    return QStringLiteral(TUNBOX_CLI_PATH);
}

QStringList CliRun::OutLines() const {
    return Lines(out);
}

QStringList CliRun::ErrLines() const {
    return Lines(err);
}

QJsonObject CliRun::Json() const {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(out.toUtf8(), &error);
    // These are EXPECTs, not ASSERTs, so a bad output fails the test but the caller still gets an
    // object, empty when parsing failed.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
    EXPECT_TRUE(document.isObject()) << out.toStdString();
    EXPECT_EQ(OutLines().size(), 1) << "one JSON object on one line";
    return document.object();
}

std::vector<int> CliRun::MessageIds() const {
    std::vector<int> ids;
    // A missing "messages" key gives no ids; a message without "id" contributes 0.
    for (const QJsonValue& message : Json().value(QStringLiteral("messages")).toArray())
        ids.push_back(message.toObject().value(QStringLiteral("id")).toInt());
    return ids;
}

CliRun RunCli(const QStringList& arguments, const QString& workDir, const QByteArray& input,
              const QString& program, const QStringList& variables) {
    QProcess process;
    process.setProgram(program.isEmpty() ? CliPath() : program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workDir);
    QProcessEnvironment environment = CleanEnvironment();
    for (const QString& variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0),
                           variable.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(environment);
    process.start();
    CliRun run;
    if (!process.waitForStarted()) {
        ADD_FAILURE() << "cannot start " << CliPath().toStdString();
        return run;
    }
    // Closing the write channel after the whole input gives the program end of file on stdin
    // instead of leaving it waiting.
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(' ').toStdString();
    // A crash is recorded as -1 so it can never pass for exit code 0.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

CliRun RunCliOnTerminal(const QStringList& arguments, const QString& workDir,
                        const QByteArray& input) {
    std::vector<QByteArray> owned{CliPath().toLocal8Bit()};
    for (const QString& argument : arguments)
        owned.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : owned)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Converted before the fork so the child only has to call chdir, execv and _exit.
    const QByteArray folder = workDir.toLocal8Bit();

    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
    CliRun run;
    if (child < 0) {
        ADD_FAILURE() << "forkpty failed";
        return run;
    }
    // Child side: if chdir or execv fails it exits with 127, which the parent reports as the exit
    // code.
    if (child == 0) {
        unsetenv("TUNBOX_SIMULATED_UNIT");
        unsetenv("TUNBOX_USB_IDS");
        if (chdir(folder.constData()) == 0)
            execv(argv[0], argv.data());
        _exit(127);
    }
    // The input is written once, right after the fork, and waits in the terminal's input queue
    // until the program reads it.
    if (!input.isEmpty() && write(terminal, input.constData(), input.size()) < 0)
        ADD_FAILURE() << "cannot type into the terminal";
    QByteArray shown;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(terminal, buffer, sizeof buffer);
        if (got > 0) {
            shown.append(buffer, got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        break; // EIO once the child has gone
    }
    int status = 0;
    // The child is reaped only after the terminal has been drained. err stays empty because all
    // three streams share the terminal.
    waitpid(child, &status, 0);
    close(terminal);
    // Death by a signal is recorded as -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = QString::fromUtf8(shown);
    return run;
}

} // namespace tunbox::test

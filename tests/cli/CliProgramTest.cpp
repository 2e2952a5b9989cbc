// tunbox-rpu-klt-cli as a program: help and version, what it links, where it
// finds its data and language, its progress and questions on a terminal, and
// a batch of jobs in the README's style.
#include "CliProcess.h"
#include "CliProcessFixture.h"
#include "CliTestSupport.h"

#include "app/BuiltInMessages.h"
#include "app/MessageIds.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tunbox::test {
namespace {

// The same module and object name the same backup file, so a second run of this command finds it
// already there and asks whether to overwrite it.
const QStringList BackupCreate{QStringLiteral("backup"),   QStringLiteral("create"),
                               QStringLiteral("--mode"),   QStringLiteral("rpu"),
                               QStringLiteral("--module"), QStringLiteral("2"),
                               QStringLiteral("--object"), QStringLiteral("7")};

TEST_F(CliProcessFixture, HelpDescribesTheProgramAndEachCommand) {
    const CliRun help = RunCli({QStringLiteral("--help")}, Work());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: tunbox-rpu-klt-cli [OPTIONS] COMMAND")));
    // Each command must start an indented line of the help, so a name that only shows up inside
    // another command's text does not pass.
    for (const char* command :
         {"identify", "wait", "settings read", "settings write", "settings defaults",
          "backup create", "backup restore", "backup list", "firmware list", "firmware update"})
        EXPECT_TRUE(help.out.contains(QLatin1String("\n  ") + QLatin1String(command))) << command;
    EXPECT_TRUE(help.out.contains(QStringLiteral("Exit codes:")));

    // Asking for help on a command and giving that command --help must print exactly the same
    // text.
    const CliRun asked = RunCli(
        {QStringLiteral("help"), QStringLiteral("settings"), QStringLiteral("write")}, Work());
    const CliRun option = RunCli(
        {QStringLiteral("settings"), QStringLiteral("write"), QStringLiteral("--help")}, Work());
    EXPECT_EQ(asked.exitCode, 0);
    EXPECT_EQ(asked.out, option.out);
    EXPECT_TRUE(asked.out.startsWith(
        QStringLiteral("Usage: tunbox-rpu-klt-cli [OPTIONS] settings write --page rtr|rpu FILE")));

    // A group's first word alone lists its commands.
    const CliRun group = RunCli({QStringLiteral("help"), QStringLiteral("settings")}, Work());
    const CliRun groupOption =
        RunCli({QStringLiteral("settings"), QStringLiteral("--help")}, Work());
    EXPECT_EQ(group.exitCode, 0) << group.err.toStdString();
    EXPECT_EQ(group.out, groupOption.out);
    for (const char* command : {"settings read", "settings write", "settings defaults"})
        EXPECT_TRUE(group.out.contains(QLatin1String("\n  ") + QLatin1String(command))) << command;
    // Help for one group must not list any other group's commands.
    EXPECT_FALSE(group.out.contains(QStringLiteral("backup")));

    const CliRun version = RunCli({QStringLiteral("--version")}, Work());
    EXPECT_EQ(version.exitCode, 0);
    // The whole output must be this one line, ending with a newline.
    EXPECT_EQ(version.out, QStringLiteral("tunbox-rpu-klt-cli " TUNBOX_VERSION "\n"));
}

// The libraries a binary names as needed.
QStringList NeededLibraries(const QString& binary) {
    // If readelf cannot be run, waitForFinished fails the check here, and the list comes back
    // empty, which the caller's ASSERT then stops on.
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), binary});
    EXPECT_TRUE(readelf.waitForFinished());
    const QString dynamic = QString::fromUtf8(readelf.readAllStandardOutput());
    QStringList needed;
    // Each (NEEDED) entry in the dynamic section is captured from between its brackets, so a line
    // ending in "[libQt6Core.so.6]" adds libQt6Core.so.6.
    for (const QRegularExpressionMatch& match :
         QRegularExpression(QStringLiteral("\\(NEEDED\\).*\\[(.*)\\]")).globalMatch(dynamic))
        needed << match.captured(1);
    return needed;
}

// The program starts with QtCore alone; Qt Gui comes with the report's
// renderer beside it, which still needs nothing of a display or of widgets.
TEST_F(CliProcessFixture, LinksQtCoreOnlyAndItsReportRendererNoDisplay) {
    const QStringList program = NeededLibraries(CliPath());
    ASSERT_FALSE(program.isEmpty());
    EXPECT_TRUE(program.contains(QStringLiteral("libQt6Core.so.6")));
    for (const QString& library : program)
        EXPECT_FALSE(library.contains(QStringLiteral("Gui")) ||
                     library.contains(QStringLiteral("Widgets")))
            << library.toStdString();

    // The renderer is looked for beside the program's executable, under the name
    // tunbox-report-pdf.so.
    const QStringList renderer = NeededLibraries(
        QFileInfo(CliPath()).dir().filePath(QStringLiteral("tunbox-report-pdf.so")));
    EXPECT_TRUE(renderer.contains(QStringLiteral("libQt6Gui.so.6")))
        << renderer.join(u' ').toStdString();
    for (const QString& library : renderer)
        EXPECT_FALSE(library.contains(QStringLiteral("Widgets")) ||
                     library.contains(QStringLiteral("X11")) ||
                     library.contains(QStringLiteral("GL")))
            << library.toStdString();
}

// A program without its renderer says so for a report and works for the rest.
TEST_F(CliProcessFixture, AReportWithoutItsRendererFailsClearly) {
    // The executable is copied into a folder of its own, so its renderer library is not beside it.
    const QString program = dir.filePath(QStringLiteral("alone"));
    QDir().mkpath(program);
    const QString copy = QDir(program).filePath(QStringLiteral("tunbox-rpu-klt-cli"));
    ASSERT_TRUE(QFile::copy(CliPath(), copy));
    const QStringList common{QStringLiteral("--data-dir"), Data(), QStringLiteral("--simulate"),
                             QStringLiteral("104")};

    // Passing the copy's path as the last argument runs the copy rather than the built program.
    const CliRun report =
        RunCli(common + QStringList{QStringLiteral("report"), QStringLiteral("--out"),
                                    QStringLiteral("r.pdf")},
               Work(), {}, copy);
    EXPECT_EQ(report.exitCode, 3);
    EXPECT_TRUE(report.err.contains(QStringLiteral("report renderer"))) << report.err.toStdString();
    // A failed report must not leave a partly written output file behind.
    EXPECT_FALSE(QFileInfo::exists(Work(QStringLiteral("r.pdf"))));

    // Only the report needs the renderer, so identify still succeeds with the same options.
    EXPECT_EQ(RunCli(common + QStringList{QStringLiteral("identify")}, Work(), {}, copy).exitCode,
              0);
}

// Without --data-dir the program keeps its files where the window does:
// beside the executables when that folder may be written, with the
// language of the window's settings file there.
TEST_F(CliProcessFixture, FindsTheWindowsDataFolderAndLanguage) {
    const QString program = dir.filePath(QStringLiteral("program"));
    QDir().mkpath(program);
    const QString copy = QDir(program).filePath(QStringLiteral("tunbox-rpu-klt-cli"));
    ASSERT_TRUE(QFile::copy(CliPath(), copy));
    // The English language module and a settings file naming EN go beside the copy, which gets no
    // --data-dir.
    ASSERT_TRUE(
        QFile::copy(QFileInfo(CliPath()).dir().filePath(QStringLiteral("tunbox-rpu-klt.EN")),
                    QDir(program).filePath(QStringLiteral("tunbox-rpu-klt.EN"))));
    WriteBytes(QDir(program).filePath(QStringLiteral("tunbox-rpu-klt.INI")),
               "[Language]\r\nDefault=EN\r\n");
    const QStringList identify{QStringLiteral("--simulate"), QStringLiteral("104"),
                               QStringLiteral("identify")};

    const CliRun english = RunCli(identify, Work(), {}, copy);
    EXPECT_EQ(english.exitCode, 0) << english.err.toStdString();
    EXPECT_EQ(english.OutLines().value(0), QStringLiteral("Connected to the unit"));
    // With no --data-dir, these folders must have been made beside the copy itself.
    for (const char* folder : {"conf", "reg", "base"})
        EXPECT_TRUE(QFileInfo(QDir(program).filePath(QLatin1String(folder))).isDir()) << folder;

    // --lang RU wins over the settings file and gives the built-in text for the same message.
    const CliRun russian = RunCli(
        QStringList{QStringLiteral("--lang"), QStringLiteral("RU")} + identify, Work(), {}, copy);
    EXPECT_EQ(russian.OutLines().value(0), BuiltInMessage(msg::Connected));

    // A settings file naming a language without a module leaves the built-in texts.
    WriteBytes(QDir(program).filePath(QStringLiteral("tunbox-rpu-klt.INI")),
               "[Language]\r\nDefault=XX\r\n");
    const CliRun fallback = RunCli(identify, Work(), {}, copy);
    EXPECT_EQ(fallback.exitCode, 0);
    EXPECT_EQ(fallback.OutLines().value(0), BuiltInMessage(msg::Connected));
}

TEST_F(CliProcessFixture, DataFolderGivenHasTheSettingsFile) {
    // The settings file in the given data folder chooses the language, so English is printed.
    WriteBytes(Data(QStringLiteral("tunbox-rpu-klt.INI")), "[Language]\r\nDefault=EN\r\n");
    const CliRun run = Run({QStringLiteral("identify")});
    EXPECT_EQ(run.OutLines().value(0), QStringLiteral("Connected to the unit"));
}

TEST_F(CliProcessFixture, TakesTheSimulatedUnitFromTheEnvironmentToo) {
    const QStringList identify{QStringLiteral("--data-dir"), Data(), QStringLiteral("identify")};
    const QStringList relayModule{QStringLiteral("TUNBOX_SIMULATED_UNIT=21")};
    // With no --simulate, the unit comes from TUNBOX_SIMULATED_UNIT: 21 reports version 2_1.
    const CliRun fromEnvironment = RunCli(identify, Work(), {}, QString(), relayModule);
    EXPECT_EQ(fromEnvironment.exitCode, 0) << fromEnvironment.err.toStdString();
    EXPECT_TRUE(fromEnvironment.OutLines().contains(QStringLiteral("version: 2_1")));

    // The option wins over the environment: --simulate 103 reports 10_3 even though the variable
    // still says 21.
    const CliRun option =
        RunCli(QStringList{QStringLiteral("--simulate"), QStringLiteral("103")} + identify, Work(),
               {}, QString(), relayModule);
    EXPECT_TRUE(option.OutLines().contains(QStringLiteral("version: 10_3")));
}

// --- on a terminal ----------------------------------------------------------

TEST_F(CliProcessFixture, ShowsProgressOnATerminalUnlessQuiet) {
    WriteBytes(Work(QStringLiteral("site.cfg")), SettingsFileText(ChangedSettings()));
    const QStringList common{QStringLiteral("--data-dir"), Data(), QStringLiteral("--simulate"),
                             QStringLiteral("104")};
    const QStringList write{QStringLiteral("settings"), QStringLiteral("write"),
                            QStringLiteral("--page"), QStringLiteral("rtr"),
                            QStringLiteral("site.cfg")};

    // Progress is only drawn when output goes to a terminal; a full bar reads 100%.
    const CliRun shown = RunCliOnTerminal(common + write, Work());
    EXPECT_EQ(shown.exitCode, 0) << shown.out.toStdString();
    EXPECT_TRUE(shown.out.contains(QStringLiteral("[####################] 100% ")))
        << shown.out.toStdString();
    // A carriage return followed by the erase-line escape clears the bar before the next text is
    // printed.
    EXPECT_TRUE(shown.out.contains(QStringLiteral("\r\x1b[K")));
    // The line is taken away before the result is printed.
    EXPECT_TRUE(shown.out.endsWith(BuiltInMessage(msg::SettingsWritten) + QStringLiteral("\r\n")));

    const CliRun quiet =
        RunCliOnTerminal(common + QStringList{QStringLiteral("--quiet")} + write, Work());
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_FALSE(quiet.out.contains(QLatin1Char('#')));
    EXPECT_EQ(quiet.out, BuiltInMessage(msg::SettingsWritten) + QStringLiteral("\r\n"));
}

TEST_F(CliProcessFixture, AsksOnATerminal) {
    const QStringList common{QStringLiteral("--data-dir"), Data(), QStringLiteral("--simulate"),
                             QStringLiteral("104"), QStringLiteral("--quiet")};
    ASSERT_EQ(Run(BackupCreate).exitCode, 0);
    // The first file in reg is the backup made just above; changing its contents shows whether a
    // later run overwrote it.
    const QString backup = QDir(Data(QStringLiteral("reg"))).entryList(QDir::Files).value(0);
    const QString path = Data(QStringLiteral("reg/") + backup);
    WriteBytes(path, "old\r\n");

    // Answering n to the overwrite question gives exit code 5 and leaves the old contents in
    // place.
    const CliRun no = RunCliOnTerminal(common + BackupCreate, Work(), "n\n");
    EXPECT_EQ(no.exitCode, 5);
    EXPECT_TRUE(
        no.out.contains(BuiltInMessage(msg::OverwriteQuestion) + QStringLiteral(" [y/N] ")));
    EXPECT_EQ(ReadBytes(path), QByteArray("old\r\n"));

    // The Cyrillic answer counts as agreement: the command succeeds and replaces the file.
    const CliRun yes = RunCliOnTerminal(common + BackupCreate, Work(), "да\n");
    EXPECT_EQ(yes.exitCode, 0) << yes.out.toStdString();
    EXPECT_NE(ReadBytes(path), QByteArray("old\r\n"));
}

// --- a batch ----------------------------------------------------------------

// As the README's batch: wait for the unit, back it up, write the site's
// settings; reading them back gives the file again.
TEST_F(CliProcessFixture, BatchBacksUpWritesAndReadsBackTheSettings) {
    // The site file starts from a valid changed image, so what is read back can be compared byte
    // for byte.
    std::vector<quint32> site = ChangedSettings();
    for (int i = 45; i < SettingsImageLength; ++i)
        site[i] = 0; // a file of the rtr page holds its bytes alone
    WriteBytes(Work(QStringLiteral("site.cfg")), SettingsFileText(site));

    // wait must succeed within 5 seconds before the batch touches the unit.
    EXPECT_EQ(
        Run({QStringLiteral("wait"), QStringLiteral("--timeout"), QStringLiteral("5")}).exitCode,
        0);
    const CliRun backup =
        Run({QStringLiteral("backup"), QStringLiteral("create"), QStringLiteral("--mode"),
             QStringLiteral("rtr"), QStringLiteral("--module"), QStringLiteral("17"),
             QStringLiteral("--object"), QStringLiteral("site-1")});
    ASSERT_EQ(backup.exitCode, 0) << backup.err.toStdString();
    // The backup's path is printed as the last line of output, and that file must exist.
    EXPECT_TRUE(QFileInfo::exists(backup.OutLines().last()));
    ASSERT_EQ(Run({QStringLiteral("settings"), QStringLiteral("write"), QStringLiteral("--page"),
                   QStringLiteral("rtr"), QStringLiteral("site.cfg")})
                  .exitCode,
              0);
    ASSERT_EQ(Run({QStringLiteral("settings"), QStringLiteral("read"), QStringLiteral("--page"),
                   QStringLiteral("rtr"), QStringLiteral("back.cfg")})
                  .exitCode,
              0);
    // Reading the page back must give exactly the bytes of the file that was written.
    EXPECT_EQ(ReadBytes(Work(QStringLiteral("back.cfg"))),
              ReadBytes(Work(QStringLiteral("site.cfg"))));
}

} // namespace
} // namespace tunbox::test

#include "cli/CliProgram.h"

#include "app/BuiltInMessages.h"
#include "app/LanguageLocale.h"
#include "app/LanguageModule.h"
#include "app/MessageTable.h"
#include "app/MessageTableLoader.h"
#include "app/ProgramPaths.h"
#include "app/SettingsFile.h"
#include "cli/CommandLine.h"
#include "cli/CommandRunner.h"
#include "cli/HelpText.h"
#include "cli/Report.h"
#include "cli/ReportRenderer.h"
#include "cli/TerminalPrompts.h"
#include "link/TransportFactory.h"
#include "link/UnitPause.h"
#include "link/UsbPresenceWatcher.h"
#include "model/FactoryDefaults.h"
#include "model/MessageText.h"
#include "model/ProcessEnd.h"
#include "session/ExchangeRunner.h"
#include "session/LogHeader.h"
#include "session/UnitJobs.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace tunbox::cli {
namespace {

// The window's executable, whose name the settings file and the language
// modules beside it carry.
constexpr char WindowExecutable[] = "tunbox-rpu-klt";

// The window's paths: its executable beside this one, its data folder (the
// shared folder, or the user's data folder when that one may not be
// written), unless the command line names the data folder.
ProgramPaths WindowPaths(const CommandLine& line) {
    ProgramPaths paths = ProgramPaths::FromApplication();
    paths.executable = QDir(paths.Folder()).filePath(QLatin1String(WindowExecutable));
    if (line.dataDir)
        paths.dataFolder = QDir(*line.dataDir).absolutePath();
    return paths;
}

// Fills the message catalogue in the language of code: the built-in texts for
// "RU", else the texts of that language's module, whose translator also gives
// the settings pages' captions the descriptions use. False when the module
// does not load. Nothing is recorded as the user's language choice.
bool UseLanguage(const QString& code) {
    const QString builtIn = QString::fromLatin1(BuiltInLanguage);
    // Lives as long as the program: the application reads its translator.
    static std::unique_ptr<LanguageModule> module;
    if (module)
        QCoreApplication::removeTranslator(&module->Translator());
    module.reset();
    if (!code.isEmpty() && code != builtIn) {
        module = LanguageModule::LoadForExtension(Program(), code);
        if (!module)
            return false;
    }
    if (module) {
        FillMessageTable(Messages(), [](int id) { return module->Message(id); });
        QCoreApplication::installTranslator(&module->Translator());
    } else {
        FillMessageTable(Messages(), &BuiltInMessage);
    }
    if (const std::optional<QLocale> locale = LocaleForExtension(module ? code : builtIn))
        QLocale::setDefault(*locale);
    return true;
}

// The simulated unit's request, from --simulate or else the environment.
QByteArray SimulatedUnitRequestOf(const CommandLine& line) {
    if (line.simulate)
        return line.simulate->toUtf8();
    return qgetenv("TUNBOX_SIMULATED_UNIT");
}

std::unique_ptr<Transport> CreateUnitTransport(const CommandLine& line) {
    const QByteArray simulated = SimulatedUnitRequestOf(line);
    const auto& defaults = FactoryDefaults();
    const std::vector<std::uint8_t> settings(defaults.begin(), defaults.end());
    const bool simulate = line.simulate || qEnvironmentVariableIsSet("TUNBOX_SIMULATED_UNIT");
    return CreateTransport(simulate ? simulated.constData() : nullptr,
                           std::getenv("TUNBOX_USB_IDS"), std::cerr, settings);
}

// Starts the exchange log of the run in the file --log names, its header
// telling support what ran: false when the file cannot be opened.
bool StartLogFile(const CommandLine& line, ExchangeLog& log) {
    log.SetDetailed(line.trace);
    if (!line.logFile)
        return true;
    QStringList header = LogHeader({VersionText(), QString::fromStdString(LibusbVersion())});
    header << QStringLiteral("Command: ") + QCoreApplication::arguments().join(QLatin1Char(' '));
    return log.MirrorTo(*line.logFile, header);
}

int Run(const CommandLine& line) {
    const ProgramPaths paths = WindowPaths(line);
    SetProgramPaths(paths);
    if (!line.dataDir)
        PrepareDataFolder(paths);

    const QString code = line.language ? line.language->toUpper() : SettingsFile::ReadLanguage();
    if (!UseLanguage(code)) {
        if (line.language) {
            PrintUsageError(QStringLiteral("no language module for '%1'").arg(*line.language),
                            line.json, stdout, stderr);
            return ExitUsage;
        }
        // As the window: a module that does not load leaves the built-in texts.
        UseLanguage(QString::fromLatin1(BuiltInLanguage));
    }

    const QString programDir = paths.DataFolder();
    if (!NeedsUnit(line)) {
        const Report report = RunWithoutUnit(line, programDir);
        PrintReport(report, line.json, stdout, stderr);
        return ExitCodeOf(report);
    }

    // A script that asked for a simulated unit must not run on another one:
    // every part of the request has to be understood.
    if (line.simulate || qEnvironmentVariableIsSet("TUNBOX_SIMULATED_UNIT")) {
        const QString source =
            line.simulate ? QStringLiteral("--simulate") : QStringLiteral("TUNBOX_SIMULATED_UNIT");
        const SimulatedUnitReading reading =
            ReadSimulatedUnit(SimulatedUnitRequestOf(line).toStdString());
        if (!reading.problems.empty()) {
            QStringList problems;
            for (const std::string& problem : reading.problems)
                problems << QString::fromStdString(problem);
            PrintUsageError(source + QStringLiteral(": ") + problems.join(QStringLiteral("; ")),
                            line.json, stdout, stderr);
            return ExitUsage;
        }
    }
    const std::unique_ptr<Transport> transport = CreateUnitTransport(line);

    TerminalPrompts::Behaviour behaviour;
    behaviour.yes = line.yes;
    behaviour.noSafetyCopy = line.noSafetyCopy;
    behaviour.progress = !line.quiet && IsTerminal(stderr);
    behaviour.askOnTerminal = IsTerminal(stdin);
    behaviour.tellDeclined = !line.json;
    TerminalPrompts prompts(behaviour, stderr, stdin);
    BlockingExchangeRunner runner(
        *transport,
        ExchangeRunner::Display{[&prompts](int percent) { prompts.SetProgress(percent); },
                                [&prompts](int id, int percent) {
                                    prompts.ShowExchangeStatus(FormatMessage(Msg(id), {percent}));
                                }},
        WaitUnitPause);
    UnitJobs jobs(SessionServices{*transport, runner, prompts, programDir});
    if (!StartLogFile(line, jobs.Log())) {
        PrintError(QStringLiteral("cannot open the log file '%1'").arg(*line.logFile),
                   ExitFileRefused, line.json, stdout, stderr);
        return ExitFileRefused;
    }

    const Report report = RunCommand(jobs, line, programDir);
    prompts.ClearProgress();
    // Leaving the program closes the pipes, as the window's exit does.
    transport->CloseUnit();
    PrintReport(report, line.json, stdout, stderr);
    return ExitCodeOf(report);
}

// The arguments as the program was given them (before the application
// object exists to decode them).
QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The application object: the report renders its PDF through Qt Gui, which
// its module brings, on the offscreen platform, so no display is needed; every
// other command needs QtCore only. A module that cannot be loaded is told as
// the report's failure (rendererError).
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv, QString* rendererError) {
    const ParsedCommandLine parsed = ParseCommandLine(ArgumentsOf(argc, argv));
    if (parsed.line && parsed.line->action == CommandLine::Action::Run &&
        parsed.line->command == Command::Report && LoadReportRenderer(rendererError))
        return MakeReportApplication(argc, argv);
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int RunCommandLine(int argc, char** argv) {
    QString rendererError;
    const std::unique_ptr<QCoreApplication> application =
        MakeApplication(argc, argv, &rendererError);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.line) {
        PrintUsageError(parsed.error, parsed.json, stdout, stderr);
        return ExitUsage;
    }
    const CommandLine& line = *parsed.line;
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs((line.helpFor     ? CommandHelp(*line.helpFor)
                    : line.helpGroup ? GroupHelp(*line.helpGroup)
                                     : ProgramHelp())
                       .toUtf8()
                       .constData(),
                   stdout);
        return ExitDone;
    case CommandLine::Action::Version:
        PrintLine(stdout, VersionText());
        return ExitDone;
    case CommandLine::Action::Run:
        break;
    }
    if (!rendererError.isEmpty()) {
        PrintError(rendererError, ExitFileRefused, line.json, stdout, stderr);
        return ExitFileRefused;
    }
    return Run(line);
}

} // namespace tunbox::cli

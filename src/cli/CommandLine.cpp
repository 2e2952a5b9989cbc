/*
 * Turns the command-line tool's arguments into a CommandLine or an error text. ParseCommandLine
 * reads global options until the first word without a leading dash, treats that word as the
 * command (or help), matches the command's words against the Commands table with FindCommand, and
 * hands the rest to ReadCommandArguments, which checks them against the command's ArgumentSpec and
 * converts page, mode, family and time-out values. Every refusal is a returned text;
 * ParsedCommandLine then carries that text and whether --json had been seen, so the error can be
 * printed in the asked format.
 */
#include "cli/CommandLine.h"

#include <QHash>

#include <cmath>

namespace tunbox::cli {
namespace {

// How a command's option is written: "--name VALUE" or "--name=VALUE", or a
// flag "--name"; and whether the command needs it.
struct OptionSpec {
    // Compared with the text after the leading dashes, without the dashes.
    const char* name;
    // The defaults make a bare entry such as {"timeout"} an optional option that takes a value.
    bool takesValue = true;
    bool required = false;
};

// The options and how many FILE arguments (at least, at most) each command takes.
struct ArgumentSpec {
    std::vector<OptionSpec> options;
    // Bounds on the words left over after the options; maxFiles 0 means any FILE is refused.
    int minFiles = 0;
    int maxFiles = 0;
};

// Commands without options or files (identify, backup list) fall through to an empty spec, so any
// option or FILE they get is refused.
ArgumentSpec ArgumentsOf(Command command) {
    switch (command) {
    case Command::Wait:
        return {{{"timeout"}}, 0, 0};
    case Command::SettingsRead:
    case Command::SettingsWrite:
        return {{{"page", true, true}}, 1, 1};
    case Command::SettingsDefaults:
        return {{{"page", true, true}}, 0, 0};
    case Command::BackupCreate:
        return {{{"mode", true, true}, {"module", true, true}, {"object", true, true}}, 0, 0};
    case Command::BackupRestore:
        return {{}, 1, 1};
    case Command::FirmwareList:
        return {{{"family"}}, 0, 0};
    case Command::FirmwareUpdate:
        // --latest is a flag; the upper file bound of 1 lets the choice between FILE and --latest
        // be checked later.
        return {{{"family"}, {"latest", false}}, 0, 1};
    case Command::SettingsShow:
        return {{{"page", true, true}}, 1, 1};
    case Command::SettingsDiff:
        return {{{"page", true, true}}, 2, 2};
    case Command::BackupDiff:
        return {{}, 2, 2};
    case Command::Report:
        return {{{"out", true, true}, {"mode"}, {"site"}, {"engineer"}}, 0, 0};
    case Command::Identify:
    case Command::BackupList:
        break;
    }
    return {};
}

// Whether command takes the unit as one of its sources ("--unit").
bool TakesUnitSource(Command command) {
    // Only these two commands accept the UnitSource word in place of a FILE.
    return command == Command::SettingsShow || command == Command::SettingsDiff;
}

// One "--name" or "--name=value" argument taken apart.
struct Option {
    QString name;
    std::optional<QString> value;
};

// Drops the first two characters and splits at the first '=': "--page=rtr" gives page and rtr,
// "--site=a=b" gives site and a=b, "--latest" gives latest with no value.
Option SplitOption(const QString& argument) {
    const QString body = argument.mid(2);
    const qsizetype equals = body.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {body, std::nullopt};
    return {body.left(equals), body.mid(equals + 1)};
}

bool IsHelp(const QString& argument) {
    return argument == QLatin1String("-h") || argument == QLatin1String("--help");
}

// Reads the options and files of command from arguments[next...] into line;
// an error text when they do not fit it.
QString ReadCommandArguments(const QStringList& arguments, qsizetype next, CommandLine& line) {
    const CommandInfo& info = InfoOf(line.command);
    const QString commandName = QString::fromLatin1(info.name);
    const ArgumentSpec spec = ArgumentsOf(line.command);
    QStringList files;
    QHash<QString, QString> values;
    bool optionsEnd = false;
    for (qsizetype i = next; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // An argument counts as a file after "--", when it has no leading dash, when it is a lone
        // "-", or when it is UnitSource for a command that takes the unit; a second "--" after the
        // first is therefore a file.
        if (optionsEnd || !argument.startsWith(QLatin1Char('-')) ||
            argument == QLatin1String("-") ||
            (argument == QLatin1String(UnitSource) && TakesUnitSource(line.command))) {
            files.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        // Help anywhere after the command ends reading at once and turns the run into help for
        // that command, so later mistakes are not reported.
        if (IsHelp(argument)) {
            line.action = CommandLine::Action::Help;
            line.helpFor = line.command;
            return {};
        }
        const Option option = SplitOption(argument);
        const OptionSpec* found = nullptr;
        // The "--" test matters because SplitOption drops any two characters: "-xpage" would
        // otherwise match page.
        for (const OptionSpec& candidate : spec.options)
            if (option.name == QLatin1String(candidate.name) &&
                argument.startsWith(QLatin1String("--")))
                found = &candidate;
        if (!found)
            return QStringLiteral("'%1' has no option '%2'").arg(commandName, argument);
        // Flags are stored with an empty value; only their presence is read later.
        if (!found->takesValue) {
            if (option.value)
                return QStringLiteral("--%1 takes no value").arg(option.name);
            values.insert(option.name, QString());
            continue;
        }
        if (option.value) {
            values.insert(option.name, *option.value);
        } else if (i + 1 < arguments.size()) {
            values.insert(option.name, arguments[++i]);
        } else {
            return QStringLiteral("--%1 needs a value").arg(option.name);
        }
    }

    // Required options are checked after the whole list, so their order among the files does not
    // matter.
    for (const OptionSpec& option : spec.options)
        if (option.required && !values.contains(QLatin1String(option.name)))
            return QStringLiteral("'%1' needs --%2").arg(commandName, QLatin1String(option.name));
    if (files.size() < spec.minFiles || files.size() > spec.maxFiles) {
        // With maxFiles 0 the count can only fail by having files, so first() exists.
        if (spec.maxFiles == 0)
            return QStringLiteral("'%1' takes no FILE, but got '%2'")
                .arg(commandName, files.first());
        if (line.command == Command::SettingsShow)
            return QStringLiteral("'%1' takes one FILE or --unit").arg(commandName);
        if (spec.minFiles == 2)
            return QStringLiteral("'%1' takes two sources").arg(commandName);
        return QStringLiteral("'%1' takes one FILE").arg(commandName);
    }
    if (files.count(QLatin1String(UnitSource)) > 1)
        return QStringLiteral("'%1' takes --unit once").arg(commandName);
    // Two-source and unit-taking commands keep the list in sources; the others keep their single
    // FILE, if any, in file.
    if (spec.minFiles == 2 || TakesUnitSource(line.command))
        line.sources = files;
    else if (!files.isEmpty())
        line.file = files.first();

    if (values.contains(QStringLiteral("page"))) {
        const std::optional<Page> page = SettingsPageNamed(values.value(QStringLiteral("page")));
        if (!page)
            return QStringLiteral("--page takes rtr or rpu");
        line.page = *page;
    }

    // The report's PDF path travels in file; site and engineer are empty when missing, and an
    // unrecognised --mode is refused rather than left unset.
    if (line.command == Command::Report) {
        line.file = values.value(QStringLiteral("out"));
        line.site = values.value(QStringLiteral("site"));
        line.engineer = values.value(QStringLiteral("engineer"));
        if (values.contains(QStringLiteral("mode"))) {
            line.mode = OperatingModeFromName(values.value(QStringLiteral("mode")))
                            .value_or(OperatingMode::None);
            if (line.mode == OperatingMode::None)
                return QStringLiteral("--mode takes rpu, rtr or mro");
        }
    }

    if (line.command == Command::BackupCreate) {
        line.mode = OperatingModeFromName(values.value(QStringLiteral("mode")))
                        .value_or(OperatingMode::None);
        // --mode is required here by the spec; any name other than rpu or rtr, mro included, is
        // refused.
        if (line.mode != OperatingMode::Rpu && line.mode != OperatingMode::Rtr)
            return QStringLiteral("--mode takes rpu or rtr");
        line.moduleAddress = values.value(QStringLiteral("module"));
        line.objectNumber = values.value(QStringLiteral("object"));
    }

    if (values.contains(QStringLiteral("family"))) {
        line.family = OperatingModeFromName(values.value(QStringLiteral("family")))
                          .value_or(OperatingMode::None);
        // Only rpu and mro name firmware families.
        if (line.family != OperatingMode::Rpu && line.family != OperatingMode::Mro)
            return QStringLiteral("--family takes rpu or mro");
    }
    if (line.command == Command::FirmwareUpdate) {
        line.latest = values.contains(QStringLiteral("latest"));
        // Exactly one of FILE and --latest: both or neither give the same error.
        if (line.latest == !line.file.isEmpty())
            return QStringLiteral("'%1' takes either FILE or --latest").arg(commandName);
    }

    if (values.contains(QStringLiteral("timeout"))) {
        bool ok = false;
        const double seconds = values.value(QStringLiteral("timeout")).toDouble(&ok);
        // Refuses non-numbers, non-finite values, negatives and more than a million seconds, which
        // keeps the milliseconds within int: "2.5" becomes 2500.
        if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > 1e6)
            return QStringLiteral("--timeout takes a number of seconds");
        line.timeoutMs = static_cast<int>(std::lround(seconds * 1000));
    }
    return {};
}

// The command whose name starts arguments[at...]; the count of words it took.
std::optional<std::pair<Command, qsizetype>> FindCommand(const QStringList& arguments,
                                                         qsizetype at) {
    // The first table entry whose every word matches wins; near the end mid returns fewer words,
    // so a lone "settings" matches no two-word command.
    for (const CommandInfo& info : Commands()) {
        const QStringList words = QString::fromLatin1(info.name).split(QLatin1Char(' '));
        if (arguments.mid(at, words.size()) == words)
            return std::pair{info.command, words.size()};
    }
    return std::nullopt;
}

// Whether word begins commands of more than one word ("settings", "backup").
bool IsCommandGroup(const QString& word) {
    // True for the first word of any multi-word name, such as settings.
    for (const CommandInfo& info : Commands())
        if (QString::fromLatin1(info.name).startsWith(word + QLatin1Char(' ')))
            return true;
    return false;
}

QString UnknownCommand(const QStringList& arguments, qsizetype at) {
    // Quotes at most two words, the longest a command name has.
    return QStringLiteral("unknown command '%1'").arg(arguments.mid(at, 2).join(QLatin1Char(' ')));
}

} // namespace

const std::vector<CommandInfo>& Commands() {
    // Built once; the order sets which entry FindCommand tries first and which one InfoOf falls
    // back to.
    static const std::vector<CommandInfo> commands = {
        {Command::Identify, "identify", "",
         "open the unit and show its firmware, kind, modes, pages and the newest firmware file"},
        {Command::Wait, "wait", "[--timeout S]",
         "wait until exactly one unit is on the bus (exit 4 at the time-out)"},
        {Command::SettingsRead, "settings read", "--page rtr|rpu FILE",
         "read the output settings of a page from the unit into a settings file"},
        {Command::SettingsWrite, "settings write", "--page rtr|rpu FILE",
         "write a settings file to a page of the unit, keeping the other page"},
        {Command::SettingsDefaults, "settings defaults", "--page rtr|rpu",
         "write the factory settings of a page to the unit, keeping the other page"},
        {Command::SettingsShow, "settings show", "--page rtr|rpu FILE|--unit",
         "tell the output settings of a file or of the unit in words"},
        {Command::SettingsDiff, "settings diff", "--page rtr|rpu A B",
         "the differences of two settings sources, each a FILE or --unit (exit 1 when any)"},
        {Command::BackupCreate, "backup create", "--mode rpu|rtr --module N --object TEXT",
         "back up the registration memory into reg/ and print the file's path"},
        {Command::BackupRestore, "backup restore", "FILE",
         "write a backup file into the registration memory"},
        {Command::BackupList, "backup list", "", "list the backup files in reg/"},
        {Command::BackupDiff, "backup diff", "A B",
         "the differing bytes of two backup files (exit 1 when any)"},
        {Command::FirmwareList, "firmware list", "[--family rpu|mro]",
         "list the firmware files in base/, the newest marked"},
        {Command::FirmwareUpdate, "firmware update", "FILE | --latest [--family rpu|mro]",
         "upload a firmware file to the unit and connect again"},
        {Command::Report, "report",
         "--out FILE.pdf [--mode rpu|rtr|mro] [--site TEXT] [--engineer TEXT]",
         "write the unit's commissioning report as a PDF file"},
    };
    return commands;
}

const CommandInfo& InfoOf(Command command) {
    for (const CommandInfo& info : Commands())
        if (info.command == command)
            return info;
    // A command missing from the table yields the first entry rather than failing.
    return Commands().front();
}

// rtr selects ReleSettings and rpu RpuSettings; PageName gives the same words back, with backup
// and main for the other pages.
std::optional<Page> SettingsPageNamed(const QString& name) {
    if (name == QLatin1String("rtr"))
        return Page::ReleSettings;
    if (name == QLatin1String("rpu"))
        return Page::RpuSettings;
    return std::nullopt;
}

QString PageName(Page page) {
    switch (page) {
    case Page::ReleSettings:
        return QStringLiteral("rtr");
    case Page::RpuSettings:
        return QStringLiteral("rpu");
    case Page::Backup:
        return QStringLiteral("backup");
    case Page::Main:
        break;
    }
    return QStringLiteral("main");
}

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    ParsedCommandLine parsed;
    CommandLine line;
    qsizetype i = 0;
    // Records the --json seen so far, so a usage error after --json is printed as JSON while one
    // before it is not.
    auto fail = [&](const QString& error) {
        parsed.error = error;
        parsed.json = line.json;
        return parsed;
    };

    // Global options run only up to the first argument without a leading dash; a lone "-" is
    // therefore an unknown option here.
    for (; i < arguments.size() && arguments[i].startsWith(QLatin1Char('-')); ++i) {
        const QString& argument = arguments[i];
        // Help does not stop the loop: later options are still read and can still fail.
        if (IsHelp(argument)) {
            line.action = CommandLine::Action::Help;
            continue;
        }
        const Option option = SplitOption(argument);
        std::optional<QString>* target = nullptr;
        if (option.name == QLatin1String("simulate"))
            target = &line.simulate;
        else if (option.name == QLatin1String("lang"))
            target = &line.language;
        else if (option.name == QLatin1String("data-dir"))
            target = &line.dataDir;
        else if (option.name == QLatin1String("log"))
            target = &line.logFile;
        // A value option needs the two-dash form; otherwise the argument falls through and is
        // refused as unknown.
        if (target && argument.startsWith(QLatin1String("--"))) {
            if (option.value)
                *target = *option.value;
            else if (i + 1 < arguments.size())
                *target = arguments[++i];
            else
                return fail(QStringLiteral("%1 needs a value").arg(argument));
            continue;
        }
        bool* flag = nullptr;
        if (argument == QLatin1String("--json"))
            flag = &line.json;
        else if (argument == QLatin1String("--yes"))
            flag = &line.yes;
        else if (argument == QLatin1String("--no-safety-copy"))
            flag = &line.noSafetyCopy;
        else if (argument == QLatin1String("--quiet"))
            flag = &line.quiet;
        else if (argument == QLatin1String("--trace"))
            flag = &line.trace;
        if (flag) {
            *flag = true;
            continue;
        }
        // --version wins over an earlier --help, and a --help after it wins back, since each only
        // sets action.
        if (argument == QLatin1String("--version")) {
            line.action = CommandLine::Action::Version;
            continue;
        }
        return fail(QStringLiteral("unknown option '%1'").arg(argument));
    }

    const bool helpCommand = i < arguments.size() && arguments[i] == QLatin1String("help");
    if (helpCommand) {
        line.action = CommandLine::Action::Help;
        ++i;
    }
    // Help and version need no command; for help, one following command name (or a group as the
    // last word, as in "help settings") selects the text, anything else is an unknown command, and
    // words after a version request are ignored.
    if (line.action != CommandLine::Action::Run) {
        // "help COMMAND" and "--help COMMAND" describe that command.
        if (line.action == CommandLine::Action::Help && i < arguments.size()) {
            const auto found = FindCommand(arguments, i);
            if (found)
                line.helpFor = found->first;
            else if (i + 1 == arguments.size() && IsCommandGroup(arguments[i]))
                line.helpGroup = arguments[i];
            else
                return fail(UnknownCommand(arguments, i));
        }
        parsed.line = line;
        return parsed;
    }
    if (i >= arguments.size())
        return fail(QStringLiteral("no command given"));

    // Checked before the command is looked up, so it also refuses runs whose command is unknown.
    if (line.trace && !line.logFile)
        return fail(QStringLiteral("--trace needs --log FILE"));
    const auto found = FindCommand(arguments, i);
    // A group name alone or followed by help shows the group; "settings frob" instead reports the
    // unknown command 'settings frob'.
    if (!found && IsCommandGroup(arguments[i]) &&
        (i + 1 == arguments.size() || IsHelp(arguments[i + 1]))) {
        // "settings" or "settings --help": what the group's commands are.
        line.action = CommandLine::Action::Help;
        line.helpGroup = arguments[i];
        parsed.line = line;
        return parsed;
    }
    if (!found)
        return fail(UnknownCommand(arguments, i));
    line.command = found->first;
    // Command arguments start after all of the command's words.
    const QString error = ReadCommandArguments(arguments, i + found->second, line);
    if (!error.isEmpty())
        return fail(error);
    parsed.line = line;
    parsed.json = line.json;
    return parsed;
}

} // namespace tunbox::cli

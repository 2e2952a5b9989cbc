/*
 * Builds the help and version texts. ProgramHelp gives the options, every command in the order
 * Commands() returns them, and the exit codes. CommandHelp gives one command's usage line, its
 * summary and the longer text from DetailsOf. GroupHelp lists the commands whose words begin with
 * a given first word. Every usage line joins the name and synopsis with a space and then trims, so
 * a command with an empty synopsis ends with no stray space.
 */
#include "cli/HelpText.h"

namespace tunbox::cli {
namespace {

// Gives the long description of a command, in fixed English lines each ending in a newline. A
// value outside the switch gets an empty string, so CommandHelp then ends after the summary.
const char* DetailsOf(Command command) {
    switch (command) {
    case Command::Identify:
        return "Opens the unit, initialises the link as the main page does and prints\n"
               "the firmware version, its byte, the kind of unit with its text, each\n"
               "operating mode the firmware serves with the pages it offers (backup,\n"
               "rtr, rpu), and the newest firmware file of the unit's family in base/\n"
               "with whether it is newer than the unit's. No update is offered.\n";
    case Command::Wait:
        return "Looks at the USB bus about twice a second until exactly one unit is\n"
               "there, for batch scripts: \"plug in the next unit\". Without --timeout\n"
               "it waits as long as it takes; at the time-out it ends with exit code 4.\n";
    case Command::SettingsRead:
        return "Reads the unit's settings block and writes FILE as the window's\n"
               "\"Save\" does after a read on that page: rtr is the page of the\n"
               "repeater and relay-module modes, rpu that of the receiver in\n"
               "autonomous work. An existing FILE is overwritten only after a Yes.\n";
    case Command::SettingsWrite:
        return "Loads FILE with every check the window's \"Load\" makes, reads the\n"
               "unit's settings block, puts the file into that page and the unit's\n"
               "bytes into the other page (both through their pages, so both are\n"
               "checked) and writes the block. Nothing is written when a check fails.\n";
    case Command::SettingsDefaults:
        return "As \"settings write\" with the factory settings of the page.\n";
    case Command::BackupCreate:
        return "Reads the registration memory and saves it in reg/ under the name the\n"
               "backup page suggests: mode, module address (rpu 1..4, rtr 5..196),\n"
               "date, object number and configuration code. An existing file is\n"
               "overwritten only after a Yes. Prints the file's path.\n";
    case Command::BackupRestore:
        return "Loads a backup file with the window's checks and writes it into the\n"
               "registration memory. A FILE without a folder that is not in the\n"
               "current folder is taken from reg/.\n";
    case Command::BackupList:
        return "Lists the backup files in reg/ with the mode, module address, object\n"
               "number, configuration code and date their names give; a name that\n"
               "does not follow the pattern is listed with the reason.\n";
    case Command::FirmwareList:
        return "Lists the firmware files in base/ of one family (rpu: receiver and\n"
               "repeater firmware, mro: relay-module firmware; both without --family)\n"
               "in the window's order, with the version their names give, size and\n"
               "family; the newest, the one the window would offer, is marked.\n";
    case Command::FirmwareUpdate:
        return "Reads and checks a firmware file as the firmware page does, asks,\n"
               "uploads it with progress, connects again and prints the version the\n"
               "unit then reports. FILE is a name in base/ or a path; --latest takes\n"
               "the newest file of the family, and uploads nothing when it is not\n"
               "newer than the unit's firmware. The family is --family, else the one\n"
               "the file's name marks, else the unit's; another family than the\n"
               "unit's changes its operating mode, and the question says so.\n"
               "Before the upload the unit's registration memory and settings are\n"
               "saved in reg/auto/ and conf/auto/; when that copy fails, the upload\n"
               "goes on only with --no-safety-copy.\n";
    case Command::SettingsShow:
        return "Tells each output's settings in words as the page shows them: the\n"
               "working mode, the timings, inversion, partitions or information\n"
               "sources and the events it follows, as far as its mode leaves them\n"
               "meaningful. FILE is read with the window's checks (a FILE without a\n"
               "folder that is not here is taken from conf/) and told as demo work\n"
               "shows it; --unit reads the unit's settings block, nothing applied.\n";
    case Command::SettingsDiff:
        return "Compares two settings sources of a page, each a FILE or --unit, as\n"
               "the pages tell them: a row per differing setting (output, setting,\n"
               "A, B); a setting that the mode of an output leaves meaningless is\n"
               "no difference. Exit 0 when equal, 1 when different; a unit that\n"
               "fails exits 6. --json lists the differences.\n";
    case Command::BackupDiff:
        return "Compares two backup files byte by byte: the number of differing\n"
               "bytes, the configuration codes and the first differing positions.\n"
               "The program does not interpret the registration memory. Exit 0 when\n"
               "equal, 1 when different. FILEs without a folder may be in reg/.\n";
    case Command::Report:
        return "Reads the unit's settings and registration memory (nothing is\n"
               "written) and writes the commissioning report as a PDF: the program\n"
               "and its version, date and time, the unit's kind, version, operating\n"
               "mode and configuration code, each output's settings in words, and\n"
               "lines for the site, the engineer and a signature. --mode takes the\n"
               "pages of that operating mode; without it every settings page the\n"
               "firmware has. An existing FILE is overwritten only after a Yes.\n";
    }
    return "";
}

} // namespace

QString VersionText() {
    // TUNBOX_VERSION is pasted into QStringLiteral, so the build must define it as a string
    // literal.
    return QStringLiteral("tunbox-rpu-klt-cli ") + QStringLiteral(TUNBOX_VERSION);
}

QString ProgramHelp() {
    // The option lines are fixed text, so an option added to the parser must also be added here by
    // hand.
    QString text = QStringLiteral(
        "Usage: tunbox-rpu-klt-cli [OPTIONS] COMMAND [ARGS]\n"
        "\n"
        "Does the jobs of the Tunbox-RPU-KLT window on one radio receiver unit\n"
        "\"RPU Zoren-KL-T\" from a shell, for scripts and batches of units: the same\n"
        "exchanges, checks and messages, no questions unless asked.\n"
        "\n"
        "Options (before the command):\n"
        "  --simulate SPEC   talk to the simulated unit; SPEC as in TUNBOX_SIMULATED_UNIT\n"
        "  --lang CODE       language of the messages: a language module's code, RU the\n"
        "                    built-in texts (default: the settings file's language)\n"
        "  --data-dir DIR    the folder of conf/, reg/, base/ and the settings file\n"
        "  --json            print one JSON object on stdout as the result\n"
        "  --yes             answer Yes to the questions the window would ask, but\n"
        "                    not to uploading firmware without a safety copy\n"
        "  --no-safety-copy  upload firmware even when the copy of the unit's memory\n"
        "                    made first cannot be saved\n"
        "  --log FILE        append every exchange with the unit and every file read or\n"
        "                    written to FILE (the exchange log for support)\n"
        "  --trace           with --log: every byte and packet on the link in the log too\n"
        "  --quiet           no progress line on stderr\n"
        "  -h, --help        this help; \"help COMMAND\" or \"COMMAND --help\" for one\n"
        "  --version         print the version\n"
        "\n"
        "Commands:\n");
    // Each command takes two lines: usage indented by two spaces, and its summary indented by six.
    for (const CommandInfo& info : Commands()) {
        const QString usage =
            QString::fromLatin1(info.name) + QLatin1Char(' ') + QString::fromLatin1(info.synopsis);
        text += QStringLiteral("  ") + usage.trimmed() + QLatin1Char('\n');
        text += QStringLiteral("      ") + QString::fromLatin1(info.summary) + QLatin1Char('\n');
    }
    text += QStringLiteral(
        "\n"
        "Exit codes: 0 done; 1 the unit failed or refused an exchange; 2 usage error;\n"
        "3 a file was refused or could not be read or written; 4 no unit, or more than\n"
        "one unit, on the bus; 5 a question was answered No. The diff commands exit 1\n"
        "when the sources differ, as diff does, and 6 when the unit fails.\n");
    return text;
}

QString CommandHelp(Command command) {
    const CommandInfo& info = InfoOf(command);
    // For a command whose synopsis is empty, the usage ends in a space, and trimmed() removes it.
    const QString usage = QStringLiteral("Usage: tunbox-rpu-klt-cli [OPTIONS] ") +
                          QString::fromLatin1(info.name) + QLatin1Char(' ') +
                          QString::fromLatin1(info.synopsis);
    // A period is appended to the summary, and a blank line separates usage, summary and details.
    return usage.trimmed() + QStringLiteral("\n\n") + QString::fromLatin1(info.summary) +
           QStringLiteral(".\n\n") + QString::fromLatin1(DetailsOf(command));
}

QString GroupHelp(const QString& group) {
    // An unknown group still gives the heading and the closing hint, with no command lines between
    // them.
    QString text = QStringLiteral("Commands of \"%1\":\n").arg(group);
    for (const CommandInfo& info : Commands()) {
        const QString name = QString::fromLatin1(info.name);
        // The match is the group followed by a space. "settings" therefore matches "settings
        // write", but not a command named just "settings" and not a name like "settingsx".
        if (!name.startsWith(group + QLatin1Char(' ')))
            continue;
        const QString usage = name + QLatin1Char(' ') + QString::fromLatin1(info.synopsis);
        text += QStringLiteral("  ") + usage.trimmed() + QLatin1Char('\n');
        text += QStringLiteral("      ") + QString::fromLatin1(info.summary) + QLatin1Char('\n');
    }
    // The closing line shows how to ask for one command of the group, for example "help settings
    // COMMAND".
    text += QStringLiteral("\n\"help %1 COMMAND\" describes one of them.\n").arg(group);
    return text;
}

} // namespace tunbox::cli

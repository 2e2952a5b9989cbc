#pragma once

#include "model/OperatingMode.h"
#include "session/SessionState.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tunbox::cli {

// The commands of tunbox-rpu-klt-cli.
enum class Command {
    Identify,
    Wait,
    SettingsRead,
    SettingsWrite,
    SettingsDefaults,
    BackupCreate,
    BackupRestore,
    BackupList,
    FirmwareList,
    FirmwareUpdate,
    SettingsShow,
    SettingsDiff,
    BackupDiff,
    Report,
};

// One command as the user types it and as help describes it.
struct CommandInfo {
    Command command;
    const char* name;     // "settings write": the words that select it
    const char* synopsis; // its arguments, "--page rtr|rpu FILE"
    const char* summary;  // one line of what it does
};

// Every command, in the order help lists them.
const std::vector<CommandInfo>& Commands();
const CommandInfo& InfoOf(Command command);

// What the user asked for: the options before the command, the command and
// its arguments.
struct CommandLine {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    // Help: the command to describe; none for the whole program.
    std::optional<Command> helpFor;
    // Help: the first word of several commands ("settings") to list them.
    std::optional<QString> helpGroup;

    std::optional<QString> simulate; // --simulate SPEC
    std::optional<QString> language; // --lang CODE
    std::optional<QString> dataDir;  // --data-dir DIR
    std::optional<QString> logFile;  // --log FILE
    bool json = false;
    bool yes = false;
    bool noSafetyCopy = false;
    bool quiet = false;
    bool trace = false;

    Command command = Command::Identify;
    Page page = Page::ReleSettings; // settings: --page rtr (ReleSettings) or rpu
    QString file;                   // the FILE argument, as typed; report: --out
    // settings show, settings diff, backup diff: the sources in order, each a
    // FILE as typed or UnitSource for the unit.
    QStringList sources;
    OperatingMode mode = OperatingMode::None;   // backup create, report: --mode
    QString moduleAddress;                      // backup create: --module
    QString objectNumber;                       // backup create: --object
    OperatingMode family = OperatingMode::None; // firmware: --family rpu|mro
    bool latest = false;                        // firmware update: --latest
    std::optional<int> timeoutMs;               // wait: --timeout S
    QString site;                               // report: --site
    QString engineer;                           // report: --engineer
};

// The source "--unit" of settings show and settings diff: the unit's settings
// block, in its place among the files.
inline constexpr char UnitSource[] = "--unit";

// The arguments (without the program's name) read, or the reason they cannot
// be; json tells whether --json came before the mistake, so that even a usage
// error can answer in JSON.
struct ParsedCommandLine {
    std::optional<CommandLine> line;
    QString error;
    bool json = false;
};

ParsedCommandLine ParseCommandLine(const QStringList& arguments);

// The page a --page value names: "rtr" the page of the repeater and
// relay-module modes, "rpu" that of the receiver in autonomous work.
std::optional<Page> SettingsPageNamed(const QString& name);
// "rtr" or "rpu" for a settings page, "backup" for the backup page.
QString PageName(Page page);

} // namespace tunbox::cli

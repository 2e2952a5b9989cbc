#pragma once

#include "cli/CommandLine.h"

#include <QString>

namespace tunbox::cli {

// What --help prints: the usage, the options, the commands and the exit codes.
QString ProgramHelp();
// What "help COMMAND" and "COMMAND --help" print.
QString CommandHelp(Command command);

// The commands whose names begin with group ("settings"), each with its
// synopsis and summary.
QString GroupHelp(const QString& group);
// What --version prints: the program's name and version.
QString VersionText();

} // namespace tunbox::cli

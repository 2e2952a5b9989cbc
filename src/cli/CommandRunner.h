#pragma once

#include "cli/CommandLine.h"
#include "cli/Report.h"
#include "session/UnitJobs.h"

#include <QString>

namespace tunbox::cli {

// Whether command works with the unit; the lists only read the data folder.
bool NeedsUnit(Command command);

// Runs the command of line that works with the unit on jobs and reports what
// became of it, with the command's data. programDir is the folder of conf/,
// reg/ and base/.
Report RunCommand(UnitJobs& jobs, const CommandLine& line, const QString& programDir);
// Runs a list command of line over programDir.
Report RunListCommand(const CommandLine& line, const QString& programDir);

// The full path of a FILE argument that a command reads: relative to the
// current folder; a bare name that is not there is taken from folder (where
// the window's dialog opens) when it is there.
QString InputPath(const QString& file, const QString& folder);
// The full path of a FILE argument that a command writes: relative to the
// current folder.
QString OutputPath(const QString& file);

} // namespace tunbox::cli

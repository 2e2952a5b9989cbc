#pragma once

#include "cli/CommandLine.h"
#include "cli/Report.h"
#include "session/UnitJobs.h"

#include <QString>

namespace tunbox::cli {

// Whether the command of line works with the unit; the lists and the
// comparisons and descriptions of files only read files.
bool NeedsUnit(const CommandLine& line);

// Runs the command of line that works with the unit on jobs and reports what
// became of it, with the command's data. programDir is the folder of conf/,
// reg/ and base/.
Report RunCommand(UnitJobs& jobs, const CommandLine& line, const QString& programDir);
// Runs a command of line that needs no unit (NeedsUnit false) over programDir.
Report RunWithoutUnit(const CommandLine& line, const QString& programDir);

// The full path of a FILE argument that a command reads: relative to the
// current folder; a bare name that is not there is taken from folder (where
// the window's dialog opens) when it is there.
QString InputPath(const QString& file, const QString& folder);
// The full path of a FILE argument that a command writes: relative to the
// current folder.
QString OutputPath(const QString& file);

} // namespace tunbox::cli

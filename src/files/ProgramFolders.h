#pragma once

#include <QString>

namespace tunbox {

// Creates "reg", "base" and "conf" in programDir where they are missing, open
// for the owner to read and write. Failures are ignored: the work that uses a
// folder reports it when it cannot.
void CreateProgramFolders(const QString& programDir);

} // namespace tunbox

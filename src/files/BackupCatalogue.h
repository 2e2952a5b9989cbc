#pragma once

#include "files/BackupFileName.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

namespace tunbox {

// The backup files kept in the folder "reg" and what their names tell.

// One backup file and its name read back.
struct BackupListEntry {
    QString fileName; // without folder, as the folder lists it
    // Whether the name follows the pattern of backup names: a mode prefix, a
    // module address, the date, an object number and a configuration code.
    bool named = false;
    BackupNameParts parts;
    QDate date; // invalid when the name carries none
};

// The day a backup file name carries (see DateTag): the six digits ddmmyy
// between the two "_" just before the first "object_" (ignoring case), taken
// as a day of 2000..2099. Invalid when the name has no such digits or they
// give no day.
QDate BackupNameDate(const QString& fileName);

// The files of folder whose names end in ".rrg" (ignoring case), in name order
// ignoring case; a missing folder lists nothing.
std::vector<BackupListEntry> ListBackupFiles(const QString& folder);

// The copies the program makes of a unit before a firmware upload live apart
// from the user's own files, in this subfolder of "reg" and of "conf", named
// "auto_<version>_<yyyyMMdd-HHmmss>" (with "-2", "-3" ... when one second saw
// several) and the folder's own extension.
inline constexpr char SafetyCopyFolderName[] = "auto";

// One safety copy and what its name tells.
struct SafetyCopyEntry {
    QString fileName; // without folder
    QString version;  // "10_4"; empty when the name does not follow the pattern
    QDateTime made;   // invalid when the name does not follow the pattern
};

// The files in the safety copies' subfolder of folder whose names end in
// "." + suffix (ignoring case), oldest first (by name); a missing subfolder
// lists nothing.
std::vector<SafetyCopyEntry> ListSafetyCopies(const QString& folder, const QString& suffix);

} // namespace tunbox

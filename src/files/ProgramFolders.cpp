#include "files/ProgramFolders.h"

#include "files/FileDialogSetup.h"
#include "files/FirmwareCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tunbox {

void CreateProgramFolders(const QString& programDir) {
    const QDir base(programDir);
    for (const char* name : {BackupFolderName, "base", SettingsFolderName}) {
        const QString folder = QString::fromLatin1(name);
        // The firmware folder counts in any case ("BASE" too): a second, empty
        // "base" beside it would hide the user's firmware files.
        const QString existing =
            folder == QLatin1String("base") ? FirmwareFolder(programDir) : base.filePath(folder);
        if (QFileInfo(existing).isDir())
            continue;
        if (!base.mkdir(folder))
            continue;
        QFile::setPermissions(base.filePath(folder), QFile::permissions(base.filePath(folder)) |
                                                         QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner);
    }
}

} // namespace tunbox

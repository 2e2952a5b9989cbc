#include "files/BackupCatalogue.h"

#include <QDir>

namespace tunbox {
namespace {

constexpr qsizetype DateDigits = 6;

} // namespace

QDate BackupNameDate(const QString& fileName) {
    const qsizetype object =
        fileName.indexOf(QLatin1String(ObjectFilePrefix), 0, Qt::CaseInsensitive);
    // "_" ddmmyy "_" ends right where "object_" starts.
    const qsizetype start = object - DateDigits - 1;
    if (object < 0 || start < 1 || fileName[start - 1] != u'_' || fileName[object - 1] != u'_')
        return {};
    const QString digits = fileName.mid(start, DateDigits);
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return {};
    return QDate(2000 + digits.mid(4, 2).toInt(), digits.mid(2, 2).toInt(), digits.left(2).toInt());
}

std::vector<BackupListEntry> ListBackupFiles(const QString& folder) {
    const QString suffix = QLatin1Char('.') + QLatin1String(BackupFileSuffix);
    std::vector<BackupListEntry> entries;
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        if (!name.endsWith(suffix, Qt::CaseInsensitive))
            continue;
        BackupListEntry entry;
        entry.fileName = name;
        entry.parts = ParseBackupFileName(name);
        entry.date = BackupNameDate(name);
        const BackupNameParts& parts = entry.parts;
        entry.named = parts.mode != OperatingMode::None && !parts.moduleAddress.isEmpty() &&
                      !parts.objectNumber.isEmpty() && !parts.confCode.isEmpty() &&
                      entry.date.isValid();
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace tunbox

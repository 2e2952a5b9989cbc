/*
 * Lists the backup files of a folder and the safety copies in its "auto" subfolder, and reads what
 * each name carries. ListBackupFiles joins ParseBackupFileName and BackupNameDate, and marks a
 * name as named only when every part and the date are present. ListSafetyCopies matches the auto_
 * pattern and keeps the version only when the timestamp parses. Any file with the right suffix is
 * listed, even if its name tells nothing.
 */
#include "files/BackupCatalogue.h"

#include <QDir>
#include <QRegularExpression>

namespace tunbox {
namespace {

constexpr qsizetype DateDigits = 6;

} // namespace

// Example: with "object_" at index 9, start is 2, and characters 1 and 8 must both be "_".
QDate BackupNameDate(const QString& fileName) {
    const qsizetype object =
        fileName.indexOf(QLatin1String(ObjectFilePrefix), 0, Qt::CaseInsensitive);
    // "_" ddmmyy "_" ends right where "object_" starts.
    const qsizetype start = object - DateDigits - 1;
    // start < 1 leaves no room for the leading "_"; object - 1 is the "_" right after the six
    // digits.
    if (object < 0 || start < 1 || fileName[start - 1] != u'_' || fileName[object - 1] != u'_')
        return {};
    const QString digits = fileName.mid(start, DateDigits);
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return {};
    // The digits are read as day, month and year in the century; a day the month lacks, such as 31
    // in a 30-day month, gives an invalid QDate.
    return QDate(2000 + digits.mid(4, 2).toInt(), digits.mid(2, 2).toInt(), digits.left(2).toInt());
}

std::vector<BackupListEntry> ListBackupFiles(const QString& folder) {
    const QString suffix = QLatin1Char('.') + QLatin1String(BackupFileSuffix);
    std::vector<BackupListEntry> entries;
    // Hidden adds dot-files to the list; a folder that cannot be listed yields an empty list.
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

std::vector<SafetyCopyEntry> ListSafetyCopies(const QString& folder, const QString& suffix) {
    // Two digit groups joined by "_" form the version, then an 8-6 digit timestamp, an optional
    // "-n" counter and a single extension with no dot.
    static const QRegularExpression pattern(
        QStringLiteral("^auto_(\\d+_\\d+)_(\\d{8}-\\d{6})(?:-\\d+)?\\.[^.]+$"),
        QRegularExpression::CaseInsensitiveOption);
    const QDir dir(QDir(folder).filePath(QLatin1String(SafetyCopyFolderName)));
    std::vector<SafetyCopyEntry> entries;
    for (const QString& name :
         dir.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        if (!name.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
            continue;
        // A name that fails the pattern is still listed, with an empty version and an invalid
        // time.
        SafetyCopyEntry entry{name, {}, {}};
        if (const QRegularExpressionMatch match = pattern.match(name); match.hasMatch()) {
            entry.made =
                QDateTime::fromString(match.captured(2), QStringLiteral("yyyyMMdd-HHmmss"));
            // A version is kept only with a valid time, so a timestamp with month 13 leaves both
            // fields empty.
            if (entry.made.isValid())
                entry.version = match.captured(1);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace tunbox

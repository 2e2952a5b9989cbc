/*
 * Finds the firmware folder, lists a mode family's firmware files and picks the candidate for an
 * update. ScanFirmwareFolder keeps the folder entries containing FirmwareNamePart(mode) and sorts
 * them with ListedBefore. It takes the last entry as the candidate and reads its NameVersion.
 * ListFirmwareFiles runs the same scan only for its entry list, then adds formatted versions and
 * sizes and flags the last entry.
 */
#include "files/FirmwareCatalogue.h"

#include "files/FirmwareFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace tunbox {
namespace {

// The digits of a name without leading zeros, and whether there were any: the
// order of name versions, whatever their size.
struct DigitKey {
    // Whether the name held any digit at all, even only zeros.
    bool any = false;
    // The digits in order with leading zeros dropped, so "klt-rpu_10_5" gives "105" and "v007"
    // gives "7".
    QString digits;

    explicit DigitKey(const QString& name) {
        for (const QChar c : name) {
            if (c < u'0' || c > u'9')
                continue;
            any = true;
            // A zero is kept only once a nonzero digit came before it.
            if (!digits.isEmpty() || c != u'0')
                digits += c;
        }
    }

    // -1, 0 or 1 as this version is below, equal to or above other's.
    int Compare(const DigitKey& other) const {
        // Names without digits order below every name with digits.
        if (any != other.any)
            return any ? 1 : -1;
        // Without leading zeros, a longer digit string is the larger number: "105" beats "99"
        // without ever converting, so no size overflows.
        if (digits.size() != other.digits.size())
            return digits.size() < other.digits.size() ? -1 : 1;
        return digits.compare(other.digits);
    }
};

// A strict order for std::sort: version, then name ignoring case, then the exact code units, so
// names differing only in case still get a fixed order.
bool ListedBefore(const QString& a, const QString& b) {
    const int byVersion = DigitKey(a).Compare(DigitKey(b));
    if (byVersion != 0)
        return byVersion < 0;
    // Only the sign of byName is used.
    const int byName = a.compare(b, Qt::CaseInsensitive);
    if (byName != 0)
        return byName < 0;
    return a < b;
}

} // namespace

QString FirmwareNamePart(OperatingMode mode) {
    switch (mode) {
    case OperatingMode::Rpu:
    case OperatingMode::Rtr:
        // Rpu and Rtr share the receiver firmware files.
        return QStringLiteral("klt-rpu");
    case OperatingMode::Mro:
        return QStringLiteral("klt-mro");
    case OperatingMode::None:
        break;
    }
    return {};
}

std::optional<qint32> NameVersion(const QString& name) {
    bool any = false;
    // qint64 holds value times 10 plus 9 for any value up to the qint32 maximum, so the check
    // after each digit comes before any overflow.
    qint64 value = 0;
    for (const QChar c : name) {
        if (c < u'0' || c > u'9')
            continue;
        any = true;
        // "klt-rpu_10_5.bin" goes 1, 10, 105. Leading zeros add nothing.
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<qint32>::max())
            return std::nullopt;
    }
    if (!any)
        return std::nullopt;
    return static_cast<qint32>(value);
}

QString FindSubfolder(const QString& parent, const QString& name) {
    const QDir dir(parent);
    // An exact name wins even when another spelling sorts first.
    if (QFileInfo(dir.filePath(name)).isDir())
        return dir.filePath(name);
    const QStringList folders =
        dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders)
        if (folder.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(folder);
    // The fallback path may not exist yet.
    return dir.filePath(name);
}

QString FirmwareFolder(const QString& programDir) {
    return FindSubfolder(programDir, QStringLiteral("base"));
}

FirmwareScan ScanFirmwareFolder(const QString& folder, OperatingMode mode, int deviceMode,
                                int deviceVersion) {
    FirmwareScan scan;
    const QString part = FirmwareNamePart(mode);
    // None matches nothing, so the scan stays empty with NoUpdate.
    if (part.isEmpty())
        return scan;
    // A missing folder gives an empty list; folders and system entries count like files.
    const QStringList all = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& entry : all)
        if (entry.contains(part, Qt::CaseInsensitive))
            scan.entries.append(entry);
    if (scan.entries.isEmpty())
        return scan;
    std::sort(scan.entries.begin(), scan.entries.end(), ListedBefore);

    // The sort puts the highest version last, and a version beyond 32 bits above all.
    scan.candidate = scan.entries.last();
    scan.candidateVersion = NameVersion(scan.candidate);
    // The candidate is unreadable only when no entry has a digit or its number exceeds qint32.
    if (!scan.candidateVersion)
        scan.result = FirmwareScanResult::VersionUnreadable;
    else if (*scan.candidateVersion > deviceVersion && FirmwareFamilyOf(mode) == deviceMode)
        scan.result = FirmwareScanResult::UpdateOffered;
    return scan;
}

std::vector<FirmwareListEntry> ListFirmwareFiles(const QString& folder, OperatingMode family) {
    // Only scan.entries is used here.
    const FirmwareScan scan = ScanFirmwareFolder(folder, family, -1, 0);
    std::vector<FirmwareListEntry> entries;
    for (const QString& name : scan.entries) {
        FirmwareListEntry entry;
        entry.fileName = name;
        // An entry whose name gives no version keeps an empty version text.
        if (const std::optional<qint32> version = NameVersion(name))
            entry.version = FormatFirmwareVersion(static_cast<unsigned>(*version), family);
        entry.size = QFileInfo(QDir(folder).filePath(name)).size();
        entry.family = family;
        entries.push_back(std::move(entry));
    }
    // The flagged entry is the scan's candidate, the last in order.
    if (!entries.empty())
        entries.back().newest = true;
    return entries;
}

} // namespace tunbox

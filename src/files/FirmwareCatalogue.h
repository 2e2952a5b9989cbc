#pragma once

#include "model/OperatingMode.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tunbox {

// The firmware files kept in the folder "base" of the program's folder, and which
// of them is offered as an update.

// Which firmware files an operating mode lists: its firmware family's
// (FirmwareFamilyOf). The name part that marks them: "klt-rpu" for Rpu and Rtr,
// "klt-mro" for Mro; empty for None, which matches nothing.
QString FirmwareNamePart(OperatingMode mode);

// The number all digits of name form, taken in order and joined: klt-rpu_10_5.bin
// gives 105. None when name has no digit or the number exceeds a signed 32-bit
// integer.
std::optional<qint32> NameVersion(const QString& name);

// The subfolder of parent called name, matched ignoring case (an exact match
// first, else the first in name order); parent + "/" + name when there is none.
QString FindSubfolder(const QString& parent, const QString& name);

// The firmware folder of the program's folder: FindSubfolder(programDir, "base").
QString FirmwareFolder(const QString& programDir);

enum class FirmwareScanResult {
    NoUpdate = 0,          // no entry, or the candidate is not newer or not for this unit
    UpdateOffered = 1,     // the candidate is newer firmware of the unit's kind
    VersionUnreadable = 2, // the candidate's name gives no version (see NameVersion)
};

struct FirmwareScan {
    FirmwareScanResult result = FirmwareScanResult::NoUpdate;
    // Every entry of the folder whose name contains the family's name part
    // (ignoring case; files, folders and other entries alike), spelled as listed,
    // ascending by name version (names without digits first, a version beyond
    // 32 bits last), then by name ignoring case. The last entry is the candidate.
    QStringList entries;
    QString candidate; // the last entry; empty when there is none
    std::optional<qint32> candidateVersion;
};

// Lists folder for mode and decides whether the candidate is offered: its name
// version greater than deviceVersion and mode's firmware family the unit's kind
// (deviceMode). Only
// the candidate is examined. A missing folder lists nothing.
FirmwareScan ScanFirmwareFolder(const QString& folder, OperatingMode mode, int deviceMode,
                                int deviceVersion);

// One entry of a family's firmware list, as a listing shows it.
struct FirmwareListEntry {
    QString fileName;
    QString version; // the name version as FormatFirmwareVersion writes it; empty for none
    qint64 size = 0;
    OperatingMode family = OperatingMode::None;
    bool newest = false; // the candidate, the one an update would offer
};

// The entries ScanFirmwareFolder lists in folder for family (Rpu or Mro), in
// its order, with their sizes.
std::vector<FirmwareListEntry> ListFirmwareFiles(const QString& folder, OperatingMode family);

} // namespace tunbox

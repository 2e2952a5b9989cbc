/*
 * Maps operating modes to their firmware family, their command-line names and their positions in a
 * choice, and back again. Each switch lists None explicitly and then falls to a sentinel after the
 * switch (-1 or an empty string).
 */
#include "model/OperatingMode.h"

namespace tunbox {

int FirmwareFamilyOf(OperatingMode mode) {
    switch (mode) {
    case OperatingMode::Rpu:
    case OperatingMode::Rtr:
        return 0;
    case OperatingMode::Mro:
        return 1;
    case OperatingMode::None:
        break;
    }
    return -1;
}

QString OperatingModeName(OperatingMode mode) {
    switch (mode) {
    case OperatingMode::Rpu:
        return QStringLiteral("rpu");
    case OperatingMode::Rtr:
        return QStringLiteral("rtr");
    case OperatingMode::Mro:
        return QStringLiteral("mro");
    case OperatingMode::None:
        break;
    }
    return {};
}

std::optional<OperatingMode> OperatingModeFromName(const QString& name) {
    // Compares against the names OperatingModeName produces, so the two stay inverse; None is not
    // tried, so an empty name gives nothing rather than None.
    for (const OperatingMode mode : {OperatingMode::Rpu, OperatingMode::Rtr, OperatingMode::Mro})
        if (name.compare(OperatingModeName(mode), Qt::CaseInsensitive) == 0)
            return mode;
    return std::nullopt;
}

OperatingMode OperatingModeAt(int index) {
    // The inverse of the enum values: index 1 gives Rtr, while -1, 3 or any other index gives
    // None.
    switch (index) {
    case 0:
        return OperatingMode::Rpu;
    case 1:
        return OperatingMode::Rtr;
    case 2:
        return OperatingMode::Mro;
    default:
        return OperatingMode::None;
    }
}

} // namespace tunbox

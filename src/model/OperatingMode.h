#pragma once

#include <QString>

#include <optional>

namespace tunbox {

// The unit's operating mode in the alarm system: radio receiver in autonomous
// work ("РПУ"), repeater with relay module ("РТР") or relay and notification
// module ("МРО"). The mode is a property of the firmware, so it also says which
// firmware family the unit must run. The values are the positions of the
// mode's button among RPU_rb, RTR_rb, MRO_rb and of its entry in the backup
// page's choice "РПУ", "РТР".
enum class OperatingMode {
    None = -1,
    Rpu = 0,
    Rtr = 1,
    Mro = 2,
};

// The firmware family a mode runs on, numbered as the unit's DeviceMode: 0 for
// receiver/repeater firmware (Rpu, Rtr), 1 for relay-module firmware (Mro), -1
// for None.
int FirmwareFamilyOf(OperatingMode mode);

// "rpu", "rtr", "mro" (empty for None), as the command line spells the modes.
QString OperatingModeName(OperatingMode mode);
// The mode a name gives ("rpu", "rtr", "mro", any case); nothing for anything else.
std::optional<OperatingMode> OperatingModeFromName(const QString& name);

// The mode at position index of a choice (a button id, a radio group index);
// None for any other index.
OperatingMode OperatingModeAt(int index);

} // namespace tunbox

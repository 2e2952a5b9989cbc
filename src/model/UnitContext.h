#pragma once

#include "model/OperatingMode.h"

namespace tunbox {

// What the mode rules read from outside the settings pages.
struct UnitContext {
    bool demoMode = false; // DemoMode: the window works without a unit
    int deviceMode =
        -1; // DeviceMode: -1 none, 0 receiver/repeater, 1 relay module, 2 partner receiver
    // The operating mode chosen on the main page (RPU_rb, RTR_rb, MRO_rb).
    OperatingMode chosenMode = OperatingMode::None;
};

} // namespace tunbox

#pragma once

#include "ScreenshotStates.h"
#include "support/SimulatedWindow.h"

namespace tunbox {

// The screenshot tool's state of that name; fails the test when there is none.
ScreenshotState StateNamed(const char* name);

// Brings w into state, its file dialogs answered as the tool answers them, and
// lets the layouts settle.
void Prepare(SimulatedWindow& w, const ScreenshotState& state);

} // namespace tunbox

#pragma once

#include "session/SessionState.h"

class QWidget;

namespace tunbox {

class MainWindow;

// The page area shown with page active and its tab shown, set on the window's
// session directly: for a test that acts on a page without entering it.
void PresetActivePage(MainWindow& window, QWidget* page);

// The session's connection set directly (for a test that starts from a state a
// workflow would leave).
void PresetConnection(MainWindow& window, Connection connection);

} // namespace tunbox

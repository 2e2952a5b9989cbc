/*
 * Test helpers that write a state straight into the window's session through its Preset callback,
 * skipping the user workflows that would otherwise reach it.
 */
#include "support/SessionPresets.h"

#include "session/Session.h"
#include "ui/MainWindow.h"
#include "ui/connection/ConnectionController.h"

namespace tunbox {

void PresetActivePage(MainWindow& window, QWidget* page) {
    const Page chosen = window.Connection().PageOf(page);
    window.Session().Preset([chosen](SessionState& state) { ShowPageAndTab(state.pages, chosen); });
}

void PresetConnection(MainWindow& window, Connection connection) {
    window.Session().Preset([connection](SessionState& state) { state.connection = connection; });
}

} // namespace tunbox

/*
 * Looks up a screenshot tool state by name and applies it to a simulated window, queuing its
 * chosen files under the program folder before preparing.
 */
#include "support/WindowStates.h"

#include <QApplication>
#include <QDir>

#include <algorithm>

namespace tunbox {

ScreenshotState StateNamed(const char* name) {
    const std::vector<ScreenshotState> states = ScreenshotStates();
    const auto found = std::find_if(states.begin(), states.end(), [name](const auto& state) {
        return state.name == QLatin1String(name);
    });
    if (found == states.end()) {
        ADD_FAILURE() << "no state " << name;
        // An unknown name still yields a state whose prepare does nothing, so the caller can carry
        // on.
        return {QString::fromLatin1(name), [](MainWindow&) {}};
    }
    return *found;
}

void Prepare(SimulatedWindow& w, const ScreenshotState& state) {
    for (const QString& file : state.chosenFiles)
        w.dialogs.QueueFileName(QDir(w.programDir.path()).filePath(file));
    state.prepare(*w.window);
    QApplication::processEvents();
}

} // namespace tunbox

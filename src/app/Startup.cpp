/*
 * Runs the program's start-up on a GuardedApplication: RunProgram builds the application object
 * and hands the running executable's paths to RunStartup, which sets the title, paths and current
 * folder, records and activates the language, then shows the factory's window and runs the event
 * loop.
 */
#include "app/Startup.h"

#include "app/BuiltInMessages.h"
#include "app/GuardedApplication.h"
#include "app/LanguageState.h"
#include "app/MessageTableLoader.h"
#include "app/SettingsFile.h"

#include <QDir>

namespace tunbox {

int RunProgram(int argc, char** argv, const MainWindowFactory& createMainWindow) {
    GuardedApplication application(argc, argv);
    return RunStartup(ProgramPaths::FromApplication(), createMainWindow);
}

int RunStartup(const ProgramPaths& paths, const MainWindowFactory& createMainWindow) {
    try {
        QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
        SetProgramPaths(paths);
        PrepareDataFolder(paths);
        QDir::setCurrent(paths.DataFolder());

        const QString code = SettingsFile::ReadLanguage();
        SetDefaultLocaleReg(paths.executable, code);
        ActivateLanguage(code);

        const std::unique_ptr<QWidget> window = createMainWindow();
        // A factory that returns no window ends start-up with 0 without entering the event loop.
        if (!window)
            return 0;
        window->show();
        return QApplication::exec();
    } catch (...) {
        GuardedApplication::ShowException(
            GuardedApplication::ExceptionText(std::current_exception()));
    }
    return 0;
}

} // namespace tunbox

#include "ui/help/HelpController.h"

#include "app/BuiltInMessages.h"
#include "app/LanguageState.h"
#include "app/MessageIds.h"
#include "app/MessageTable.h"
#include "app/ProgramPaths.h"
#include "app/SettingsFile.h"
#include "model/MessageText.h"
#include "ui/common/Dialogs.h"
#include "ui/welcome/WelcomeArea.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

namespace tunbox {
namespace {

// The executable's file name as it is now: a running program renamed keeps
// its process, and the kernel's link to it follows the new name.
QString ExecutableFileName() {
    const QString running = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (!running.isEmpty())
        return QFileInfo(running).fileName();
    return Program().FileName();
}

} // namespace

HelpController::HelpController(Dialogs& dialogs, QPushButton& help, WelcomeArea& welcome)
    : QObject(&welcome), dialogs_(dialogs), welcome_(welcome) {
    connect(&help, &QPushButton::clicked, this, [this] { HelpClick(); });
    connect(welcome.Label_webaddr, &LinkLabel::Activated, this, [this] { Label_webaddrClick(); });
    connect(welcome.Label_emailaddr, &LinkLabel::Activated, this,
            [this] { Label_emailaddrClick(); });
}

QString HelpController::HelpFolder() {
    const QString folder = Program().executable.isEmpty() ? QCoreApplication::applicationDirPath()
                                                          : Program().Folder();
    return QDir(folder).filePath(QStringLiteral("help"));
}

void HelpController::HelpClick() {
    QString code = GetCurrentDefaultLocaleReg();
    if (code.isEmpty())
        code = QString::fromLatin1(BuiltInLanguage);
    const QString name = SettingsFile::ReadHelpFileName(code);
    // An empty name leaves the help folder itself, which the desktop opens as well.
    const QString path = HelpFolder() + QLatin1Char('/') + name;
    // The desktop's opener reports success once it starts, even for a file
    // that is not there, so a missing document is found here.
    if (!QFileInfo::exists(path) || !dialogs_.OpenUrl(QUrl::fromLocalFile(path)))
        dialogs_.ShowMessage(Msg(msg::ErrorCaption),
                             FormatMessage(Msg(msg::HelpOpenFailed), {name}), MessageIcon::Error,
                             MessageButtons::Ok);
}

void HelpController::Label_webaddrClick() {
    dialogs_.OpenUrl(QUrl(QStringLiteral("http://") + welcome_.Label_webaddr->text()));
}

void HelpController::Label_emailaddrClick() {
    dialogs_.OpenUrl(QUrl(QStringLiteral("mailto:") + welcome_.Label_emailaddr->text() +
                          QStringLiteral("?subject=") + ExecutableFileName()));
}

} // namespace tunbox

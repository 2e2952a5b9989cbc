/*
 * Builds the program's window around one session: the prompts and the threaded exchange runner
 * come first, because the session is given references to both. The constructor then sets the
 * window's look, builds the page area, command column and bottom strip, sets every caption, and
 * makes one controller per feature to link those controls to the session. Qt's show, key, close
 * and language-change events are routed to the Form handlers and RetranslateUi. An event filter on
 * the page control keeps the welcome area visible exactly while the page control is hidden. The
 * destructor tears things down in a fixed order, so no control reaches a controller or session
 * that is already gone.
 */
#include "ui/MainWindow.h"

#include "app/MessageTable.h"
#include "model/MessageText.h"
#include "session/Session.h"
#include "ui/backup/BackupController.h"
#include "ui/backup/BackupPage.h"
#include "ui/commands/CommandColumn.h"
#include "ui/commands/CommandController.h"
#include "ui/common/BottomStrip.h"
#include "ui/common/Dialogs.h"
#include "ui/common/PageControl.h"
#include "ui/common/ThreadedExchangeRunner.h"
#include "ui/common/WindowPrompts.h"
#include "ui/connection/BusWatcher.h"
#include "ui/connection/ConnectionController.h"
#include "ui/firmware/FirmwareController.h"
#include "ui/firmware/MainPage.h"
#include "ui/help/HelpController.h"
#include "ui/language/LanguageController.h"
#include "ui/log/LogController.h"
#include "ui/log/LogPanel.h"
#include "ui/service/ServiceController.h"
#include "ui/settings/SettingsPages.h"
#include "ui/welcome/LogoPicture.h"
#include "ui/welcome/WelcomeArea.h"
#include "ui/widgets/WidgetLook.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

namespace tunbox {
namespace {

// Areas of the client area, in pixels.
const QRect PageAreaRect(0, 0, 658, 544);
// The command column starts where the page area ends and fills the rest of the width: 658 + 136 =
// 794 = ClientWidth.
const QRect CommandArea(658, 0, 136, 508);
const QRect LanguageArea(664, 511, 124, 28);
// The status strip runs the full width under the page area, 570 - 544 = 26 pixels high; the
// language area above it lies inside the command column's width.
const QRect StatusArea(0, 544, MainWindow::ClientWidth, MainWindow::ClientHeight - 544);

} // namespace

MainWindow::MainWindow(const WindowServices& services, QWidget* parent) : QWidget(parent) {
    // Both callbacks write to bottom_, which exists only after BuildAreas has run further down.
    prompts_ = std::make_unique<WindowPrompts>(
        services.dialogs, [this](const QString& text) { SetStatusText(text); },
        [this](int percent) { SetProgress(percent); });
    // The runner shows progress as a bare percentage, and status text as message id formatted with
    // that percentage.
    runner_ = std::make_unique<ThreadedExchangeRunner>(
        services.transport, services.dialogs,
        ExchangeRunner::Display{
            [this](int percent) { SetProgress(percent); },
            [this](int id, int percent) { SetStatusText(FormatMessage(Msg(id), {percent})); }},
        services.pause);
    // The session holds references to the transport, runner and prompts, so all three must be made
    // before it and outlive it.
    session_ = std::make_unique<tunbox::Session>(SessionServices{
        services.transport, *runner_, *prompts_, services.programDir, services.today});

    setObjectName(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    setWindowIcon(DrawLogoPicture(QSize(64, 64)));
    // Clicking the window's background takes the focus from its controls.
    setFocusPolicy(Qt::ClickFocus);
    // Children take their font from here, so it is set before any is made.
    setFont(WindowFont());
    // Centres the window on its screen's free area; the window stays where it is when it has no
    // screen yet.
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    // BuildAreas must run first, because RetranslateWindow sets captions on its tabs and the
    // controllers are handed its pages and command column.
    BuildAreas();
    RetranslateWindow();
    BuildControllers(services.dialogs, services.programDir);
    // The starting state: on-line work chosen, the main page active and hidden.
    session_->ChooseWorkMode(false);
}

MainWindow::~MainWindow() {
    // The controllers go first, so nothing the controls do while they are torn
    // down (a field losing its focus) reaches the session; then the controls,
    // before the session whose image and settings they show.
    for (QObject* controller :
         std::initializer_list<QObject*>{connection_, firmware_, backup_, commandHandlers_,
                                         language_, help_, busWatcher_, service_})
        delete controller;
    // The welcome area goes before the page control, which must not reach it then.
    MainPageC->removeEventFilter(this);
    // This deletes every direct child widget, including the page control with its pages, the
    // welcome area, the command column and the log panel. The unique_ptr members are destroyed
    // after this body runs, in reverse declaration order, so the session goes before keptAlive_.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// keptAlive_ is declared before every other member, so it is destroyed last, after the session and
// runner that use the objects it holds.
void MainWindow::KeepAlive(std::shared_ptr<void> owned) {
    keptAlive_ = std::move(owned);
}

WorkingImage& MainWindow::Image() const {
    return session_->Image();
}

void MainWindow::BuildAreas() {
    // The welcome area lies under the page control, which covers it when shown.
    welcome_ = new WelcomeArea(this);
    welcome_->setGeometry(PageAreaRect);

    MainPageC = new PageControl(this);
    MainPageC->setObjectName(QStringLiteral("MainPageC"));
    MainPageC->setGeometry(PageAreaRect);
    // The welcome area is hidden while the page control covers it, so neither
    // the keyboard nor assistive tools find what the eye cannot see.
    MainPageC->installEventFilter(this);
    MainTabSh = new MainPage(MainPageC);
    MainTabSh->setObjectName(QStringLiteral("MainTabSh"));
    // The hidden working list reads the session's image directly as its model.
    MainTabSh->TempListB2->setModel(&session_->Image());
    RegistBackupTabSh = new BackupPage(MainPageC);
    RegistBackupTabSh->setObjectName(QStringLiteral("RegistBackupTabSh"));
    ReleSettingsTabSh = new ReleSettingsPage(&session_->PageModel(Page::ReleSettings), MainPageC);
    ReleSettingsTabSh->setObjectName(QStringLiteral("ReleSettingsTabSh"));
    ReleSettingsTabRPU = new RpuSettingsPage(&session_->PageModel(Page::RpuSettings), MainPageC);
    ReleSettingsTabRPU->setObjectName(QStringLiteral("ReleSettingsTabRPU"));
    // The tabs are added with empty text. Their order (main, backup, relay, receiver-autonomous)
    // is the order RetranslateWindow's caption array follows.
    for (QWidget* page :
         {static_cast<QWidget*>(MainTabSh), static_cast<QWidget*>(RegistBackupTabSh),
          static_cast<QWidget*>(ReleSettingsTabSh), static_cast<QWidget*>(ReleSettingsTabRPU)})
        MainPageC->addTab(page, QString());

    commands_ = new CommandColumn(this);
    commands_->setGeometry(CommandArea);

    bottom_ = std::make_unique<BottomStrip>(this, StatusArea, LanguageArea);
}

void MainWindow::BuildControllers(Dialogs& dialogs, const QString& programDir) {
    connection_ = new ConnectionController(
        *session_, *commands_, *MainPageC,
        {MainTabSh, RegistBackupTabSh, ReleSettingsTabSh, ReleSettingsTabRPU});
    firmware_ = new FirmwareController(*session_, *MainTabSh);
    backup_ = new BackupController(*session_, *RegistBackupTabSh);
    commandHandlers_ = new CommandController(*session_, *commands_);
    language_ = new LanguageController(*session_, dialogs, *bottom_, *this);
    help_ = new HelpController(dialogs, *commands_->Help, *welcome_);
    busWatcher_ = new BusWatcher(*session_, *commands_->ConnectButton, this);
    // A window of its own, owned by this one; its controller goes with it.
    logPanel_ = new LogPanel(this);
    log_ = new LogController(*session_, dialogs, *logPanel_, programDir,
                             [this](const QString& text) { SetStatusText(text); });
    // The log panel stays hidden until this button asks the log controller to show it.
    connect(commands_->LogButton, &QPushButton::clicked, log_, &LogController::ShowPanel);
    service_ = new ServiceController(*session_, dialogs, *commands_);
}

// Runs on every LanguageChange event; the window's own captions are set last.
void MainWindow::RetranslateUi() {
    welcome_->RetranslateUi();
    commands_->RetranslateUi();
    MainTabSh->RetranslateUi();
    RegistBackupTabSh->RetranslateUi();
    bottom_->RetranslateUi();
    RetranslateWindow();
}

void MainWindow::RetranslateWindow() {
    setWindowTitle(tr("Программа для настройки РПУ Зорен-КЛ-Т"));
    setAccessibleName(windowTitle());
    // The four captions match the four tabs added in BuildAreas by index, so the loop stays inside
    // the array as long as the tab count stays at four.
    const QString captions[] = {tr("Главная"), tr("Резервная копия"), tr("Режимы реле и выхода ОК"),
                                tr("Режимы реле и выхода ОК (РПУ в автономном режиме)")};
    for (int index = 0; index < MainPageC->count(); ++index) {
        MainPageC->setTabText(index, captions[index]);
        MainPageC->widget(index)->setAccessibleName(captions[index]);
    }
    MainPageC->setAccessibleName(tr("Страницы"));
    welcome_->setAccessibleName(tr("Приветствие"));
    commands_->setAccessibleName(tr("Команды"));
}

void MainWindow::FormShow() {
    session_->ShowWelcome();
    welcome_->HidePartnerBrandTexts();
}

// F5 is taken only when no widget has the focus or the window itself has it. Any other key, or F5
// inside a control, goes on to QWidget's handler.
bool MainWindow::FormKeyDown(const QKeyEvent& event) {
    if (event.key() != Qt::Key_F5)
        return false;
    const QWidget* focused = focusWidget();
    if (focused != nullptr && focused != this)
        return false;
    QWidget* workingList = MainTabSh->TempListB2;
    QWidget* memo = MainTabSh->Memo1;
    // Each widget is flipped on its own: a hidden one is shown, a shown one hidden. If both start
    // hidden, one F5 shows both.
    workingList->setVisible(workingList->isHidden());
    memo->setVisible(memo->isHidden());
    return true;
}

bool MainWindow::FormClose() {
    return session_->Close();
}

void MainWindow::SetStatusText(const QString& text) {
    bottom_->SetStatusText(text);
}

QString MainWindow::StatusText() const {
    return bottom_->StatusText();
}

void MainWindow::SetProgress(int percent) {
    bottom_->SetProgress(percent);
}

// The page control reports ShowToParent or HideToParent when it is shown or hidden. The welcome
// area is set to the opposite state, and the event is always passed on.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MainPageC &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        welcome_->setVisible(event->type() == QEvent::HideToParent);
    return QWidget::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

// Only a show that the program itself caused runs FormShow.
void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window restored from the task bar is not shown anew.
    if (!event->spontaneous())
        FormShow();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyDown(*event))
        QWidget::keyPressEvent(event);
}

// A false result from the session keeps the window open.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(FormClose());
}

} // namespace tunbox

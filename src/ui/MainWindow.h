#pragma once

#include "link/UnitPause.h"
#include "ui/settings/SettingsPages.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QKeyEvent;

namespace tunbox {

class BackupController;
class BusWatcher;
class BackupPage;
class BottomStrip;
class CommandColumn;
class CommandController;
class ConnectionController;
class Dialogs;
class FirmwareController;
class HelpController;
class LanguageController;
class LogController;
class LogPanel;
class MainPage;
class PageControl;
class ServiceController;
class Session;
class ThreadedExchangeRunner;
class Transport;
class WelcomeArea;
class WindowPrompts;
class WorkingImage;

// What the window works with. The transport and the dialogs must outlive the
// window; programDir is the folder beside the program where its files live.
struct WindowServices {
    Transport& transport;
    Dialogs& dialogs;
    QString programDir;
    QDate today = QDate::currentDate();
    // How an exchange waits the pauses the unit needs, on its worker thread:
    // really, unless a test has no need to.
    std::function<void(int ms)> pause = WaitUnitPause;
};

// The program's one window, a front end of the session: the page area on the
// left holds the page control over the welcome area, the command column stands
// on the right, the status line and the language controls form the bottom
// strip. Each feature's controller forwards the user's acts on its controls to
// the session and shows the session's state on them.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int ClientWidth = 794;
    static constexpr int ClientHeight = 570;

    explicit MainWindow(const WindowServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Keeps objects the window's services depend on alive as long as the window.
    void KeepAlive(std::shared_ptr<void> owned);

    // Each time the window is shown: the welcome area shows, the extra tabs and
    // the partner-brand texts are hidden.
    void FormShow();
    // F5 shows or hides the working list and Memo1 while no control has the
    // keyboard focus; returns whether the key was handled.
    bool FormKeyDown(const QKeyEvent& event);
    // Asks whether to leave; on Yes closes the unit's pipes and returns true.
    // Refused without a question while an exchange with the unit runs.
    bool FormClose();

    void SetStatusText(const QString& text);
    QString StatusText() const;
    void SetProgress(int percent);

    // The work with the unit the window shows.
    tunbox::Session& Session() const { return *session_; }
    // The working image the hidden list TempListB2 shows.
    WorkingImage& Image() const;
    // Runs the session's exchanges off the window's thread.
    ThreadedExchangeRunner& Exchanges() const { return *runner_; }

    WelcomeArea* Welcome() const { return welcome_; }
    CommandColumn* Commands() const { return commands_; }
    BottomStrip& Bottom() const { return *bottom_; }

    // The controllers, whose handlers are the window's entry points.
    ConnectionController& Connection() const { return *connection_; }
    FirmwareController& Firmware() const { return *firmware_; }
    BackupController& Backup() const { return *backup_; }
    CommandController& CommandHandlers() const { return *commandHandlers_; }
    LanguageController& Language() const { return *language_; }
    HelpController& Help() const { return *help_; }
    ServiceController& Service() const { return *service_; }
    BusWatcher& Bus() const { return *busWatcher_; }
    LogController& LogView() const { return *log_; }

    // The exchange log's window, hidden until the user opens it.
    LogPanel* LogWindow() const { return logPanel_; }

    // Sets every caption again in the active language.
    void RetranslateUi();

    // The page control and its four pages, each under its own object name; the
    // widget tree owns them. The two output settings pages serve repeater and
    // relay-module units, and the receiver in autonomous work.
    PageControl* MainPageC = nullptr;
    MainPage* MainTabSh = nullptr;
    BackupPage* RegistBackupTabSh = nullptr;
    ReleSettingsPage* ReleSettingsTabSh = nullptr;
    RpuSettingsPage* ReleSettingsTabRPU = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildAreas();
    void BuildControllers(Dialogs& dialogs, const QString& programDir);
    void RetranslateWindow();

    // Destroyed last, after everything that may use the services.
    std::shared_ptr<void> keptAlive_;

    WelcomeArea* welcome_ = nullptr;
    CommandColumn* commands_ = nullptr;
    std::unique_ptr<BottomStrip> bottom_;
    std::unique_ptr<WindowPrompts> prompts_;
    std::unique_ptr<ThreadedExchangeRunner> runner_;
    std::unique_ptr<tunbox::Session> session_;

    ConnectionController* connection_ = nullptr;
    FirmwareController* firmware_ = nullptr;
    BackupController* backup_ = nullptr;
    CommandController* commandHandlers_ = nullptr;
    LanguageController* language_ = nullptr;
    HelpController* help_ = nullptr;
    ServiceController* service_ = nullptr;
    BusWatcher* busWatcher_ = nullptr;
    LogPanel* logPanel_ = nullptr;
    LogController* log_ = nullptr;
};

// The program's window with the real transport and the desktop's dialogs.
std::unique_ptr<QWidget> CreateMainWindow();

} // namespace tunbox

#pragma once

#include "files/LineFile.h"
#include "model/OperatingMode.h"
#include "session/Outcome.h"
#include "session/ServiceFlow.h"
#include "session/SessionCore.h"
#include "session/SessionState.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tunbox {

class BackupFlow;
class ConnectionFlow;
class FirmwareFlow;
class SettingsFileFlow;
class ServiceFlow;
class SettingsPageModel;
class TransferFlow;
class WorkingImage;

// What a comparison found, when it could be made.
struct ComparisonResult {
    Outcome outcome;
    std::optional<Comparison> comparison;
};

// The program's work with a unit, without a window: its state, and one call
// per user act that runs the act's exchanges in order, shows its texts and
// asks its questions through the front end's Prompts, and returns what became
// of it. The window is a front end that forwards the user's acts here and
// shows State() whenever StateChanged() is emitted; the command line is
// another.
class Session : public QObject {
    Q_OBJECT
  public:
    explicit Session(const SessionServices& services, QObject* parent = nullptr);
    ~Session() override;

    const SessionState& State() const;
    // What the user may do now.
    Offers Offered() const { return OffersOf(State()); }

    // What the session did, for support.
    ExchangeLog& Log();

    // The working image of the last file or transfer operation.
    WorkingImage& Image();
    const WorkingImage& Image() const;
    // The settings of a settings page (ReleSettings or RpuSettings).
    SettingsPageModel& PageModel(Page page);
    const SettingsPageModel& PageModel(Page page) const;

    // The folder the program's files live in.
    const QString& ProgramDir() const;
    // "_" + ddmmyy of the start day + "_", a part of backup file names.
    const QString& DateTag() const;
    // The file name the last firmware scan offered as an update.
    const QString& NewFirmwareFile() const;
    // Bytes of the firmware file last read.
    unsigned FirmwareSize() const;

    // How file saves write (tests pass a device that fails on demand).
    void SetSaveFileFactory(SaveFileFactory factory);
    // Changes the state directly, for tests and pictures that start from a
    // given state; the front end is shown the result.
    void Preset(const std::function<void(SessionState&)>& edit);

    // The user's acts. Each returns what became of it.

    // "демо" (demo true) or "on-line" chosen in the work mode box.
    Outcome ChooseWorkMode(bool demo);
    // Connect: opens the single attached unit and enters the main page.
    Outcome Connect();
    // Disconnect: breaks the link; the pipes stay open.
    Outcome Disconnect();
    // The user chose page: the page-entry work runs for it.
    Outcome EnterPage(Page page);
    // A mode button became checked.
    Outcome ChooseOperatingMode(OperatingMode mode);
    // "Считать" and "Записать" on the active page.
    Outcome ReadUnit();
    Outcome WriteUnit();
    // "Завод. настройки".
    Outcome ApplyFactorySettings();
    // "Сохранить" and "Загрузить" on the active page.
    Outcome SaveFile();
    Outcome LoadFile();
    // "Создать", "Восстановить", "Удалить" of the backup page.
    Outcome ChooseBackupAction(BackupAction action);
    // "РПУ" or "РТР" chosen on the backup page; Ok().
    Outcome ChooseBackupMode(OperatingMode mode);
    // The module address text is left while mode is chosen: Failure::File
    // (after 10030) when refused.
    Outcome CheckModuleAddress(OperatingMode mode, const QString& text);
    // What the user typed into the object number and module address fields.
    void SetObjectNumber(const QString& text);
    void SetModuleAddress(const QString& text);
    // A click on entry index of the firmware file list.
    Outcome ReadFirmwareFile(int index);
    // "Обновить ПО устройства": uploads the file last read, then connects again.
    Outcome UpdateFirmware();
    // Leaving the program: asks, and on Yes closes the unit's pipes; false when
    // the program stays (No, or an exchange is running).
    bool Close();
    // The window was shown: the welcome area shows, the extra tabs are hidden.
    void ShowWelcome();

    // Asks the transport to tell, from any thread, when units may have arrived
    // or left; false when it cannot, and the front end then calls FollowBus
    // about once a second itself.
    bool WatchBus(std::function<void()> changed);
    // Looks at the units on the bus (see ConnectionFlow::FollowBus); nothing
    // while an operation or an exchange runs (a failed exchange reports a unit
    // that left itself): the front end looks again once it has ended.
    std::optional<Outcome> FollowBus();

    // The service commands: comparisons (nothing in the window changes) and
    // the commissioning report. What the user may give now.
    ServiceOffers ServiceOffered() const { return ServiceOffersOf(State()); }
    // The active settings page against the unit, or on the backup page the
    // unit's registration memory against a backup file.
    ComparisonResult CompareWithUnit();
    // The active settings page against a settings file.
    ComparisonResult CompareWithFile();
    // Two settings files read as page (ReleSettings or RpuSettings) reads them.
    ComparisonResult CompareSettingsFiles(Page page);
    // Two backup files.
    ComparisonResult CompareBackupFiles();
    // A comparison's table into a text file.
    Outcome SaveComparison(const Comparison& comparison);
    // The commissioning report into a PDF file, written by write.
    Outcome SaveReport(const ReportWriter& write);
    // The commissioning report through print.
    Outcome PrintReport(const ReportPrinter& print);

  signals:
    // The state changed; the front end shows State() again.
    void StateChanged();

  private:
    template <typename Act> Outcome Record(Act&& act);

    std::unique_ptr<SessionCore> core_;
    std::unique_ptr<TransferFlow> transfers_;
    std::unique_ptr<FirmwareFlow> firmware_;
    std::unique_ptr<ConnectionFlow> connection_;
    std::unique_ptr<SettingsFileFlow> settingsFiles_;
    std::unique_ptr<BackupFlow> backup_;
    std::unique_ptr<ServiceFlow> service_;
    int operationsRunning_ = 0;
};

} // namespace tunbox

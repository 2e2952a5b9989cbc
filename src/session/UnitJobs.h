#pragma once

#include "link/UnitIdentity.h"
#include "model/OperatingMode.h"
#include "model/RejectedCell.h"
#include "session/Outcome.h"
#include "session/ServiceFlow.h"
#include "session/SessionCore.h"
#include "session/SessionState.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tunbox {

class BackupFlow;
class ConnectionFlow;
class FirmwareFlow;
class ServiceFlow;
class SettingsFileFlow;
class TransferFlow;

// An operating mode the unit's firmware serves and the pages the window shows
// beside the main page while it is chosen.
struct ModePages {
    OperatingMode mode = OperatingMode::None;
    std::vector<Page> pages;
};

// The unit as Identify found it.
struct UnitSummary {
    UnitIdentity unit;
    QString versionText; // "10_4"
    std::vector<ModePages> modes;
    // The newest firmware file of the unit's family in "base", the version its
    // name gives and whether that is newer than the unit's; empty when the
    // folder holds none.
    QString newestFirmware;
    QString newestVersion;
    bool newer = false;
};

struct IdentifyResult {
    Outcome outcome;
    UnitSummary summary;
};

// A job's outcome and the file it wrote.
struct FileJobResult {
    Outcome outcome;
    QString file;
};

// What a firmware update uploads.
struct FirmwareRequest {
    // A file name in "base" or an absolute path; empty for the newest file of
    // the family.
    QString file;
    // The family asked for (Rpu for receiver/repeater firmware, Mro for
    // relay-module firmware); None: the one the file's name marks, else the
    // unit's.
    OperatingMode family = OperatingMode::None;
};

struct FirmwareResult {
    Outcome outcome;
    QString file;             // the file uploaded (or that was to be)
    QString version;          // the version the unit reports afterwards
    QStringList safetyCopies; // the copy of the unit's memory saved before the upload
};

// The unit's settings of a page in words.
struct DescriptionResult {
    Outcome outcome;
    std::optional<SettingsDescription> description;
};

// The command line's jobs: whole tasks on one unit, each a chain of the
// window's own steps (the same exchanges, checks and messages) without the
// questions a job must not ask. Every job connects as Connect does (the unit
// opened and identified on the main page, no update offered), enters the
// page the window does the work on and ends there; the pipes stay open for
// the caller to close. Files are given to a job instead of chosen in dialogs;
// the questions that remain (overwrite, update, change of firmware family)
// and every text go to the front end's Prompts, and each job returns what
// became of it.
class UnitJobs {
  public:
    explicit UnitJobs(const SessionServices& services);
    ~UnitJobs();

    const SessionState& State() const;
    // Every exchange and file operation of the jobs.
    ExchangeLog& Log();

    // Opens the unit, identifies it and sums up what it offers.
    IdentifyResult Identify();
    // Looks at the bus about twice a second until exactly one unit is there,
    // for at most timeoutMs when given.
    Outcome WaitForUnit(std::optional<int> timeoutMs);

    // Page is ReleSettings or RpuSettings. The settings block as "Считать"
    // shows it on that page, saved to file as "Сохранить" saves it.
    Outcome ReadSettings(Page page, const QString& file);
    // The file loaded on the page as "Загрузить" loads it, the other page
    // showing the unit's bytes, then both written as "Записать" writes them.
    Outcome WriteSettings(Page page, const QString& file);
    // The same with the page's factory settings instead of a file.
    Outcome WriteFactorySettings(Page page);

    // The registration memory read and saved in "reg" under the name the
    // backup page suggests for mode (Rpu or Rtr), module address and object.
    FileJobResult CreateBackup(OperatingMode mode, const QString& moduleAddress,
                               const QString& objectNumber);
    // A backup file loaded and written to the registration memory.
    Outcome RestoreBackup(const QString& file);

    // A firmware file read and checked, the upload asked for and made, then
    // the unit connected anew.
    FirmwareResult UpdateFirmware(const FirmwareRequest& request);

    // The settings block read on page (ReleSettings or RpuSettings) and told as
    // that page shows it, nothing applied.
    DescriptionResult DescribeSettings(Page page);
    // The commissioning report read from the unit as the window's "Отчёт"
    // reads it, for the pages of mode; for None (the mode left to the reader)
    // every settings page the unit's firmware has, the operating mode untold.
    // site and engineer fill their lines; write renders it into file, which
    // is replaced only after a Yes.
    Outcome SaveReport(OperatingMode mode, const QString& file, const QString& site,
                       const QString& engineer, const ReportWriter& write);

  private:
    class JobPrompts;

    template <typename Job> Outcome Record(Job&& job);
    bool Connect(const Outcome& outcome);
    bool EnterPage(Page page, const Outcome& outcome);
    UnitSummary Summarise();
    bool TakeSettings(std::span<const quint32> block);
    bool TakeOtherPage(Page page, std::span<const quint32> block);
    void ReportBadData(const std::optional<RejectedCell>& cell);
    Outcome WriteSettingsWith(Page page, const std::function<void()>& fill);
    bool AskUpload(const QString& file, bool familyChange, bool newest);

    std::unique_ptr<JobPrompts> prompts_;
    std::unique_ptr<SessionCore> core_;
    std::unique_ptr<TransferFlow> transfers_;
    std::unique_ptr<FirmwareFlow> firmware_;
    std::unique_ptr<ConnectionFlow> connection_;
    std::unique_ptr<SettingsFileFlow> settingsFiles_;
    std::unique_ptr<BackupFlow> backup_;
    std::unique_ptr<ServiceFlow> service_;
};

} // namespace tunbox

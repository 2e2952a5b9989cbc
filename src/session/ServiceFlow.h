#pragma once

#include "files/FileOutcome.h"
#include "session/CommissioningReport.h"
#include "session/Comparison.h"
#include "session/SessionState.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tunbox {

class SessionCore;
class TransferFlow;

// Which service commands the user may give in a state.
struct ServiceOffers {
    // The active settings page against the unit's settings, or on the backup
    // page the unit's registration memory against a backup file: connected on
    // one of those pages.
    bool compareUnit = false;
    // The active settings page against a settings file.
    bool compareFile = false;
    // Two settings files, or two backup files: any time no firmware work runs.
    bool compareFiles = false;
    // The commissioning report: connected on a settings or the backup page, or
    // in demo work with a settings page shown.
    bool report = false;

    bool operator==(const ServiceOffers&) const = default;
};

ServiceOffers ServiceOffersOf(const SessionState& state);

// Writes a report to path (the front end renders it); what became of the file.
using ReportWriter = std::function<FileOutcome(const CommissioningReport&, const QString& path)>;
// Prints a report through the system's print dialog; false when the user
// cancelled it.
using ReportPrinter = std::function<bool(const CommissioningReport&)>;

// The service commands: comparing settings and registration memory between the
// pages, the unit and files, and the commissioning report. None of them
// changes a page, the working image or the unit: what they read from the unit
// or from files is only described.
class ServiceFlow {
  public:
    ServiceFlow(SessionCore& core, TransferFlow& transfers) : core_(core), transfers_(transfers) {}

    // The active settings page (as it would be written) against the unit's
    // settings block; on the backup page the unit's registration memory against
    // a backup file the user chooses.
    std::optional<Comparison> CompareWithUnit();
    // The unit's settings block described as the active settings page shows
    // it, the read's status showing statusId; nothing after a failed read
    // (reported as every failed read) or for data the page refuses (named in
    // an error box, the unit stays connected).
    std::optional<SettingsDescription> DescribeUnitSettings(int statusId);
    // The active settings page against a settings file the user chooses.
    std::optional<Comparison> CompareWithFile();
    // Two settings files the user chooses, both read as page (ReleSettings or
    // RpuSettings) reads them.
    std::optional<Comparison> CompareSettingsFiles(Page page);
    // Two backup files the user chooses.
    std::optional<Comparison> CompareBackupFiles();
    // The comparison's text into a file the user chooses.
    void SaveComparison(const Comparison& comparison);

    // What a report holds now: read from the unit when connected (its settings
    // block for each settings page its mode offers, its registration memory for
    // the configuration code where the backup page is offered), else what the
    // pages show.
    // site and engineer fill their lines (empty: a line to fill in by hand).
    std::optional<CommissioningReport> GatherReport(const QString& site = {},
                                                    const QString& engineer = {});
    // The report into a PDF file the user chooses, with site and engineer.
    void SaveReport(const ReportWriter& write, const QString& site = {},
                    const QString& engineer = {});
    // The report through the system's print dialog.
    void PrintReport(const ReportPrinter& print);

  private:
    std::optional<SettingsDescription> DescribeActivePage();
    std::optional<SettingsDescription> DescribeUnitImage(Page page, std::span<const quint32> block);
    // What the mode rules see of page's state.
    UnitContext PageContext(Page page) const;
    std::optional<SettingsDescription> DescribeSettingsFile(const QString& path, Page page,
                                                            const UnitContext& context);
    std::optional<std::vector<quint32>> ReadBackupValues(const QString& path);
    std::optional<std::vector<quint32>> ReadUnit(std::uint8_t count, std::uint8_t address,
                                                 int statusId);
    QString ChooseToOpen(Page page, int titleId);
    std::optional<Comparison> Finish(Comparison comparison);

    SessionCore& core_;
    TransferFlow& transfers_;
};

// The subject a comparison of page's settings names: the page's name.
QString PageSubject(Page page);

} // namespace tunbox

/*
 * Connects the comparison and report actions of a CommandColumn to the Session and keeps the
 * enabled state of those commands in line with what the session offers. Each comparison command
 * asks the session for a result, and Show opens the comparison dialog through Dialogs only when a
 * Comparison came back. That dialog gets a callback that saves the comparison through the session.
 * The report commands pass the session a writer or a printer callback, and ShowOffers re-reads
 * ServiceOffered on every StateChanged.
 */
#include "ui/service/ServiceController.h"

#include "report/ReportDocument.h"
#include "session/Session.h"
#include "ui/commands/CommandColumn.h"
#include "ui/common/Dialogs.h"

namespace tunbox {

ServiceController::ServiceController(Session& session, Dialogs& dialogs, CommandColumn& commands)
    : QObject(&commands), session_(session), dialogs_(dialogs), commands_(commands) {
    connect(commands.CompareUnitAction, &QAction::triggered, this,
            [this] { CompareWithUnitClick(); });
    connect(commands.CompareFileAction, &QAction::triggered, this,
            [this] { CompareWithFileClick(); });
    connect(commands.CompareReleFilesAction, &QAction::triggered, this,
            [this] { CompareSettingsFilesClick(Page::ReleSettings); });
    connect(commands.CompareRpuFilesAction, &QAction::triggered, this,
            [this] { CompareSettingsFilesClick(Page::RpuSettings); });
    connect(commands.CompareBackupFilesAction, &QAction::triggered, this,
            [this] { CompareBackupFilesClick(); });
    connect(commands.SaveReportAction, &QAction::triggered, this, [this] { SaveReportClick(); });
    connect(commands.PrintReportAction, &QAction::triggered, this, [this] { PrintReportClick(); });
    // Every session state change re-evaluates which commands can be used.
    connect(&session, &Session::StateChanged, this, [this] { ShowOffers(); });
    // Runs once now, so the commands match the session before its first StateChanged.
    ShowOffers();
}

void ServiceController::CompareWithUnitClick() {
    Show(session_.CompareWithUnit().comparison);
}

void ServiceController::CompareWithFileClick() {
    Show(session_.CompareWithFile().comparison);
}

void ServiceController::CompareSettingsFilesClick(Page page) {
    Show(session_.CompareSettingsFiles(page).comparison);
}

void ServiceController::CompareBackupFilesClick() {
    Show(session_.CompareBackupFiles().comparison);
}

void ServiceController::SaveReportClick() {
    // The session supplies the report and a target path; the lambda only writes the PDF and
    // returns WriteReportPdf's result to the session.
    session_.SaveReport([](const CommissioningReport& report, const QString& path) {
        return WriteReportPdf(report, path);
    });
}

void ServiceController::PrintReportClick() {
    session_.PrintReport([this](const CommissioningReport& report) {
        // The print dialog gets the report title and a paint callback that draws the report with
        // PaintReport onto the device that PrintDocument provides.
        return dialogs_.PrintDocument(
            report.title, [&report](QPagedPaintDevice& device) { PaintReport(report, device); });
    });
}

void ServiceController::Show(const std::optional<Comparison>& comparison) {
    // An empty optional means the session produced no comparison, so no dialog is opened.
    if (!comparison)
        return;
    // The save callback goes back to the session with the same comparison that the dialog shows.
    dialogs_.ShowComparison(*comparison,
                            [this, &comparison] { session_.SaveComparison(*comparison); });
}

void ServiceController::ShowOffers() {
    const ServiceOffers offers = session_.ServiceOffered();
    commands_.CompareUnitAction->setEnabled(offers.compareUnit);
    commands_.CompareFileAction->setEnabled(offers.compareFile);
    // The relay, RPU and backup file comparisons share the single compareFiles flag.
    for (QAction* files : {commands_.CompareReleFilesAction, commands_.CompareRpuFilesAction,
                           commands_.CompareBackupFilesAction})
        files->setEnabled(offers.compareFiles);
    // The group button is enabled when any of the three comparison kinds is offered; for example,
    // compareFile alone is enough.
    commands_.CompareButton->setEnabled(offers.compareUnit || offers.compareFile ||
                                        offers.compareFiles);
    // Saving and printing the report, and the report button, all follow the one report flag.
    commands_.SaveReportAction->setEnabled(offers.report);
    commands_.PrintReportAction->setEnabled(offers.report);
    commands_.ReportButton->setEnabled(offers.report);
}

} // namespace tunbox

/*
 * Runs the service commands. Each comparison first picks its two sides: the active page packed as
 * a write would send it, the unit's settings or registration block, or settings and backup files.
 * Settings are turned into descriptions through the page rules, both sides go to the comparison
 * functions, and Finish reports the result in the status line. The report gathers facts from the
 * state, then either describes the page models or reads the unit's settings block once for both
 * settings pages and its registration block for the configuration code. Cancels, file refusals and
 * refused unit data are shown and marked on the core where they happen, so callers only test the
 * optional.
 */
#include "session/ServiceFlow.h"

#include "app/MessageIds.h"
#include "app/MessageTable.h"
#include "files/BackupFile.h"
#include "files/FileDialogSetup.h"
#include "files/FileMessages.h"
#include "files/OutputSettingsFile.h"
#include "link/BlockTransfer.h"
#include "model/MessageText.h"
#include "session/ServiceFiles.h"
#include "session/SessionCore.h"
#include "session/TransferFlow.h"

#include <QDateTime>
#include <QFileInfo>

namespace tunbox {
namespace {

// True only when connected, with the pages shown and a settings page or the backup page active.
// These are the states in which the unit itself is read for a comparison or the report.
bool UnitPage(const SessionState& state) {
    const Page page = state.pages.active;
    return state.connection == Connection::Connected && state.pages.shown &&
           (IsSettingsPage(page) || page == Page::Backup);
}

QString FileName(const QString& path) {
    return QFileInfo(path).fileName();
}

FileDialogSetup SaveDialog(int titleId, int filterId, const QString& suffix, const QString& name) {
    FileDialogSetup setup;
    setup.titleId = titleId;
    setup.filterId = filterId;
    setup.defaultSuffix = suffix;
    setup.fileName = name;
    return setup;
}

} // namespace

// Nothing is offered while any firmware work runs. Otherwise comparing two files is always
// offered, and comparing with a file needs a shown settings page in connected or demo work. In
// demo work the report needs the releTab or rpuTab shown.
ServiceOffers ServiceOffersOf(const SessionState& state) {
    ServiceOffers offers;
    if (state.firmware.work != FirmwareWork::None)
        return offers;
    const bool demo = state.connection == Connection::Demo;
    const bool connected = state.connection == Connection::Connected;
    const Page page = state.pages.active;
    offers.compareUnit = UnitPage(state);
    offers.compareFile = (connected || demo) && state.pages.shown && IsSettingsPage(page);
    offers.compareFiles = true;
    offers.report = UnitPage(state) || (demo && (state.pages.releTab || state.pages.rpuTab));
    return offers;
}

QString PageSubject(Page page) {
    return Msg(page == Page::RpuSettings ? msg::RpuSubject : msg::ReleSubject);
}

std::optional<Comparison> ServiceFlow::CompareWithUnit() {
    const Page page = core_.state.pages.active;
    // On the backup page the file is chosen and read first, so a cancel or a bad file ends the
    // command before the unit is read.
    if (page == Page::Backup) {
        const QString path = ChooseToOpen(Page::Backup, msg::ChooseCompareFile);
        if (path.isEmpty())
            return std::nullopt;
        // This calls the member of the same name, which logs the read and shows the refusal, not
        // the free function it wraps.
        const std::optional<std::vector<quint32>> file = ReadBackupValues(path);
        if (!file)
            return std::nullopt;
        const std::optional<std::vector<quint32>> unit =
            ReadUnit(RegistrationBlockCount, RegistrationBlockAddress, msg::ReadingForComparison);
        if (!unit)
            return std::nullopt;
        // The unit is the first side and the file, named without its folder, the second.
        return Finish(CompareRegistration(*unit, *file, Msg(msg::UnitSource), FileName(path)));
    }
    if (!IsSettingsPage(page))
        return std::nullopt;
    // The unit is read only when the page itself could be described, since without that
    // description there is nothing to compare.
    const std::optional<SettingsDescription> shown = DescribeActivePage();
    const std::optional<SettingsDescription> unit =
        shown ? DescribeUnitSettings(msg::ReadingForComparison) : std::nullopt;
    if (!unit)
        return std::nullopt;
    return Finish(CompareSettings(*shown, *unit, PageSubject(page), Msg(msg::PageSource),
                                  Msg(msg::UnitSource)));
}

std::optional<SettingsDescription> ServiceFlow::DescribeUnitSettings(int statusId) {
    const Page page = core_.state.pages.active;
    const std::optional<std::vector<quint32>> block =
        ReadUnit(SettingsBlockCount, SettingsBlockAddress, statusId);
    if (!block)
        return std::nullopt;
    return DescribeUnitImage(page, *block);
}

std::optional<SettingsDescription> ServiceFlow::DescribeUnitImage(Page page,
                                                                  std::span<const quint32> block) {
    // DescribeImage fills this with the byte and value it refused, and the message then names
    // both.
    RejectedCell refused;
    std::optional<SettingsDescription> described =
        DescribeImage(RulesOf(page), block, PageContext(page), &Msg, &refused);
    if (!described) {
        const Note bad{msg::BadUnitData, FormatMessage(Msg(msg::BadUnitData),
                                                       {refused.byte, qlonglong{refused.value}})};
        core_.Status(bad);
        core_.ErrorBox(bad);
        // Failure::Unit is only marked here; the link is not broken, so the unit stays connected.
        core_.Fail(Failure::Unit);
    }
    return described;
}

UnitContext ServiceFlow::PageContext(Page page) const {
    UnitContext context = core_.Context();
    // With no operating mode chosen (a report of every page the firmware
    // has), the relay page is told as its own mode shows it.
    if (page == Page::ReleSettings && context.chosenMode == OperatingMode::None &&
        context.deviceMode == DeviceModeReceiver)
        context.chosenMode = OperatingMode::Rtr;
    return context;
}

std::optional<Comparison> ServiceFlow::CompareWithFile() {
    const Page page = core_.state.pages.active;
    if (!IsSettingsPage(page))
        return std::nullopt;
    const QString path = ChooseToOpen(page, msg::ChooseCompareFile);
    if (path.isEmpty())
        return std::nullopt;
    // Both sides are built before either is tested, so the chosen file is read and logged, and its
    // refusal shown, even when the page cannot be described.
    const std::optional<SettingsDescription> shown = DescribeActivePage();
    const std::optional<SettingsDescription> file =
        DescribeSettingsFile(path, page, PageContext(page));
    if (!shown || !file)
        return std::nullopt;
    return Finish(
        CompareSettings(*shown, *file, PageSubject(page), Msg(msg::PageSource), FileName(path)));
}

std::optional<Comparison> ServiceFlow::CompareSettingsFiles(Page page) {
    if (!IsSettingsPage(page))
        return std::nullopt;
    // Both paths are chosen before any file is read; a cancel on either ends the command with
    // Declined marked.
    const QString first = ChooseToOpen(page, msg::ChooseFirstFile);
    if (first.isEmpty())
        return std::nullopt;
    const QString second = ChooseToOpen(page, msg::ChooseSecondFile);
    if (second.isEmpty())
        return std::nullopt;
    // Without the page, both are told as demo work shows them.
    const std::optional<SettingsDescription> a = DescribeSettingsFile(first, page, FileContext());
    if (!a)
        return std::nullopt;
    const std::optional<SettingsDescription> b = DescribeSettingsFile(second, page, FileContext());
    if (!b)
        return std::nullopt;
    return Finish(CompareSettings(*a, *b, PageSubject(page), FileName(first), FileName(second)));
}

std::optional<Comparison> ServiceFlow::CompareBackupFiles() {
    const QString first = ChooseToOpen(Page::Backup, msg::ChooseFirstFile);
    if (first.isEmpty())
        return std::nullopt;
    const QString second = ChooseToOpen(Page::Backup, msg::ChooseSecondFile);
    if (second.isEmpty())
        return std::nullopt;
    // The files are read and checked in turn, so a bad first file stops the command before the
    // second is read.
    const std::optional<std::vector<quint32>> a = ReadBackupValues(first);
    if (!a)
        return std::nullopt;
    const std::optional<std::vector<quint32>> b = ReadBackupValues(second);
    if (!b)
        return std::nullopt;
    return Finish(CompareRegistration(*a, *b, FileName(first), FileName(second)));
}

void ServiceFlow::SaveComparison(const Comparison& comparison) {
    // The status names the save first. A cancelled dialog marks Declined; otherwise SaveLines is
    // given the comparison's text and the saved message.
    core_.Status(msg::ComparisonSaveStart);
    const QString path =
        core_.ChooseFile(true, SaveDialog(msg::ComparisonSaveStart, msg::TextFileFilter,
                                          QStringLiteral("txt"), QStringLiteral("comparison.txt")));
    if (path.isEmpty()) {
        core_.Status(msg::SaveCancelled);
        core_.Fail(Failure::Declined);
        return;
    }
    core_.SaveLines(path, ComparisonText(comparison), msg::ComparisonSaved);
}

std::optional<CommissioningReport> ServiceFlow::GatherReport(const QString& site,
                                                             const QString& engineer) {
    const SessionState& state = core_.state;
    // Decided once for the whole report: from the unit when connected on a unit page, otherwise
    // from the page models, which also covers demo work.
    const bool fromUnit = UnitPage(state);
    ReportFacts facts;
    facts.programName = Msg(msg::ProgramName);
    facts.programVersion = ProgramVersion();
    facts.when = QDateTime::currentDateTime();
    facts.demo = core_.Demo();
    facts.unitTypeTextId = state.typeTextId;
    facts.versionText = state.versionText;
    facts.mode = state.firmware.chosen;
    // The state's configuration code is only the default; a registration read below replaces it.
    facts.confCode = state.backup.confCode;
    facts.site = site;
    facts.engineer = engineer;

    // Shared by both settings pages, so the unit's settings block is read at most once per report.
    std::optional<std::vector<quint32>> block;
    for (const Page page : {Page::ReleSettings, Page::RpuSettings}) {
        // Only pages whose tab is shown go into the report, relay page first, then the RPU page.
        if (!(page == Page::ReleSettings ? state.pages.releTab : state.pages.rpuTab))
            continue;
        const PageRules& rules = RulesOf(page);
        ReportPage described{page == Page::RpuSettings, {}};
        if (!fromUnit) {
            // Without the unit, the page model's current state is described as the page holds it.
            described.description =
                DescribePage(rules, core_.PageModel(page).State(), PageContext(page), &Msg);
            facts.pages.push_back(std::move(described));
            continue;
        }
        if (!block)
            block = ReadUnit(SettingsBlockCount, SettingsBlockAddress, msg::ReadingForReport);
        // The failed read is already reported, and the whole report is dropped rather than built
        // in part.
        if (!block)
            return std::nullopt;
        std::optional<SettingsDescription> description = DescribeUnitImage(page, *block);
        if (!description)
            return std::nullopt;
        described.description = std::move(*description);
        facts.pages.push_back(std::move(described));
    }
    if (fromUnit && state.pages.backupTab) {
        const std::optional<std::vector<quint32>> registration =
            ReadUnit(RegistrationBlockCount, RegistrationBlockAddress, msg::ReadingForReport);
        if (!registration)
            return std::nullopt;
        // The last word of the registration block becomes the configuration code, written in
        // decimal.
        facts.confCode = QString::number(registration->back());
    }
    return BuildReport(facts);
}

void ServiceFlow::SaveReport(const ReportWriter& write, const QString& site,
                             const QString& engineer) {
    core_.Status(msg::ReportSaveStart);
    // The suggested name is report_, then the version text and an underscore when there is one,
    // then local time as yyyyMMdd-HHmm. With no version text it is report_ plus the stamp only.
    const QString name =
        QStringLiteral("report_%1%2.pdf")
            .arg(core_.state.versionText.isEmpty() ? QString()
                                                   : core_.state.versionText + QLatin1Char('_'),
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmm")));
    const QString path = core_.ChooseFile(
        true, SaveDialog(msg::ReportSaveStart, msg::PdfFileFilter, QStringLiteral("pdf"), name));
    const QFileInfo target(path);
    // The overwrite question is also asked for a symbolic link, which exists() alone misses when
    // the link's target is gone.
    if (path.isEmpty() ||
        ((target.exists() || target.isSymLink()) && !core_.Ask(Message(msg::OverwriteQuestion)))) {
        core_.Status(msg::SaveCancelled);
        core_.Fail(Failure::Declined);
        return;
    }
    // The unit is read only after the path is settled, so a cancelled dialog costs no exchange.
    const std::optional<CommissioningReport> report = GatherReport(site, engineer);
    if (!report)
        return;
    // Timing starts just before the writer runs, so the log measures the write alone; the file
    // size is logged only when the write held, 0 otherwise.
    const SessionCore::FileStopwatch watch;
    const FileOutcome outcome = write(*report, path);
    core_.LogFile(QStringLiteral("write"), path, outcome,
                  outcome.Ok() ? static_cast<std::uint64_t>(QFileInfo(path).size()) : 0, watch);
    if (!outcome.Ok()) {
        core_.ErrorBox(
            {FileWriteErrorId, SaveErrorText(Msg, SessionCore::ShownName(path), outcome)});
        core_.Fail(Failure::File);
        return;
    }
    core_.Status(
        {msg::ReportSaved, FormatMessage(Msg(msg::ReportSaved), {SessionCore::ShownName(path)})});
}

void ServiceFlow::PrintReport(const ReportPrinter& print) {
    // Site and engineer stay empty here, so the printed report leaves those lines to fill in by
    // hand.
    const std::optional<CommissioningReport> report = GatherReport();
    if (!report)
        return;
    if (print(*report)) {
        core_.Status(msg::ReportPrinted);
        return;
    }
    core_.Status(msg::PrintCancelled);
    core_.Fail(Failure::Declined);
}

std::optional<SettingsDescription> ServiceFlow::DescribeActivePage() {
    // What a write would send: the page packed into a block, as the unit
    // would hold it.
    const Page page = core_.state.pages.active;
    // A zero-filled image of the settings length, so any word Pack does not set stays zero.
    std::vector<quint32> image(SettingsImageLength, 0);
    core_.PageModel(page).Pack(image);
    return DescribeImage(RulesOf(page), image, PageContext(page), &Msg);
}

std::optional<SettingsDescription> ServiceFlow::DescribeSettingsFile(const QString& path, Page page,
                                                                     const UnitContext& context) {
    // Started before the read so the logged time covers it. The read is logged whether it held or
    // not, with the bytes of the lines read.
    const SessionCore::FileStopwatch watch;
    DescribedSettingsFile file = tunbox::DescribeSettingsFile(path, page, context);
    core_.LogFile(QStringLiteral("read"), path, file.data.file,
                  SessionCore::BytesOf(file.data.lines), watch);
    if (!file.description) {
        core_.ErrorBox({FileReadErrorId, file.error});
        core_.Fail(Failure::File);
    }
    return std::move(file.description);
}

std::optional<std::vector<quint32>> ServiceFlow::ReadBackupValues(const QString& path) {
    const SessionCore::FileStopwatch watch;
    BackupFileValues file = tunbox::ReadBackupValues(path);
    core_.LogFile(QStringLiteral("read"), path, file.data.file,
                  SessionCore::BytesOf(file.data.lines), watch);
    // No values means the file failed to open or had a bad line; the prepared refusal text is
    // shown and File is marked.
    if (!file.values) {
        core_.ErrorBox({FileReadErrorId, file.error});
        core_.Fail(Failure::File);
    }
    return std::move(file.values);
}

std::optional<std::vector<quint32>> ServiceFlow::ReadUnit(std::uint8_t count, std::uint8_t address,
                                                          int statusId) {
    // Sized count times BlockLength words, so a count of 2 holds two whole blocks; the size_t
    // widening keeps the product in the vector's size type.
    std::vector<quint32> values(std::size_t{count} * BlockLength, 0);
    // A failure is reported and leaves the session not connected.
    if (!transfers_.ReadArea(count, address, values, statusId))
        return std::nullopt;
    // Progress is set back to zero only after a read that held.
    core_.SetProgress(0);
    return values;
}

QString ServiceFlow::ChooseToOpen(Page page, int titleId) {
    FileDialogSetup setup =
        page == Page::Backup ? BackupLoadDialog(OperatingMode::None) : SettingsLoadDialog();
    setup.titleId = titleId;
    const QString path = core_.ChooseFile(false, setup);
    // An empty path means the user cancelled. It is reported here, so callers just return nothing.
    if (path.isEmpty()) {
        core_.Status(msg::LoadCancelled);
        core_.Fail(Failure::Declined);
    }
    return path;
}

std::optional<Comparison> ServiceFlow::Finish(Comparison comparison) {
    // QStringList::value gives an empty string when the summary has no second line, so the status
    // never reads past the list.
    const QStringList summary = ComparisonSummary(comparison);
    core_.Status(
        {msg::ComparisonDone, FormatMessage(Msg(msg::ComparisonDone), {summary.value(1)})});
    return comparison;
}

} // namespace tunbox

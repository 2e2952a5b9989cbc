/*
 * Turns a parsed command line into a Report. RunCommand sends each unit command to a UnitJobs call
 * and fills report.outcome, report.data (the JSON members) and report.lines (the plain-text
 * lines). RunWithoutUnit handles the listings and the file-only descriptions and comparisons. The
 * helpers here build the data for identification, listings, settings descriptions, diffs and the
 * commissioning report; those that may touch the unit take a UnitJobs pointer, which is null when
 * no unit is open. FILE arguments are resolved by InputPath when read, with conf/, reg/ or base/
 * of the data folder as fallback, and by OutputPath when written. AddVerified and AddFile read
 * report.outcome, so each must come after the outcome is set.
 */
#include "cli/CommandRunner.h"

#include "app/MessageIds.h"
#include "app/MessageTable.h"
#include "cli/ReportRenderer.h"
#include "files/BackupCatalogue.h"
#include "files/FileDialogSetup.h"
#include "files/FileMessages.h"
#include "files/FirmwareCatalogue.h"
#include "files/LineFile.h"
#include "model/MessageText.h"
#include "session/Comparison.h"
#include "session/ServiceFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

namespace tunbox::cli {
namespace {

// Gives the --page names of the pages in their given order. The result goes into the JSON as it is
// and is turned back into strings for the text line.
QJsonArray PageNames(const std::vector<Page>& pages) {
    QJsonArray names;
    for (const Page page : pages)
        names.append(PageName(page));
    return names;
}

void Identify(UnitJobs& jobs, Report& report) {
    // A failed identify sets only the outcome and returns, so data and lines stay empty. Otherwise
    // each fact goes both into data and into a "key: value" line, so the JSON and the text tell
    // the same things.
    const IdentifyResult result = jobs.Identify();
    report.outcome = result.outcome;
    if (!result.outcome.Ok())
        return;
    const UnitSummary& summary = result.summary;
    const UnitIdentity& unit = summary.unit;
    const QString kindText = Msg(unit.TypeTextId);
    report.data.insert(QStringLiteral("version"), summary.versionText);
    report.data.insert(QStringLiteral("versionByte"), unit.DeviceVersion);
    report.data.insert(QStringLiteral("kind"), unit.DeviceMode);
    report.data.insert(QStringLiteral("kindText"), kindText);
    report.lines << QStringLiteral("version: ") + summary.versionText
                 << QStringLiteral("versionByte: %1").arg(unit.DeviceVersion)
                 << QStringLiteral("kind: %1 %2").arg(unit.DeviceMode).arg(kindText);

    // Makes one object per mode with its name and page names, plus a line of the form "mode NAME:
    // backup rtr" when that mode offers the backup and rtr pages.
    QJsonArray modes;
    for (const ModePages& mode : summary.modes) {
        const QJsonArray pages = PageNames(mode.pages);
        modes.append(QJsonObject{{QStringLiteral("mode"), OperatingModeName(mode.mode)},
                                 {QStringLiteral("pages"), pages}});
        QStringList names;
        for (const auto& page : pages)
            names << page.toString();
        report.lines << QStringLiteral("mode %1: %2")
                            .arg(OperatingModeName(mode.mode), names.join(QLatin1Char(' ')));
    }
    report.data.insert(QStringLiteral("modes"), modes);

    // With no newest firmware file name, "firmware" is JSON null and the line reads "firmware:
    // none". The return skips the version and "newer" fields, which would mean nothing without a
    // file.
    if (summary.newestFirmware.isEmpty()) {
        report.data.insert(QStringLiteral("firmware"), QJsonValue::Null);
        report.lines << QStringLiteral("firmware: none");
        return;
    }
    report.data.insert(QStringLiteral("firmware"),
                       QJsonObject{{QStringLiteral("file"), summary.newestFirmware},
                                   {QStringLiteral("version"), summary.newestVersion},
                                   {QStringLiteral("newer"), summary.newer}});
    report.lines << QStringLiteral("firmware: %1 %2 %3")
                        .arg(summary.newestFirmware, summary.newestVersion,
                             summary.newer ? QStringLiteral("newer") : QStringLiteral("not newer"));
}

// Each entry of ListBackupFiles becomes one object and one tab-separated line. A name that does
// not parse (named false) gets only file and error, and the loop goes on with the next entry, so
// one bad name does not end the listing.
void ListBackups(const QString& folder, Report& report) {
    QJsonArray files;
    for (const BackupListEntry& entry : ListBackupFiles(folder)) {
        if (!entry.named) {
            const QString error = FormatMessage(Msg(msg::NotBackupName), {entry.fileName});
            files.append(QJsonObject{{QStringLiteral("file"), entry.fileName},
                                     {QStringLiteral("error"), error}});
            report.lines << entry.fileName + QLatin1Char('\t') + error;
            continue;
        }
        const BackupNameParts& parts = entry.parts;
        // ISO date, so for example 2 March 2024 prints as 2024-03-02. The same text goes into the
        // JSON and the line.
        const QString date = entry.date.toString(Qt::ISODate);
        files.append(QJsonObject{{QStringLiteral("file"), entry.fileName},
                                 {QStringLiteral("mode"), OperatingModeName(parts.mode)},
                                 {QStringLiteral("module"), parts.moduleAddress},
                                 {QStringLiteral("object"), parts.objectNumber},
                                 {QStringLiteral("code"), parts.confCode},
                                 {QStringLiteral("date"), date}});
        report.lines << QStringList{entry.fileName,      OperatingModeName(parts.mode),
                                    parts.moduleAddress, parts.objectNumber,
                                    parts.confCode,      date}
                            .join(QLatin1Char('\t'));
    }
    report.data.insert(QStringLiteral("files"), files);

    // The copies made before firmware uploads, apart from the user's backups.
    QJsonArray copies;
    // Safety copies are listed by the backup suffix from the folder the user's backups are in.
    for (const SafetyCopyEntry& copy : ListSafetyCopies(folder, QLatin1String(BackupFileSuffix))) {
        // The path is prefixed with the safety-copy folder's name, so these entries stay apart
        // from the user's backup names in the same listing.
        const QString file = QLatin1String(SafetyCopyFolderName) + QLatin1Char('/') + copy.fileName;
        const QString made = copy.made.toString(Qt::ISODate);
        copies.append(QJsonObject{{QStringLiteral("file"), file},
                                  {QStringLiteral("version"), copy.version},
                                  {QStringLiteral("date"), made}});
        report.lines << QStringList{file, QStringLiteral("safety copy"), copy.version, made}.join(
            QLatin1Char('\t'));
    }
    report.data.insert(QStringLiteral("safetyCopies"), copies);
}

void ListFirmware(const QString& folder, OperatingMode family, Report& report) {
    // With no --family (None), Rpu files are listed first and then Mro files. Otherwise only the
    // requested family is listed.
    std::vector<OperatingMode> families{family};
    if (family == OperatingMode::None)
        families = {OperatingMode::Rpu, OperatingMode::Mro};
    QJsonArray files;
    for (const OperatingMode listed : families) {
        for (const FirmwareListEntry& entry : ListFirmwareFiles(folder, listed)) {
            files.append(QJsonObject{{QStringLiteral("file"), entry.fileName},
                                     {QStringLiteral("version"), entry.version},
                                     {QStringLiteral("size"), entry.size},
                                     {QStringLiteral("family"), OperatingModeName(entry.family)},
                                     {QStringLiteral("newest"), entry.newest}});
            // A text line has four columns, plus a fifth "newest" only for the entry marked
            // newest, so scripts splitting on tabs see 4 or 5 fields.
            QStringList columns{entry.fileName, entry.version, QString::number(entry.size),
                                OperatingModeName(entry.family)};
            if (entry.newest)
                columns << QStringLiteral("newest");
            report.lines << columns.join(QLatin1Char('\t'));
        }
    }
    report.data.insert(QStringLiteral("files"), files);
}

// A write ends with the unit's data read back and compared, so a write that
// succeeded is a verified one.
void AddVerified(Report& report) {
    // "verified" is just whether the outcome succeeded, so a failed write reports false. It must
    // be called after report.outcome holds the write's result.
    report.data.insert(QStringLiteral("verified"), report.outcome.Ok());
}

// The file of a command, in the data and, when the command succeeded, on a line.
void AddFile(Report& report, const QString& file) {
    // The file always goes into the data, even on failure, so a JSON reader learns which path was
    // tried.
    report.data.insert(QStringLiteral("file"), file);
    if (report.outcome.Ok())
        report.lines << file;
}

// A file the command could not use: its reason in an error box.
Outcome FileRefused(const QString& text) {
    // Builds a fresh outcome with failure File and one error-box note carrying the reason. Callers
    // assign it, so it replaces whatever the report held before.
    Outcome outcome;
    outcome.failure = Failure::File;
    outcome.shown.push_back({Shown::Where::Box, Note{FileReadErrorId, text}, MessageIcon::Error});
    return outcome;
}

// What a source is called in a comparison: the unit, or the file's name.
QString SourceName(const QString& source) {
    // A file source is named by its file name alone, so for example "a/x.conf" and "b/x.conf" both
    // show as "x.conf" in the comparison.
    return source == QLatin1String(UnitSource) ? Msg(msg::UnitSource)
                                               : QFileInfo(source).fileName();
}

// The settings of a source in words: the unit's (jobs) or a file's, read from
// conf/ when it is only named there. Nothing when it cannot be told; the
// report then holds why.
std::optional<SettingsDescription> Describe(UnitJobs* jobs, const QString& source,
                                            const CommandLine& line, const QDir& dataFolder,
                                            Report& report) {
    // The unit branch dereferences jobs. It is reached only when a source is --unit, and NeedsUnit
    // then sends the line to RunCommand, which passes a real UnitJobs.
    if (source == QLatin1String(UnitSource)) {
        DescriptionResult result = jobs->DescribeSettings(line.page);
        // The failure is overwritten, but the notes are appended. In a diff, notes from the first
        // source stay next to those of the second.
        report.outcome.failure = result.outcome.failure;
        for (const Shown& shown : result.outcome.shown)
            report.outcome.shown.push_back(shown);
        return std::move(result.description);
    }
    // A file source is looked up here first and then in conf/. If it cannot be described, the
    // report's outcome becomes the file refusal with its reason.
    const QString path = InputPath(source, dataFolder.filePath(QLatin1String(SettingsFolderName)));
    DescribedSettingsFile file = DescribeSettingsFile(path, line.page, FileContext());
    if (!file.description)
        report.outcome = FileRefused(file.error);
    return std::move(file.description);
}

void Show(UnitJobs* jobs, const CommandLine& line, const QDir& dataFolder, Report& report) {
    // value(0) gives an empty string when no source was given. Page and source go into the data
    // before the description is checked, so a failed show still reports them; the unit shows as
    // "unit" and a file as typed.
    const QString source = line.sources.value(0);
    const std::optional<SettingsDescription> description =
        Describe(jobs, source, line, dataFolder, report);
    report.data.insert(QStringLiteral("page"), PageName(line.page));
    report.data.insert(QStringLiteral("source"),
                       source == QLatin1String(UnitSource) ? QStringLiteral("unit") : source);
    if (!description)
        return;
    report.data.insert(QStringLiteral("description"), DescriptionJson(*description));
    report.lines << DescriptionText(*description, &Msg);
}

// The comparison's members in the data and its text as lines; exit 1 when
// the sources differ.
void AddComparison(const Comparison& comparison, Report& report) {
    // ComparisonJson's members are merged flat into report.data, not nested.
    const QJsonObject json = ComparisonJson(comparison);
    for (auto it = json.begin(); it != json.end(); ++it)
        report.data.insert(it.key(), it.value());
    report.lines << ComparisonText(comparison);
    // Equal gives ExitDone (0) and otherwise ExitDifferent (1), the convention the help names for
    // diff.
    report.exitCode = comparison.Equal() ? ExitDone : ExitDifferent;
}

// A diff that could not compare exits as every command, but a failing unit
// does not say "different".
void DiffFailed(Report& report) {
    // For ordinary commands the help gives exit 1 for a unit failure, which in a diff would read
    // as "different". A unit failure therefore maps to ExitDiffUnitFailed (6), and every other
    // failure keeps its usual code.
    report.exitCode = report.outcome.failure == Failure::Unit ? ExitDiffUnitFailed
                                                              : ExitCodeOf(report.outcome.failure);
}

void SettingsDiff(UnitJobs* jobs, const CommandLine& line, const QDir& dataFolder, Report& report) {
    // Sources are described in order, and the first that fails ends the diff, so the second source
    // is never read after the first fails.
    std::optional<SettingsDescription> descriptions[2];
    for (int i = 0; i < 2; ++i) {
        descriptions[i] = Describe(jobs, line.sources.value(i), line, dataFolder, report);
        if (!descriptions[i]) {
            DiffFailed(report);
            return;
        }
    }
    AddComparison(CompareSettings(*descriptions[0], *descriptions[1], PageSubject(line.page),
                                  SourceName(line.sources.value(0)),
                                  SourceName(line.sources.value(1))),
                  report);
}

void BackupDiff(const CommandLine& line, const QDir& dataFolder, Report& report) {
    std::vector<quint32> images[2];
    for (int i = 0; i < 2; ++i) {
        // A backup FILE is looked up here first and then in reg/. ReadBackupValues yields the
        // memory as values that CompareRegistration compares position by position.
        const QString path =
            InputPath(line.sources.value(i), dataFolder.filePath(QLatin1String(BackupFolderName)));
        BackupFileValues file = ReadBackupValues(path);
        if (!file.values) {
            report.outcome = FileRefused(file.error);
            DiffFailed(report);
            return;
        }
        images[i] = std::move(*file.values);
    }
    AddComparison(CompareRegistration(images[0], images[1], SourceName(line.sources.value(0)),
                                      SourceName(line.sources.value(1))),
                  report);
}

void WriteReport(UnitJobs& jobs, const CommandLine& line, Report& report) {
    const QString file = OutputPath(line.file);
    std::optional<CommissioningReport> written;
    // SaveReport calls the lambda with the assembled report and the target path. The lambda keeps
    // a copy of the report in written and returns the result of writing the rendered PDF bytes.
    report.outcome =
        jobs.SaveReport(line.mode, file, line.site, line.engineer,
                        [&written](const CommissioningReport& made, const QString& path) {
                            written = made;
                            return WriteBytes(path, RenderReportPdf(made));
                        });
    // The report's JSON is added only when the callback actually ran and the whole job succeeded.
    // AddFile runs in every case, so the path always appears in the data.
    if (written && report.outcome.Ok())
        report.data.insert(QStringLiteral("report"), ReportJson(*written));
    AddFile(report, file);
}

} // namespace

// Takes a file that exists in the current folder, or any name containing '/', as it is, made
// absolute. A bare name that is not there is tried in folder. For example, "a.conf" missing here
// but present in conf/ gives conf/a.conf; when it is in neither, the absolute current-folder path
// is returned, so the later error names that path.
QString InputPath(const QString& file, const QString& folder) {
    const QFileInfo here(file);
    if (here.exists() || file.contains(QLatin1Char('/')))
        return here.absoluteFilePath();
    const QString inFolder = QDir(folder).filePath(file);
    return QFileInfo::exists(inFolder) ? inFolder : here.absoluteFilePath();
}

// Output is never looked up in a data folder. A bare name lands in the current folder.
QString OutputPath(const QString& file) {
    return QFileInfo(file).absoluteFilePath();
}

// Listings and backup diff never need a unit. Show and diff need one only when a source is --unit,
// and every other command, including wait and report, needs one.
bool NeedsUnit(const CommandLine& line) {
    switch (line.command) {
    case Command::BackupList:
    case Command::FirmwareList:
    case Command::BackupDiff:
        return false;
    case Command::SettingsShow:
    case Command::SettingsDiff:
        return line.sources.contains(QLatin1String(UnitSource));
    default:
        return true;
    }
}

Report RunWithoutUnit(const CommandLine& line, const QString& programDir) {
    Report report;
    // report.command holds the command's words as typed (for example "backup list"), taken from
    // its CommandInfo.
    report.command = QString::fromLatin1(InfoOf(line.command).name);
    const QDir dataFolder(programDir);
    switch (line.command) {
    case Command::BackupList:
        ListBackups(dataFolder.filePath(QLatin1String(BackupFolderName)), report);
        break;
    case Command::SettingsShow:
        Show(nullptr, line, dataFolder, report);
        break;
    case Command::SettingsDiff:
        SettingsDiff(nullptr, line, dataFolder, report);
        break;
    case Command::BackupDiff:
        BackupDiff(line, dataFolder, report);
        break;
    // The default branch serves FirmwareList, listing base/ for line.family, where None means both
    // families.
    default:
        ListFirmware(FirmwareFolder(programDir), line.family, report);
        break;
    }
    return report;
}

Report RunCommand(UnitJobs& jobs, const CommandLine& line, const QString& programDir) {
    Report report;
    // report.command is filled the same way as in RunWithoutUnit, so both paths label their
    // reports alike.
    report.command = QString::fromLatin1(InfoOf(line.command).name);
    const QDir dataFolder(programDir);
    switch (line.command) {
    case Command::Identify:
        Identify(jobs, report);
        break;
    case Command::Wait:
        // line.timeoutMs is optional, and it is passed on as it is, with or without a value.
        report.outcome = jobs.WaitForUnit(line.timeoutMs);
        break;
    case Command::SettingsRead: {
        // Settings are read into an output path, so an existing FILE elsewhere in conf/ is not
        // picked up.
        const QString file = OutputPath(line.file);
        report.outcome = jobs.ReadSettings(line.page, file);
        AddFile(report, file);
        break;
    }
    case Command::SettingsWrite: {
        // The file to write is looked up here first and then in conf/. The resolved path goes into
        // the data even on failure, and "verified" follows the outcome.
        const QString file =
            InputPath(line.file, dataFolder.filePath(QLatin1String(SettingsFolderName)));
        report.outcome = jobs.WriteSettings(line.page, file);
        report.data.insert(QStringLiteral("file"), file);
        AddVerified(report);
        break;
    }
    case Command::SettingsDefaults:
        report.outcome = jobs.WriteFactorySettings(line.page);
        AddVerified(report);
        break;
    case Command::BackupCreate: {
        // The backup's file name is chosen by the job, and AddFile reports the path it returns.
        const FileJobResult result =
            jobs.CreateBackup(line.mode, line.moduleAddress, line.objectNumber);
        report.outcome = result.outcome;
        AddFile(report, result.file);
        break;
    }
    case Command::BackupRestore: {
        const QString file =
            InputPath(line.file, dataFolder.filePath(QLatin1String(BackupFolderName)));
        report.outcome = jobs.RestoreBackup(file);
        report.data.insert(QStringLiteral("file"), file);
        AddVerified(report);
        break;
    }
    case Command::BackupList:
    case Command::FirmwareList:
    case Command::BackupDiff:
        // Commands that need no unit return RunWithoutUnit's own report, so they give the same
        // fields whether or not a unit is open.
        return RunWithoutUnit(line, programDir);
    case Command::SettingsShow:
        Show(&jobs, line, dataFolder, report);
        break;
    case Command::SettingsDiff:
        SettingsDiff(&jobs, line, dataFolder, report);
        break;
    case Command::Report:
        WriteReport(jobs, line, report);
        break;
    case Command::FirmwareUpdate: {
        // With --latest, file stays empty and the job picks the newest file of the family.
        // Otherwise the FILE is looked up here first and then in base/.
        FirmwareRequest request{{}, line.family};
        if (!line.latest)
            request.file = InputPath(line.file, FirmwareFolder(programDir));
        const FirmwareResult result = jobs.UpdateFirmware(request);
        report.outcome = result.outcome;
        report.data.insert(QStringLiteral("file"), result.file);
        report.data.insert(QStringLiteral("version"), result.version);
        report.data.insert(QStringLiteral("safetyCopies"),
                           QJsonArray::fromStringList(result.safetyCopies));
        // The version the unit reports afterwards is checked against the file's.
        AddVerified(report);
        // Safety copies are listed in keptFiles even when the update failed, since they may exist
        // already.
        for (const QString& copy : result.safetyCopies)
            report.keptFiles << QStringLiteral("safety copy: ") + copy;
        if (result.outcome.Ok())
            report.lines << QStringLiteral("version: ") + result.version;
        break;
    }
    }
    return report;
}

} // namespace tunbox::cli

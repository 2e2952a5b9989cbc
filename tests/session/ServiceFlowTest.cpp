// The service commands of the session: comparisons with the unit and with
// files, which change nothing (neither the pages, the working image nor the
// unit), and the commissioning report gathered from the unit or from the pages.
#include "SessionTestSupport.h"

#include "app/MessageIds.h"
#include "app/MessageTable.h"
#include "files/FileMessages.h"
#include "files/LineFile.h"
#include "files/OutputSettingsFile.h"
#include "model/FactoryDefaults.h"
#include "model/SettingsPageModel.h"
#include "model/WorkingImage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tunbox {
namespace {

// Both constants are 1792: the registration memory fills 0 to 1791, and the settings block starts
// at 1792.
constexpr std::size_t SettingsStart = 7 * 256;
constexpr std::size_t RegistrationBytes = 7 * 256;

// True when any status line shown so far carried the id.
bool ShowsStatus(const SessionUnderTest& s, int id) {
    return std::any_of(s.prompts.statuses.begin(), s.prompts.statuses.end(),
                       [id](const Note& note) { return note.id == id; });
}

// Builds one comparison row (output, setting, first value, second value) from UTF-16 literals,
// which keep the Cyrillic text exact.
ComparisonRow Row(const char16_t* output, const char16_t* setting, const char16_t* first,
                  const char16_t* second) {
    return {QString::fromUtf16(output), QString::fromUtf16(setting), QString::fromUtf16(first),
            QString::fromUtf16(second)};
}

// A session connected to a 10_4 unit on the page of mode.
void EnterOnLine(SessionUnderTest& s, OperatingMode mode, Page page) {
    ASSERT_TRUE(s.session.Connect().Ok());
    s.session.ChooseOperatingMode(mode);
    ASSERT_TRUE(s.session.EnterPage(page).Ok());
    // The page must actually be active, or the comparison commands would run on another page.
    ASSERT_EQ(s.session.State().pages.active, page);
}

// What comparing must leave alone.
struct Untouched {
    // Snapshots both settings pages, the working image, the unit's memory and the active page at
    // construction.
    explicit Untouched(SessionUnderTest& s)
        : rele(s.session.PageModel(Page::ReleSettings).State()),
          rpu(s.session.PageModel(Page::RpuSettings).State()), image(s.session.Image().Values()),
          memory(s.unit.Memory()), page(s.session.State().pages.active) {}

    // Fails the test for each of the five that changed since construction.
    void Check(SessionUnderTest& s) const {
        EXPECT_EQ(s.session.PageModel(Page::ReleSettings).State(), rele);
        EXPECT_EQ(s.session.PageModel(Page::RpuSettings).State(), rpu);
        EXPECT_EQ(s.session.Image().Values(), image);
        EXPECT_EQ(s.unit.Memory(), memory);
        EXPECT_EQ(s.session.State().pages.active, page);
    }

    PageState rele;
    PageState rpu;
    std::vector<quint32> image;
    std::array<std::uint8_t, SimulatedUnit::MemorySize> memory;
    Page page;
};

// Writes conf/name in the settings-file line format. It uses EXPECT_TRUE because gtest's ASSERT
// macros can only be used in functions returning void.
QString PutSettingsFile(SessionUnderTest& s, const QString& name, std::vector<quint32> image) {
    const QString path = s.Path(QStringLiteral("conf/") + name);
    EXPECT_TRUE(WriteLines(path, SettingsFileLines(image)).Ok());
    return path;
}

// Copies the factory settings into a vector so single bytes can be changed.
std::vector<quint32> Factory() {
    return {FactoryDefaults().begin(), FactoryDefaults().end()};
}

// A settings file's 96 values: zeros with the given bytes set.
std::vector<quint32> Image96(std::initializer_list<std::pair<int, quint32>> bytes) {
    // Values are placed by offset into a zero image, and every offset must be below
    // SettingsImageLength.
    std::vector<quint32> image(SettingsImageLength, 0);
    for (const auto& [byte, value] : bytes)
        image[static_cast<std::size_t>(byte)] = value;
    return image;
}

TEST(CompareWithUnit, ShowsExactlyTheModeTheUserChangedAndChangesNothing) {
    SessionUnderTest s;
    EnterOnLine(s, OperatingMode::Rtr, Page::ReleSettings);
    // Only the page changes; the unit still holds its own mode for relay 1.
    ASSERT_TRUE(s.session.PageModel(Page::ReleSettings).SetMode(1, ModeAlarm));
    const Untouched untouched(s);
    // Cleared so the last exchange status is the comparison's read.
    s.exchangeStatuses.clear();

    const ComparisonResult result = s.session.CompareWithUnit();

    ASSERT_TRUE(result.outcome.Ok());
    ASSERT_TRUE(result.comparison);
    // The one row shows the page's "Тревога" as the first value and the unit's "Специальный" as
    // the second. The status line then counts one difference.
    EXPECT_EQ(result.comparison->rows,
              std::vector<ComparisonRow>{
                  Row(u"Реле №1", u"Режим работы реле", u"Тревога", u"Специальный")});
    EXPECT_EQ(result.comparison->subject, Msg(msg::ReleSubject));
    EXPECT_EQ(result.comparison->firstName, Msg(msg::PageSource));
    EXPECT_EQ(result.comparison->secondName, Msg(msg::UnitSource));
    untouched.Check(s);
    EXPECT_EQ(s.session.State().connection, Connection::Connected);
    // The read says what it is for; the status line sums the comparison up.
    EXPECT_EQ(s.exchangeStatuses.back(), std::make_pair(msg::ReadingForComparison, 100));
    // The summary shows the number of rows that differ.
    EXPECT_EQ(s.prompts.statuses.back().text, QStringLiteral("Сравнение выполнено. Различий: 1"));
}

TEST(CompareWithUnit, AReceiverPageThatHoldsWhatTheUnitHoldsHasNoDifferences) {
    SessionUnderTest s;
    EnterOnLine(s, OperatingMode::Rpu, Page::RpuSettings);
    const ComparisonResult result = s.session.CompareWithUnit();
    ASSERT_TRUE(result.comparison);
    // With no edits, the receiver page matches what the unit holds, and the status line says there
    // are no differences.
    EXPECT_TRUE(result.comparison->Equal());
    EXPECT_EQ(s.prompts.statuses.back().text, QStringLiteral("Сравнение выполнено. Различий нет"));
}

TEST(CompareWithUnit, OnTheBackupPageTheRegistrationMemoryMeetsABackupFile) {
    SessionUnderTest s;
    EnterOnLine(s, OperatingMode::Rpu, Page::Backup);
    QStringList lines;
    // The file starts as an exact copy of the unit's 1792 registration bytes.
    for (std::size_t k = 0; k < RegistrationBytes; ++k)
        lines.append(QString::number(s.unit.Memory()[k]));
    // Adding one modulo 256 changes byte 10 even when it holds 255, which becomes 0.
    lines[10] = QString::number((s.unit.Memory()[10] + 1) % 256);
    // The last registration byte is the configuration code, so this change shows in secondCode as
    // well as in a row.
    lines.last() = QStringLiteral("17");
    const QString file = s.Path(QStringLiteral("reg/copy.rrg"));
    ASSERT_TRUE(WriteLines(file, lines).Ok());
    const Untouched untouched(s);
    s.prompts.QueueFile(file);

    const ComparisonResult result = s.session.CompareWithUnit();

    ASSERT_TRUE(result.comparison);
    EXPECT_EQ(result.comparison->kind, ComparisonKind::Registration);
    // Two bytes differ, 10 and 1791. Each row's setting column holds the byte's index.
    EXPECT_EQ(result.comparison->differingBytes, 2);
    EXPECT_EQ(result.comparison->firstName, Msg(msg::UnitSource));
    EXPECT_EQ(result.comparison->secondName, QStringLiteral("copy.rrg"));
    // firstCode comes from the unit's last registration byte and secondCode from the file's last
    // line.
    EXPECT_EQ(result.comparison->firstCode,
              QString::number(s.unit.Memory()[RegistrationBytes - 1]));
    EXPECT_EQ(result.comparison->secondCode, QStringLiteral("17"));
    ASSERT_EQ(result.comparison->rows.size(), 2u);
    EXPECT_EQ(result.comparison->rows[0].setting, QStringLiteral("10"));
    EXPECT_EQ(result.comparison->rows[1].setting, QStringLiteral("1791"));
    untouched.Check(s);
}

TEST(CompareWithUnit, AFailedReadIsReportedAsEveryFailedRead) {
    SessionUnderTest s;
    EnterOnLine(s, OperatingMode::Rtr, Page::ReleSettings);
    // A silent unit never answers, so the comparison's read fails the way any failed read does and
    // drops the connection.
    s.unit.Faults().silent = true;

    const ComparisonResult result = s.session.CompareWithUnit();

    EXPECT_FALSE(result.comparison);
    EXPECT_EQ(result.outcome.failure, Failure::Unit);
    EXPECT_EQ(s.session.State().connection, Connection::NotConnected);
    ASSERT_FALSE(s.prompts.boxes.empty());
    EXPECT_EQ(s.prompts.boxes.back().icon, MessageIcon::Error);
}

TEST(CompareWithUnit, SettingsTheUnitShouldNotHoldAreNamedAndTheUnitStaysConnected) {
    SessionUnderTest s;
    EnterOnLine(s, OperatingMode::Rtr, Page::ReleSettings);
    // 255 at offset 42 is out of range for the relay page.
    s.unit.Memory()[SettingsStart + 42] = 255;
    s.prompts.boxes.clear();

    const ComparisonResult result = s.session.CompareWithUnit();

    EXPECT_FALSE(result.comparison);
    EXPECT_EQ(result.outcome.failure, Failure::Unit);
    // Exactly one box names the byte and value, and no comparison is returned, yet the unit stays
    // connected.
    ASSERT_EQ(s.prompts.boxes.size(), 1u);
    EXPECT_EQ(s.prompts.boxes[0].text.text,
              QStringLiteral("Ошибка в данных, считанных с прибора (Байт №42=255)."));
    EXPECT_EQ(s.session.State().connection, Connection::Connected);
}

TEST(CompareWithFile, ThePageAgainstASettingsFileInDemoWork) {
    SessionUnderTest s;
    // Demo work: no unit is involved, and the page is compared only with the file.
    s.session.ChooseWorkMode(true);
    s.session.ChooseOperatingMode(OperatingMode::Rtr);
    ASSERT_TRUE(s.session.EnterPage(Page::ReleSettings).Ok());
    // The page starts from factory settings, so the file's one changed byte is the only
    // difference.
    s.session.ApplyFactorySettings();
    std::vector<quint32> image = Factory();
    // The test expects 20 to be shown as "10,0 с.", against the page's "---".
    image[33] = 20; // relay 1 closes for 10 s
    s.prompts.QueueFile(PutSettingsFile(s, QStringLiteral("visit.cfg"), image));
    const Untouched untouched(s);

    const ComparisonResult result = s.session.CompareWithFile();

    ASSERT_TRUE(result.comparison);
    EXPECT_EQ(result.comparison->secondName, QStringLiteral("visit.cfg"));
    EXPECT_EQ(result.comparison->rows, std::vector<ComparisonRow>{Row(
                                           u"Реле №1", u"Замыкание на время", u"---", u"10,0 с.")});
    untouched.Check(s);
}

TEST(CompareWithFile, ARefusedOrUnchosenFileComparesNothing) {
    SessionUnderTest s;
    s.session.ChooseWorkMode(true);
    s.session.ChooseOperatingMode(OperatingMode::Rtr);
    ASSERT_TRUE(s.session.EnterPage(Page::ReleSettings).Ok());

    // No file is queued, so the dialog counts as cancelled: the command is declined and
    // LoadCancelled is shown.
    const ComparisonResult cancelled = s.session.CompareWithFile();
    EXPECT_FALSE(cancelled.comparison);
    EXPECT_EQ(cancelled.outcome.failure, Failure::Declined);
    EXPECT_TRUE(ShowsStatus(s, msg::LoadCancelled));

    std::vector<quint32> image = Factory();
    // 8 at offset 16 is out of range, so the file is refused before any comparison, and the error
    // box names the byte.
    image[16] = 8;
    s.prompts.QueueFile(PutSettingsFile(s, QStringLiteral("bad.cfg"), image));
    const ComparisonResult refused = s.session.CompareWithFile();
    EXPECT_FALSE(refused.comparison);
    EXPECT_EQ(refused.outcome.failure, Failure::File);
    ASSERT_FALSE(s.prompts.boxes.empty());
    EXPECT_TRUE(s.prompts.boxes.back().text.text.contains(QStringLiteral("(Байт №16=8)")));
}

TEST(CompareSettingsFiles, TwoFilesOfAChosenPageWithoutAUnit) {
    SessionUnderTest s;
    std::vector<quint32> second = Factory();
    // Offset 44 set to 5 is expected to show as "Тревога" for the ОК output, against the factory
    // "Звуковой".
    second[44] = 5; // the ОК output in "Тревога"
    s.prompts.QueueFile(PutSettingsFile(s, QStringLiteral("a.cfg"), Factory()));
    s.prompts.QueueFile(PutSettingsFile(s, QStringLiteral("b.cfg"), second));

    // Two queued files are taken in order as the first and second, and no connection is needed.
    const ComparisonResult result = s.session.CompareSettingsFiles(Page::ReleSettings);

    ASSERT_TRUE(result.comparison);
    EXPECT_EQ(result.comparison->firstName, QStringLiteral("a.cfg"));
    EXPECT_EQ(result.comparison->rows,
              std::vector<ComparisonRow>{
                  Row(u"Выход ОК №1", u"Режим работы выхода ОК", u"Звуковой", u"Тревога")});

    // The relay page's file read as a receiver's: its modes are not there.
    s.prompts.QueueFile(s.Path(QStringLiteral("conf/a.cfg")));
    // The receiver image is all zeros except offset 93 set to 5. Read as a receiver's file, the
    // relay-page file has no relay mode chosen.
    s.prompts.QueueFile(PutSettingsFile(s, QStringLiteral("rpu.cfg"), Image96({{93, 5}})));
    const ComparisonResult mixed = s.session.CompareSettingsFiles(Page::RpuSettings);
    ASSERT_TRUE(mixed.comparison);
    EXPECT_EQ(mixed.comparison->subject, Msg(msg::RpuSubject));
    EXPECT_EQ(mixed.comparison->rows,
              std::vector<ComparisonRow>{
                  Row(u"Реле №1", u"Режим работы реле", u"не выбран", u"Тревога")});
}

TEST(CompareBackupFiles, TwoBackupFilesAndOneThatIsNoBackup) {
    SessionUnderTest s;
    const QString a = s.Path(QStringLiteral("reg/a.rrg"));
    const QString b = s.Path(QStringLiteral("reg/b.rrg"));
    const QString bad = s.Path(QStringLiteral("reg/bad.rrg"));
    // These backup files hold only three lines; only the second line differs, and the last line,
    // 42, is the code.
    ASSERT_TRUE(
        WriteLines(a, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("42")}).Ok());
    ASSERT_TRUE(
        WriteLines(b, {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("42")}).Ok());
    // "x" is not a number, which makes this file no backup file.
    ASSERT_TRUE(WriteLines(bad, {QStringLiteral("1"), QStringLiteral("x")}).Ok());
    s.prompts.QueueFile(a);
    s.prompts.QueueFile(b);

    const ComparisonResult result = s.session.CompareBackupFiles();
    ASSERT_TRUE(result.comparison);
    EXPECT_EQ(result.comparison->differingBytes, 1);
    EXPECT_EQ(result.comparison->firstCode, QStringLiteral("42"));

    s.prompts.QueueFile(a);
    s.prompts.QueueFile(bad);
    const ComparisonResult refused = s.session.CompareBackupFiles();
    EXPECT_FALSE(refused.comparison);
    EXPECT_EQ(refused.outcome.failure, Failure::File);
    // A file that cannot be read as a backup fails as a file error with the file read error box.
    EXPECT_EQ(s.prompts.boxes.back().text.id, FileReadErrorId);
}

TEST(SaveComparison, WritesTheTableAsTextAndAsksBeforeReplacingAFile) {
    SessionUnderTest s;
    Comparison comparison;
    comparison.subject = QStringLiteral("S");
    comparison.firstName = QStringLiteral("A");
    comparison.secondName = QStringLiteral("B");
    comparison.rows = {Row(u"Реле №1", u"Инверсный режим", u"Нет", u"Да")};
    const QString path = s.Path(QStringLiteral("diff.txt"));
    // The queued path answers the save dialog.
    s.prompts.QueueFile(path);

    EXPECT_TRUE(s.session.SaveComparison(comparison).Ok());
    // The file holds exactly the lines ComparisonText gives for the table.
    EXPECT_EQ(ReadLines(path).lines, ComparisonText(comparison));
    EXPECT_TRUE(ShowsStatus(s, msg::ComparisonSaved));

    s.prompts.QueueFile(path);
    // The second save targets the same path, and No refuses replacing it. The command is declined,
    // and the first table stays in the file.
    s.prompts.QueueAnswer(MessageAnswer::No);
    EXPECT_EQ(s.session.SaveComparison(Comparison{}).failure, Failure::Declined);
    EXPECT_EQ(ReadLines(path).lines, ComparisonText(comparison));
}

// What a report writer was given.
struct CapturedReport {
    // Empty until the writer is called.
    std::optional<CommissioningReport> report;
    QString path;
    // The returned writer captures this object, so the CapturedReport must outlive it. It returns
    // the given outcome; the default FileOutcome counts as success in these tests.
    ReportWriter Writer(FileOutcome outcome = {}) {
        return [this, outcome](const CommissioningReport& r, const QString& p) {
            report = r;
            path = p;
            return outcome;
        };
    }
};

// Looks up an identity field by its label's text. It returns "(missing)" when none matches, so a
// failed EXPECT_EQ prints readable text.
QString Field(const CommissioningReport& report, int labelId) {
    for (const ReportField& field : report.identity)
        if (field.label == Msg(labelId))
            return field.value;
    return QStringLiteral("(missing)");
}

TEST(Report, ConnectedItReadsTheUnitsSettingsAndConfigurationCode) {
    SessionUnderTest s;
    EnterOnLine(s, OperatingMode::Rtr, Page::ReleSettings);
    // The page shows an edit the unit does not hold: the report tells the unit's.
    s.session.PageModel(Page::ReleSettings).SetMode(1, ModeAlarm);
    // The last registration byte is what the report shows as the configuration code.
    s.unit.Memory()[RegistrationBytes - 1] = 77;
    const Untouched untouched(s);
    CapturedReport captured;
    const QString path = s.Path(QStringLiteral("report.pdf"));
    s.prompts.QueueFile(path);
    s.exchangeStatuses.clear();

    // Connected, the report reads the unit rather than the page, so the relay 1 edit on the page
    // does not appear.
    const Outcome outcome = s.session.SaveReport(captured.Writer());

    ASSERT_TRUE(outcome.Ok());
    ASSERT_TRUE(captured.report);
    EXPECT_EQ(captured.path, path);
    const CommissioningReport& report = *captured.report;
    EXPECT_EQ(report.title, Msg(msg::ReportTitle));
    EXPECT_EQ(Field(report, msg::ReportProgram),
              QStringLiteral("TunBox-RPU-KLT ") + ProgramVersion());
    EXPECT_EQ(Field(report, msg::ReportUnitType), Msg(10005));
    EXPECT_EQ(Field(report, msg::ReportVersion), QStringLiteral("10_4"));
    EXPECT_EQ(Field(report, msg::ReportMode), Msg(msg::RtrModeName));
    EXPECT_EQ(Field(report, msg::ReportConfCode), QStringLiteral("77"));
    ASSERT_EQ(report.sections.size(), 1u);
    EXPECT_EQ(report.sections[0].title, Msg(msg::ReleSubject));
    // The relay page's section lists three outputs, and the first line of the first output shows
    // the unit's own mode.
    ASSERT_EQ(report.sections[0].outputs.size(), 3u);
    EXPECT_EQ(report.sections[0].outputs[0].lines[0],
              DescriptionLine(QStringLiteral("Режим работы реле"), QStringLiteral("Специальный")));
    // The read is labelled as being for the report, and the working state is left untouched.
    EXPECT_EQ(s.exchangeStatuses.back(), std::make_pair(msg::ReadingForReport, 100));
    EXPECT_EQ(s.prompts.statuses.back().id, msg::ReportSaved);
    untouched.Check(s);
}

TEST(Report, InDemoWorkItTellsWhatThePagesShow) {
    SessionUnderTest s;
    s.session.ChooseWorkMode(true);
    s.session.ChooseOperatingMode(OperatingMode::Rpu);
    ASSERT_TRUE(s.session.EnterPage(Page::RpuSettings).Ok());
    // SetMode counts outputs from 1, so output 3 appears as outputs[2] in the section.
    s.session.PageModel(Page::RpuSettings).SetMode(3, ModeSound);
    CapturedReport captured;
    s.prompts.QueueFile(s.Path(QStringLiteral("demo.pdf")));

    ASSERT_TRUE(s.session.SaveReport(captured.Writer()).Ok());

    ASSERT_TRUE(captured.report);
    EXPECT_EQ(Field(*captured.report, msg::ReportUnitType), Msg(msg::DemoUnit));
    // In demo work there is no unit, so the configuration code shows as a dash.
    EXPECT_EQ(Field(*captured.report, msg::ReportConfCode), QStringLiteral("—"));
    ASSERT_EQ(captured.report->sections.size(), 1u);
    EXPECT_EQ(captured.report->sections[0].title, Msg(msg::RpuSubject));
    EXPECT_EQ(
        captured.report->sections[0].outputs[2].lines[0],
        DescriptionLine(QStringLiteral("Режим работы выхода ОК"), QStringLiteral("Звуковой")));
}

TEST(Report, ACancelledDialogReadsNothingAndAFailedWriteIsNamed) {
    SessionUnderTest s;
    EnterOnLine(s, OperatingMode::Rtr, Page::ReleSettings);
    CapturedReport captured;
    s.exchangeStatuses.clear();
    // No file is queued, so the dialog is cancelled before anything is read, and the writer is
    // never called.
    EXPECT_EQ(s.session.SaveReport(captured.Writer()).failure, Failure::Declined);
    EXPECT_FALSE(captured.report);
    EXPECT_TRUE(s.exchangeStatuses.empty());

    s.prompts.QueueFile(s.Path(QStringLiteral("report.pdf")));
    // The writer reports an open failure; its detail text, "denied", must appear in the file write
    // error box.
    const Outcome failed =
        s.session.SaveReport(captured.Writer({FileStatus::OpenFailed, QStringLiteral("denied")}));
    EXPECT_EQ(failed.failure, Failure::File);
    EXPECT_EQ(s.prompts.boxes.back().text.id, FileWriteErrorId);
    EXPECT_TRUE(s.prompts.boxes.back().text.text.contains(QStringLiteral("denied")));
}

TEST(Report, PrintingHandsTheReportToThePrinterOrIsCancelled) {
    SessionUnderTest s;
    EnterOnLine(s, OperatingMode::Rpu, Page::Backup);
    std::optional<CommissioningReport> printed;
    // The printer callback receives the built report; returning true counts as printed.
    EXPECT_TRUE(s.session
                    .PrintReport([&](const CommissioningReport& report) {
                        printed = report;
                        return true;
                    })
                    .Ok());
    ASSERT_TRUE(printed);
    // Even on the backup page, the report has one section.
    EXPECT_EQ(printed->sections.size(), 1u);
    EXPECT_TRUE(ShowsStatus(s, msg::ReportPrinted));

    const Outcome cancelled =
        s.session.PrintReport([](const CommissioningReport&) { return false; });
    EXPECT_EQ(cancelled.failure, Failure::Declined);
    EXPECT_EQ(s.prompts.statuses.back().id, msg::PrintCancelled);
}

TEST(ServiceOffers, FollowTheConnectionAndThePage) {
    const struct {
        Connection connection;
        Page page;
        bool releTab;
        // The four flags are, in order: compare with the unit, compare with a file, compare files,
        // and report.
        ServiceOffers offers; // unit, file, files, report
    } cases[] = {
        {Connection::NotConnected, Page::Main, false, {false, false, true, false}},
        {Connection::Connected, Page::Main, true, {false, false, true, false}},
        {Connection::Connected, Page::ReleSettings, true, {true, true, true, true}},
        {Connection::Connected, Page::Backup, true, {true, false, true, true}},
        {Connection::LinkFailed, Page::ReleSettings, true, {false, false, true, false}},
        {Connection::Demo, Page::Main, false, {false, false, true, false}},
        {Connection::Demo, Page::Main, true, {false, false, true, true}},
        {Connection::Demo, Page::ReleSettings, true, {false, true, true, true}},
    };
    for (const auto& c : cases) {
        SessionState state;
        state.connection = c.connection;
        // Pages count as shown in every state except NotConnected.
        state.pages.shown = c.connection != Connection::NotConnected;
        state.pages.active = c.page;
        state.pages.releTab = c.releTab;
        EXPECT_EQ(ServiceOffersOf(state), c.offers)
            << static_cast<int>(c.connection) << " " << static_cast<int>(c.page);
    }
    SessionState updating;
    updating.connection = Connection::Connected;
    updating.pages.shown = true;
    updating.pages.active = Page::ReleSettings;
    // While the firmware is updating, nothing is offered, even when connected on a settings page.
    updating.firmware.work = FirmwareWork::Updating;
    EXPECT_EQ(ServiceOffersOf(updating), ServiceOffers{});
}

} // namespace
} // namespace tunbox

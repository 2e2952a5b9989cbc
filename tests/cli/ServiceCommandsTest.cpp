// The service commands of tunbox-rpu-klt-cli run as a user runs them:
// settings in words from a file or the unit, in both languages; settings and
// backup comparisons with diff's exit codes and their JSON; the commissioning
// report as a PDF that pdftotext reads.
#include "CliProcess.h"
#include "CliProcessFixture.h"
#include "CliTestSupport.h"

#include "model/FactoryDefaults.h"

#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tunbox::test {
namespace {

// Copies the factory image into a vector that a test can change one byte of before writing it out.
std::vector<quint32> Factory() {
    return {FactoryDefaults().begin(), FactoryDefaults().end()};
}

// Settings files go under conf/ and backups under reg/ of the data folder, and the helpers return
// the bare name, because the commands are given that name together with --data-dir Data() and run
// in Work().
class ServiceCommands : public CliProcessFixture {
  protected:
    // A settings file in conf/ of the data folder: the factory settings with
    // byte set to value.
    QString PutSettings(const QString& name, int byte = -1, quint32 value = 0) const {
        // With the default byte of -1 the factory image is written unchanged; any other byte must
        // index into the image.
        std::vector<quint32> image = Factory();
        if (byte >= 0)
            image[static_cast<std::size_t>(byte)] = value;
        WriteBytes(Data(QStringLiteral("conf/") + name), SettingsFileText(image));
        return name;
    }
    // The text is written as given, so a test can put an exact or deliberately altered
    // registration dump under reg/.
    QString PutBackup(const QString& name, const QByteArray& text) const {
        WriteBytes(Data(QStringLiteral("reg/") + name), text);
        return name;
    }
};

// The text pdftotext reads from pdf, every run of blanks as one blank.
QString PdfText(const QString& pdf) {
    // An empty result means pdftotext is not on PATH; EXPECT rather than ASSERT lets the test go
    // on and fail on the missing text as well.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    EXPECT_FALSE(tool.isEmpty()) << "scripts/install-deps installs poppler-utils";
    QProcess process;
    // "-" as the output file makes pdftotext write to standard output, and -enc UTF-8 matches the
    // fromUtf8 decoding below, which the Cyrillic texts need.
    process.start(tool,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // The run may take up to 30 s before the text is read.
    EXPECT_TRUE(process.waitForFinished(30000));
    // The "fi" ligature is turned back into two letters and every run of whitespace becomes one
    // blank, so expected phrases match across the PDF's line breaks and column gaps.
    return QString::fromUtf8(process.readAllStandardOutput())
        .replace(QChar(0xFB01), QStringLiteral("fi"))
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// The same file is told twice, once in the default Russian and once with --lang EN, and the
// relay's lines must match in both.
TEST_F(ServiceCommands, SettingsShowTellsAFileInBothLanguages) {
    PutSettings(QStringLiteral("site.cfg"));
    const QStringList show{QStringLiteral("settings"), QStringLiteral("show"),
                           QStringLiteral("--page"), QStringLiteral("rtr"),
                           QStringLiteral("site.cfg")};
    // Each run starts in Work() while --data-dir points at Data(), so the bare file name has to be
    // found in the data folder's conf/.
    const CliRun russian = RunCli(QStringList{QStringLiteral("--data-dir"), Data()} + show, Work());
    EXPECT_EQ(russian.exitCode, 0) << russian.err.toStdString();
    const QStringList lines = russian.OutLines();
    // At least three lines are asserted before lines[0] and lines[1] are read.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Реле №1"));
    EXPECT_EQ(lines[1], QStringLiteral("  Режим работы реле: Специальный"));
    // A file is told as demo work shows it: the sounder's minute list counts.
    EXPECT_TRUE(lines.contains(QStringLiteral("  Длительность извещения: 10 мин.")));

    const CliRun english = RunCli(QStringList{QStringLiteral("--data-dir"), Data(),
                                              QStringLiteral("--lang"), QStringLiteral("EN")} +
                                      show,
                                  Work());
    EXPECT_EQ(english.exitCode, 0) << english.err.toStdString();
    // value(0) yields an empty string for missing output, so short output fails the comparison
    // instead of indexing past the end.
    EXPECT_EQ(english.OutLines().value(0), QStringLiteral("Relay No. 1"));
    EXPECT_EQ(english.OutLines().value(1), QStringLiteral("  Relay working mode: Special"));
    EXPECT_TRUE(english.OutLines().contains(QStringLiteral("  Notification length: 10 min")));
}

// With --unit the settings come from the unit, as the JSON's "source" field confirms.
TEST_F(ServiceCommands, SettingsShowReadsTheUnitAndAnswersInJson) {
    const CliRun run =
        Run({QStringLiteral("--json"), QStringLiteral("settings"), QStringLiteral("show"),
             QStringLiteral("--page"), QStringLiteral("rtr"), QStringLiteral("--unit")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject json = run.Json();
    EXPECT_EQ(json[QStringLiteral("source")].toString(), QStringLiteral("unit"));
    const QJsonArray outputs =
        json[QStringLiteral("description")].toObject()[QStringLiteral("outputs")].toArray();
    // Three outputs are asserted before outputs[2] is read.
    ASSERT_EQ(outputs.size(), 3);
    EXPECT_EQ(outputs[2].toObject()[QStringLiteral("modeText")].toString(),
              QStringLiteral("Звуковой"));
}

// As with diff, equal inputs exit 0 and differing inputs exit 1, and the JSON also carries that
// exit code.
TEST_F(ServiceCommands, SettingsDiffExitsAsDiffDoesAndListsTheDifferencesInJson) {
    PutSettings(QStringLiteral("a.cfg"));
    PutSettings(QStringLiteral("b.cfg"), 43, 5); // relay 2 in "Тревога"
    const QStringList diff{QStringLiteral("settings"), QStringLiteral("diff"),
                           QStringLiteral("--page"), QStringLiteral("rtr")};
    const QStringList dataDir{QStringLiteral("--data-dir"), Data()};

    // A file compared with itself must exit 0; the text output's second line states that there are
    // no differences.
    const CliRun equal = RunCli(
        dataDir + diff + QStringList{QStringLiteral("a.cfg"), QStringLiteral("a.cfg")}, Work());
    EXPECT_EQ(equal.exitCode, 0);
    EXPECT_EQ(equal.OutLines().value(1), QStringLiteral("Различий нет"));

    // --json goes before the subcommand here, as a global option.
    const CliRun different =
        RunCli(dataDir + QStringList{QStringLiteral("--json")} + diff +
                   QStringList{QStringLiteral("a.cfg"), QStringLiteral("b.cfg")},
               Work());
    EXPECT_EQ(different.exitCode, 1);
    const QJsonObject json = different.Json();
    EXPECT_FALSE(json[QStringLiteral("equal")].toBool());
    EXPECT_EQ(json[QStringLiteral("exitCode")].toInt(), 1);
    // Only byte 43 differs between the files, so exactly one row is expected, naming the output
    // and telling both values in words.
    const QJsonArray rows = json[QStringLiteral("differences")].toArray();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("output")].toString(), QStringLiteral("Реле №2"));
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("first")].toString(),
              QStringLiteral("Специальный"));
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("second")].toString(), QStringLiteral("Тревога"));
}

TEST_F(ServiceCommands, SettingsDiffAgainstTheUnitAndWhenItCannotCompare) {
    PutSettings(QStringLiteral("visit.cfg"), 33, 20); // relay 1 closes for 10 s
    const CliRun run =
        Run({QStringLiteral("settings"), QStringLiteral("diff"), QStringLiteral("--page"),
             QStringLiteral("rtr"), QStringLiteral("--unit"), QStringLiteral("visit.cfg")});
    // The unit keeps the factory settings, so the one changed byte gives exit 1. The row is
    // matched as a whole line, column padding included, so a change in the table's widths fails
    // it.
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(
        run.OutLines().contains(QStringLiteral("Реле №1 | Замыкание на время | ---    | 10,0 с.")))
        << run.out.toStdString();

    // A file the page refuses, and a unit that never answers.
    PutSettings(QStringLiteral("bad.cfg"), 16, 8);
    // bad.cfg fails the page's check, so the comparison never starts.
    const CliRun refused =
        Run({QStringLiteral("settings"), QStringLiteral("diff"), QStringLiteral("--page"),
             QStringLiteral("rtr"), QStringLiteral("visit.cfg"), QStringLiteral("bad.cfg")});
    // 3 is ExitCodeOf(Failure::File), and the error text names the refused byte and its value.
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("(Байт №16=8)"))) << refused.err.toStdString();
    // Per the comment above, this second argument gives a unit that never answers, and the run
    // must exit 6.
    const CliRun silent =
        Run({QStringLiteral("settings"), QStringLiteral("diff"), QStringLiteral("--page"),
             QStringLiteral("rtr"), QStringLiteral("--unit"), QStringLiteral("visit.cfg")},
            QStringLiteral("104,silent"));
    EXPECT_EQ(silent.exitCode, 6);
}

// Two backups that differ only in byte 0 must give exit 1, one differing byte, and that byte's
// index.
TEST_F(ServiceCommands, BackupDiffCountsTheDifferingBytes) {
    const QByteArray unit = RegistrationText();
    // Byte 0 one higher.
    const qsizetype end = unit.indexOf('\r');
    QByteArray changed = unit;
    // % 256 keeps the raised value a byte: 255 becomes 0, which still differs in exactly one byte.
    changed.replace(0, end, QByteArray::number((unit.left(end).toInt() + 1) % 256));
    PutBackup(QStringLiteral("a.rrg"), unit);
    PutBackup(QStringLiteral("b.rrg"), changed);
    // Both runs ask for JSON, so equality and the differences are read from fields rather than
    // from text.
    const QStringList dataDir{QStringLiteral("--data-dir"), Data(), QStringLiteral("--json")};
    const CliRun equal =
        RunCli(dataDir + QStringList{QStringLiteral("backup"), QStringLiteral("diff"),
                                     QStringLiteral("a.rrg"), QStringLiteral("a.rrg")},
               Work());
    EXPECT_EQ(equal.exitCode, 0);
    EXPECT_TRUE(equal.Json()[QStringLiteral("equal")].toBool());

    const CliRun different =
        RunCli(dataDir + QStringList{QStringLiteral("backup"), QStringLiteral("diff"),
                                     QStringLiteral("a.rrg"), QStringLiteral("b.rrg")},
               Work());
    EXPECT_EQ(different.exitCode, 1);
    const QJsonObject json = different.Json();
    // The command reports which kind of backup it compared, and the differences list holds one
    // entry, at byte 0.
    EXPECT_EQ(json[QStringLiteral("kind")].toString(), QStringLiteral("registration"));
    EXPECT_EQ(json[QStringLiteral("differingBytes")].toInt(), 1);
    EXPECT_EQ(
        json[QStringLiteral("differences")].toArray()[0].toObject()[QStringLiteral("byte")].toInt(),
        0);
}

// Three runs write the same r.pdf: one with a mode and the site and engineer fields, one without a
// mode, and one on a unit whose firmware serves a single mode.
TEST_F(ServiceCommands, ReportWritesAPdfWhoseTextPdftotextShows) {
    const CliRun run =
        Run({QStringLiteral("report"), QStringLiteral("--out"), QStringLiteral("r.pdf"),
             QStringLiteral("--mode"), QStringLiteral("rtr"), QStringLiteral("--site"),
             QStringLiteral("Склад №3"), QStringLiteral("--engineer"), QStringLiteral("Иванов")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // --out is relative, but the last line printed is the path in the working folder where the PDF
    // was written.
    EXPECT_EQ(run.OutLines().last(), Work(QStringLiteral("r.pdf")));
    const QString text = PdfText(Work(QStringLiteral("r.pdf")));
    // Each phrase is looked for in the whitespace-collapsed text, and on failure the whole text is
    // printed so the mismatch can be seen.
    for (const char16_t* part :
         {u"Протокол пусконаладочных работ", u"Версия ПО: 10_4",
          u"Режим работы прибора: Ретранслятор + модуль реле (РТР)", u"Код конфигурации: 42",
          u"Реле №1", u"Режим работы реле Специальный", u"Размыкание на время пост.",
          u"Выход ОК №1", u"Длительность извещения 10 мин.", u"Объект: Склад №3",
          u"Инженер: Иванов"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(part)))
            << QString::fromUtf16(part).toStdString() << "\n--- not in ---\n"
            << text.toStdString();
    // Without --mode: every settings page the firmware has, the mode untold.
    const CliRun every = Run({QStringLiteral("--yes"), QStringLiteral("report"),
                              QStringLiteral("--out"), QStringLiteral("r.pdf")});
    // This run passes --yes because r.pdf already exists from the first run; without it the
    // command refuses with 5, as AReportReplacesAFileOnlyAfterAYes shows.
    EXPECT_EQ(every.exitCode, 0) << every.err.toStdString();
    const QString both = PdfText(Work(QStringLiteral("r.pdf")));
    EXPECT_TRUE(both.contains(QStringLiteral("Режим работы прибора: —")));
    EXPECT_TRUE(both.contains(QStringLiteral("(РПУ в автономном режиме)")));

    // Firmware that serves one mode only names it unasked.
    const CliRun relayModule =
        RunCli({QStringLiteral("--data-dir"), Data(), QStringLiteral("--simulate"),
                QStringLiteral("30"), QStringLiteral("--yes"), QStringLiteral("report"),
                QStringLiteral("--out"), QStringLiteral("r.pdf")},
               Work());
    // The other --simulate value gives firmware with one mode, which the PDF must name although no
    // --mode was given.
    EXPECT_EQ(relayModule.exitCode, 0) << relayModule.err.toStdString();
    EXPECT_TRUE(
        PdfText(Work(QStringLiteral("r.pdf")))
            .contains(QStringLiteral("Режим работы прибора: Модуль реле и оповещения (МРО)")))
        << PdfText(Work(QStringLiteral("r.pdf"))).toStdString();
}

// With no --yes the command declines to replace the file: it exits 5,
// ExitCodeOf(Failure::Declined), and the file keeps its bytes.
TEST_F(ServiceCommands, AReportReplacesAFileOnlyAfterAYes) {
    WriteBytes(Work(QStringLiteral("r.pdf")), "kept");
    const CliRun run =
        Run({QStringLiteral("report"), QStringLiteral("--out"), QStringLiteral("r.pdf")});
    EXPECT_EQ(run.exitCode, 5);
    EXPECT_EQ(ReadBytes(Work(QStringLiteral("r.pdf"))), QByteArray("kept"));
}

// Each case is missing a required argument, repeats one, combines options the command refuses, or
// names an unknown mode. All must exit 2 even though none of them passes --data-dir.
TEST_F(ServiceCommands, UsageErrors) {
    const QStringList cases[] = {
        {QStringLiteral("settings"), QStringLiteral("show"), QStringLiteral("--page"),
         QStringLiteral("rtr")},
        {QStringLiteral("settings"), QStringLiteral("diff"), QStringLiteral("--page"),
         QStringLiteral("rtr"), QStringLiteral("a.cfg")},
        {QStringLiteral("settings"), QStringLiteral("diff"), QStringLiteral("--page"),
         QStringLiteral("rtr"), QStringLiteral("--unit"), QStringLiteral("--unit")},
        {QStringLiteral("backup"), QStringLiteral("diff"), QStringLiteral("--unit"),
         QStringLiteral("a.rrg")},
        {QStringLiteral("report")},
        {QStringLiteral("report"), QStringLiteral("--out"), QStringLiteral("r.pdf"),
         QStringLiteral("--mode"), QStringLiteral("xyz")},
    };
    // The joined arguments are printed with a failure to tell which case broke.
    for (const QStringList& arguments : cases) {
        const CliRun run = RunCli(arguments, Work());
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
    }
}

} // namespace
} // namespace tunbox::test

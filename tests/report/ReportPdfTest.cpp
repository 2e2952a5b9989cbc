// The commissioning report as a PDF, read back as text with poppler's
// pdftotext: identity, date, each output's mode and timings, in Russian and in
// English; and a save that fails on the way leaves nothing behind.
#include "ReportTestSupport.h"

#include "app/MessageTable.h"
#include "files/FailingSaveFile.h"
#include "model/FactoryDefaults.h"
#include "report/ReportDocument.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tunbox {
namespace {

// A fixed moment, so the report's date and "14:30" can be checked word for word.
const QDateTime kWhen(QDate(2026, 12, 8), QTime(14, 30));

// Describes a non-demo repeater unit whose single relay page is built from the factory defaults.
ReportFacts UnitFacts() {
    const std::vector<quint32> factory(FactoryDefaults().begin(), FactoryDefaults().end());
    const UnitContext repeater{false, 0, OperatingMode::Rtr};
    ReportFacts facts;
    facts.programName = QStringLiteral("TunBox-RPU-KLT");
    facts.programVersion = QStringLiteral("0.1");
    facts.when = kWhen;
    facts.unitTypeTextId = 10005;
    facts.versionText = QStringLiteral("10_4");
    facts.mode = OperatingMode::Rtr;
    facts.confCode = QStringLiteral("42");
    facts.pages = {{false, *DescribeImage(ReleRules(), factory, repeater, &Msg)}};
    facts.site = QStringLiteral("Склад №3");
    return facts;
}

// The PDF's text with every run of blanks and line ends as one blank, so a
// check does not depend on where a line wraps.
QString PdfText(const QString& pdf) {
    // findExecutable searches PATH and returns an empty string when the tool is absent, in which
    // case the test fails with a hint.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    EXPECT_FALSE(tool.isEmpty())
        << "pdftotext missing: scripts/install-deps installs poppler-utils";
    QProcess process;
    // "-" as the output file makes pdftotext write the text to standard output, where it is read
    // below.
    process.start(tool,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // Waits up to 30 seconds. A hung tool fails the test instead of blocking it.
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Ligatures ("ﬁ") come back as their letters.
    return QString::fromUtf8(process.readAllStandardOutput())
        .replace(QChar(0xFB01), QStringLiteral("fi"))
        .replace(QChar(0xFB02), QStringLiteral("fl"))
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// Each part is checked separately, so a single run reports every missing part, each one together
// with the full text.
void ExpectAll(const QString& text, std::initializer_list<const char16_t*> parts) {
    for (const char16_t* part : parts)
        EXPECT_TRUE(text.contains(QString::fromUtf16(part)))
            << QString::fromUtf16(part).toStdString() << "\n--- not in ---\n"
            << text.toStdString();
}

class ReportPdf : public ::testing::Test {
  protected:
    QString Written(const ReportFacts& facts) {
        const QString path = dir_.filePath(QStringLiteral("report.pdf"));
        // A failed write is reported with its reason. The text is still read, and pdftotext then
        // fails as well.
        const FileOutcome outcome = WriteReportPdf(BuildReport(facts), path);
        EXPECT_TRUE(outcome.Ok()) << outcome.reason.toStdString();
        return PdfText(path);
    }
    QTemporaryDir dir_;
};

TEST_F(ReportPdf, ShowsIdentityDateAndEveryOutputsModeAndTimings) {
    const QString text = Written(UnitFacts());
    ExpectAll(text, {u"Протокол пусконаладочных работ",
                     u"Программа: TunBox-RPU-KLT 0.1",
                     u"Тип прибора: Радиоприемное устройство (РПУ/РТР)",
                     u"Версия ПО: 10_4",
                     u"Режим работы прибора: Ретранслятор + модуль реле (РТР)",
                     u"Код конфигурации: 42",
                     u"Режимы реле и выхода ОК",
                     u"Реле №1",
                     u"Режим работы реле Специальный",
                     u"Размыкание на время пост.",
                     u"Замыкание на время ---",
                     u"Привязки к разделам 1–8",
                     u"Реле №2",
                     u"Привязки к разделам 9–16",
                     u"Выход ОК №1",
                     u"Режим работы выхода ОК Звуковой",
                     u"Длительность извещения 10 мин.",
                     u"Объект: Склад №3",
                     u"Инженер:",
                     u"Подпись:"});
    // The date is formatted through QLocale, so the expected month name comes from the same locale
    // rules rather than being written out here.
    const QString date = QLocale(QLocale::Russian).toString(kWhen.date(), QLocale::LongFormat);
    EXPECT_TRUE(text.contains(date + QStringLiteral(", 14:30"))) << text.toStdString();
}

TEST_F(ReportPdf, InEnglish) {
    const EnglishInterface english;
    ReportFacts facts = UnitFacts();
    // The changed bytes make relay 1 show "Close for 1.5 s" and "Notification length 1 min 5 s".
    facts.pages = {{false, *DescribeImage(ReleRules(), Image({{42, 7}, {33, 3}, {35, 13}}),
                                          UnitContext{}, &Msg)}};
    facts.engineer = QStringLiteral("J. Smith");
    const QString text = Written(facts);
    ExpectAll(text, {u"Commissioning report", u"Firmware version: 10_4",
                     u"Operating mode: Repeater + relay module (RTR)", u"Configuration code: 42",
                     u"Relay No. 1", u"Relay working mode Special", u"Close for 1.5 s",
                     u"Notification length 1 min 5 s", u"Engineer: J. Smith", u"Signature:"});
    EXPECT_TRUE(
        text.contains(QLocale(QLocale::English).toString(kWhen.date(), QLocale::LongFormat)))
        << text.toStdString();
}

// With demo set and no unit facts, the type reads as demo work, while the version and the code
// show as "—". The operating mode still comes from facts.mode.
TEST_F(ReportPdf, DemoWorkSaysSoAndLeavesWhatIsUnknownOpen) {
    ReportFacts facts;
    facts.programName = QStringLiteral("TunBox-RPU-KLT");
    facts.programVersion = QStringLiteral("0.1");
    facts.when = kWhen;
    facts.demo = true;
    facts.mode = OperatingMode::Rpu;
    const QString text = Written(facts);
    ExpectAll(text,
              {u"Тип прибора: Демонстрационный режим (без прибора)", u"Версия ПО: —",
               u"Режим работы прибора: Радиоприемное устройство (РПУ)", u"Код конфигурации: —"});
}

TEST_F(ReportPdf, AFailedSaveLeavesNoFile) {
    const QString path = dir_.filePath(QStringLiteral("report.pdf"));
    // The third argument makes the save file; here a FailingSaveFile, built with the path and 100,
    // makes the write fail partway through.
    const FileOutcome outcome =
        WriteReportPdf(BuildReport(UnitFacts()), path, [](const QString& p) {
            return std::make_unique<test::FailingSaveFile>(p, 100);
        });
    EXPECT_EQ(outcome.status, FileStatus::WriteFailed);
    // Neither the target nor any other file may remain in the directory after the failed save.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList());
}

TEST(ReportJson, HoldsWhatThePdfShows) {
    const QJsonObject json = ReportJson(BuildReport(UnitFacts()));
    EXPECT_EQ(json[QStringLiteral("title")].toString(),
              QStringLiteral("Протокол пусконаладочных работ"));
    const QJsonArray pages = json[QStringLiteral("pages")].toArray();
    ASSERT_EQ(pages.size(), 1);
    const QJsonArray outputs = pages[0].toObject()[QStringLiteral("outputs")].toArray();
    // Two relays and then the ОК output, so index 2 is "Выход ОК №1".
    ASSERT_EQ(outputs.size(), 3);
    EXPECT_EQ(outputs[2].toObject()[QStringLiteral("output")].toString(),
              QStringLiteral("Выход ОК №1"));
    // In the identity array, the entry at index 3 carries the firmware version text.
    EXPECT_EQ(json[QStringLiteral("identity")]
                  .toArray()[3]
                  .toObject()[QStringLiteral("value")]
                  .toString(),
              QStringLiteral("10_4"));
}

} // namespace
} // namespace tunbox

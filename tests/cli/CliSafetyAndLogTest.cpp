// The command line's guards and records: an upload that could not copy the
// unit's memory first goes on only when --no-safety-copy says so, and --log
// and --trace keep the run's exchanges in a file for support.
#include "CliProcess.h"
#include "CliProcessFixture.h"
#include "CliTestSupport.h"

#include "app/MessageIds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tunbox::test {
namespace {

// A file where the safety copy's folder belongs: the copy cannot be saved.
void BlockSafetyCopy(const CliProcessFixture& t) {
    QDir(t.Data()).mkpath(QStringLiteral("reg"));
    WriteBytes(t.Data(QStringLiteral("reg/auto")), "not a folder");
}

bool Asked(const CliRun& run, int id) {
    const std::vector<int> ids = run.MessageIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST_F(CliProcessFixture, YesDoesNotAgreeToAnUploadWithoutSafetyCopy) {
    PutFirmware(QStringLiteral("klt-rpu_10_5.bin"), 105);
    BlockSafetyCopy(*this);
    const QStringList update{QStringLiteral("--json"), QStringLiteral("--yes"),
                             QStringLiteral("firmware"), QStringLiteral("update"),
                             QStringLiteral("klt-rpu_10_5.bin")};

    // Declined: the copy's file could not be written, which the exit code tells.
    const CliRun declined = Run(update);
    EXPECT_EQ(declined.exitCode, 3) << declined.out.toStdString();
    EXPECT_TRUE(Asked(declined, msg::UploadWithoutCopy));
    for (const QJsonValue message : declined.Json().value(QStringLiteral("messages")).toArray()) {
        if (message[QStringLiteral("id")].toInt() == msg::UploadWithoutCopy) {
            EXPECT_EQ(message[QStringLiteral("kind")].toString(), QStringLiteral("question"));
        }
    }
    EXPECT_EQ(Unit().version, 104) << "nothing uploaded";

    // Without --json the declined question is printed once, as it was answered.
    const CliRun text = Run(update.mid(1));
    EXPECT_EQ(text.exitCode, 3);
    const QString question =
        text.ErrLines().filter(QStringLiteral("без резервной копии?")).value(0);
    ASSERT_FALSE(question.isEmpty()) << text.err.toStdString();
    EXPECT_EQ(text.err.count(question), 1) << text.err.toStdString();

    const CliRun agreed = Run(QStringList{QStringLiteral("--no-safety-copy")} + update);
    EXPECT_EQ(agreed.exitCode, 0) << agreed.out.toStdString();
    EXPECT_TRUE(Asked(agreed, msg::UploadWithoutCopy));
    EXPECT_EQ(Unit().version, 105);
    // The settings were still copied; the registration memory could not be.
    const QJsonArray copies = agreed.Json().value(QStringLiteral("safetyCopies")).toArray();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(copies[0].toString().contains(QStringLiteral("conf/auto/")));
}

// The copy made before a failed upload is named even though the command failed.
TEST_F(CliProcessFixture, FailedUploadNamesItsSafetyCopy) {
    PutFirmware(QStringLiteral("klt-rpu_10_5.bin"), 105);
    const CliRun run = Run({QStringLiteral("--yes"), QStringLiteral("firmware"),
                            QStringLiteral("update"), QStringLiteral("klt-rpu_10_5.bin")},
                           QStringLiteral("104,answer-status=2"));
    EXPECT_EQ(run.exitCode, 1);
    const QStringList copies = run.ErrLines().filter(QStringLiteral("safety copy: "));
    ASSERT_EQ(copies.size(), 2) << run.err.toStdString();
    for (const QString& line : copies)
        EXPECT_TRUE(QFileInfo::exists(line.section(QStringLiteral(": "), 1)));
}

// A change the unit did not keep as sent fails the command, whatever the
// unit answered: a write read back different, an upload the unit does not report.
TEST_F(CliProcessFixture, ChangesTheUnitDidNotKeepFail) {
    PutFirmware(QStringLiteral("klt-rpu_10_5.bin"), 105);
    WriteBytes(Work(QStringLiteral("site.cfg")), SettingsFileText(ChangedSettings()));
    const struct {
        const char* unit;
        QStringList arguments;
        int message;
    } cases[] = {
        {"104,corrupt-write=5",
         {QStringLiteral("settings"), QStringLiteral("write"), QStringLiteral("--page"),
          QStringLiteral("rtr"), QStringLiteral("site.cfg")},
         msg::DataDiffers},
        {"104,corrupt-write=5",
         {QStringLiteral("settings"), QStringLiteral("defaults"), QStringLiteral("--page"),
          QStringLiteral("rpu")},
         msg::DataDiffers},
        {"104,report-version=107",
         {QStringLiteral("--yes"), QStringLiteral("firmware"), QStringLiteral("update"),
          QStringLiteral("klt-rpu_10_5.bin")},
         msg::VersionNotUploaded},
    };
    for (const auto& c : cases) {
        const CliRun run =
            Run(QStringList{QStringLiteral("--json")} + c.arguments, QString::fromLatin1(c.unit));
        EXPECT_EQ(run.exitCode, 1) << c.unit << " " << run.out.toStdString();
        EXPECT_TRUE(Asked(run, c.message)) << c.unit << " " << run.out.toStdString();
        EXPECT_FALSE(run.Json().value(QStringLiteral("verified")).toBool());
    }
}

QString ReadText(const QString& path) {
    return QString::fromUtf8(ReadBytes(path));
}

TEST_F(CliProcessFixture, LogAppendsEachRunWithItsHeaderAndEntries) {
    const QString log = Work(QStringLiteral("support.log"));
    const QStringList logged{QStringLiteral("--log"), log, QStringLiteral("identify")};
    ASSERT_EQ(Run(logged).exitCode, 0);
    ASSERT_EQ(Run(logged, QStringLiteral("104,fail-read=5")).exitCode, 1);

    const QString text = ReadText(log);
    EXPECT_EQ(text.count(QStringLiteral("Program: tunbox-rpu-klt-cli ")), 2) << "appended";
    for (const char* line : {"Qt: ", "libusb: ", "System: ", "Command: "})
        EXPECT_EQ(text.count(QLatin1String(line)), 2) << line;
    // The first run: the unit opened and its link initialised, naming the unit.
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("open-unit  result 0  [0-9.]+ ms  out 0  in 0\n"))));
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral("open-link main  result 0  [0-9.]+ ms  out \\d+  in \\d+  firmware 10_4"))));
    // The second: the answer missing, with the result and the message's id.
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral("open-link main  result 2 .*\\[%1\\] ").arg(msg::NoDataFromUnit))))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("\n    W "))) << "no frames without --trace";
}

TEST_F(CliProcessFixture, TraceKeepsEveryEventOnTheLink) {
    const QString log = Work(QStringLiteral("trace.log"));
    ASSERT_EQ(Run({QStringLiteral("--log"), log, QStringLiteral("--trace"),
                   QStringLiteral("settings"), QStringLiteral("read"), QStringLiteral("--page"),
                   QStringLiteral("rtr"), QStringLiteral("out.cfg")})
                  .exitCode,
              0);
    const QString text = ReadText(log);
    // The link initialisation's command frame and the unit's answer.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\n    WP? [0-9a-f ]+\n"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\n    RP? [0-9a-f ]+\n"))));
    EXPECT_TRUE(text.contains(QStringLiteral("read-blocks ")));
}

TEST_F(CliProcessFixture, LogThatCannotBeOpenedStopsBeforeTheUnit) {
    const QString log = Work(QStringLiteral("missing/folder/support.log"));
    const auto before = Unit().memory;
    const CliRun run =
        Run({QStringLiteral("--log"), log, QStringLiteral("settings"), QStringLiteral("defaults"),
             QStringLiteral("--page"), QStringLiteral("rtr")});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains(log)) << run.err.toStdString();
    EXPECT_EQ(Unit().memory, before);
}

} // namespace
} // namespace tunbox::test

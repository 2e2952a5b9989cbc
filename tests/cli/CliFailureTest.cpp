// tunbox-rpu-klt-cli's failures run as a user meets them: refused files, the
// unit failing in the middle of each exchange, no unit or two, and usage
// errors. After every failure the memory file and the folders are byte for
// byte as before.
#include "CliProcess.h"
#include "CliProcessFixture.h"
#include "CliTestSupport.h"

#include "app/MessageIds.h"
#include "files/FileMessages.h"
#include "files/FirmwareFile.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace tunbox::test {
namespace {

// One command run that must fail and leave the folders unchanged. It names the simulated unit
// spec, the arguments without --json, the exit code and message id both runs must give, and an
// optional setup step that runs before the folder snapshot.
struct FailureCase {
    const char* name;
    // The simulated unit: its version and options.
    const char* unit;
    QStringList arguments;
    // Checked for both the plain run and the --json run, and also against the exitCode field of
    // the JSON result.
    int exitCode;
    // The message the failure shows (its id in the JSON result).
    int message;
    // Lays out what the command needs.
    void (*prepare)(const CliProcessFixture&) = nullptr;
    // A firmware upload copies the unit's memory aside first; that copy stays
    // when the upload then fails, and is all that may change.
    bool keepsSafetyCopy = false;
};

// Makes GoogleTest print a case by its name in failure messages instead of as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

// The folder as snapshot saw it without the safety copies of unit memory.
QMap<QString, QByteArray> WithoutSafetyCopies(QMap<QString, QByteArray> files) {
    // Any path containing an /auto/ segment counts as a safety copy and is removed from the
    // comparison.
    files.removeIf([](const auto& file) { return file.key().contains(QLatin1String("/auto/")); });
    return files;
}

// True only when both copies are present: a .rrg under reg/auto and a .cfg under conf/auto, each
// with the auto_10_4_ prefix. Either one alone gives false.
bool HasSafetyCopies(const QMap<QString, QByteArray>& files) {
    bool registration = false;
    bool settings = false;
    for (const QString& path : files.keys()) {
        registration |= path.contains(QLatin1String("reg/auto/auto_10_4_")) &&
                        path.endsWith(QLatin1String(".rrg"));
        settings |= path.contains(QLatin1String("conf/auto/auto_10_4_")) &&
                    path.endsWith(QLatin1String(".cfg"));
    }
    return registration && settings;
}

// A settings image of all zeros except index 5, written as a file that the settings write command
// must refuse to read.
void PutBadSettingsFile(const CliProcessFixture& t) {
    std::vector<quint32> values(SettingsImageLength, 0);
    values[5] = 8; // a partition mask of 0..7
    WriteBytes(t.Work(QStringLiteral("bad.cfg")), SettingsFileText(values));
}

void PutSettingsFile(const CliProcessFixture& t) {
    WriteBytes(t.Work(QStringLiteral("site.cfg")), SettingsFileText(ChangedSettings()));
}

void PutBackupOutOfRange(const CliProcessFixture& t) {
    QByteArray lines;
    for (int i = 0; i < 1792; ++i)
        lines += i == 100 ? "256\r\n" : "1\r\n";
    WriteBytes(t.Work(QStringLiteral("bad.rrg")), lines);
}

// A backup of the same length with every value 1, so restore accepts the file and the
// registration-write fault is reached at the unit.
void PutBackup(const CliProcessFixture& t) {
    QByteArray lines;
    for (int i = 0; i < 1792; ++i)
        lines += "1\r\n";
    WriteBytes(t.Work(QStringLiteral("good.rrg")), lines);
}

// Two firmware files of different families. The second one drives the wrong-family case and the
// declined family change.
void PutFirmwareFiles(const CliProcessFixture& t) {
    t.PutFirmware(QStringLiteral("klt-rpu_10_5.bin"), 105);
    t.PutFirmware(QStringLiteral("klt-mro_2_1.bin"), 21);
}

// Writes a memory file for a unit running version 103 with factory settings, so the program finds
// this version when it reads the memory file.
void UnitRunsVersion103(const CliProcessFixture& t) {
    SimulatedUnit unit(103, FactorySettingsBytes());
    ASSERT_TRUE(WriteUnitMemoryFile(t.MemoryFile().toStdString(), unit.Memory(), 103));
}

// Runs a successful backup create first, so the case's own create finds a backup already there and
// stops, since the case passes no --yes.
void PutExistingBackup(const CliProcessFixture& t) {
    const CliRun first =
        t.Run({QStringLiteral("backup"), QStringLiteral("create"), QStringLiteral("--mode"),
               QStringLiteral("rpu"), QStringLiteral("--module"), QStringLiteral("2"),
               QStringLiteral("--object"), QStringLiteral("7")});
    // An ASSERT inside a helper only returns from the helper; the test body still continues after
    // it.
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
}

// Argument lists shared by several fault cases. The files they name are laid out by the matching
// prepare step where one is needed.
const QStringList SettingsRead{QStringLiteral("settings"), QStringLiteral("read"),
                               QStringLiteral("--page"), QStringLiteral("rtr"),
                               QStringLiteral("out.cfg")};
const QStringList SettingsWrite{QStringLiteral("settings"), QStringLiteral("write"),
                                QStringLiteral("--page"), QStringLiteral("rtr"),
                                QStringLiteral("site.cfg")};
const QStringList BackupCreate{QStringLiteral("backup"),   QStringLiteral("create"),
                               QStringLiteral("--mode"),   QStringLiteral("rpu"),
                               QStringLiteral("--module"), QStringLiteral("2"),
                               QStringLiteral("--object"), QStringLiteral("7")};
const QStringList BackupRestore{QStringLiteral("backup"), QStringLiteral("restore"),
                                QStringLiteral("good.rrg")};
const QStringList FirmwareUpdate{QStringLiteral("--yes"), QStringLiteral("firmware"),
                                 QStringLiteral("update"), QStringLiteral("klt-rpu_10_5.bin")};

class CliFailureTest : public CliProcessFixture,
                       public ::testing::WithParamInterface<FailureCase> {};

// Each case runs twice, once with plain output and once with --json. After each run the folder is
// compared with the snapshot taken after prepare.
TEST_P(CliFailureTest, ChangesNothingAndSaysWhy) {
    const FailureCase& c = GetParam();
    if (c.prepare)
        c.prepare(*this);
    // The snapshot comes after prepare, so the files prepare laid out count as the state that must
    // stay unchanged.
    const auto before = FolderSnapshot(dir.path());
    const QString unit = QString::fromLatin1(c.unit);
    const auto unchanged = [&] {
        const auto after = FolderSnapshot(dir.path());
        // For a failed upload, the safety copies must exist and every other file must match byte
        // for byte.
        if (!c.keepsSafetyCopy)
            return after == before;
        EXPECT_TRUE(HasSafetyCopies(after));
        return WithoutSafetyCopies(after) == WithoutSafetyCopies(before);
    };

    const CliRun text = Run(c.arguments, unit);
    EXPECT_EQ(text.exitCode, c.exitCode) << text.err.toStdString();
    EXPECT_EQ(text.out, QString()) << "a failure prints on stderr";
    EXPECT_FALSE(text.err.isEmpty());
    EXPECT_TRUE(unchanged());

    const CliRun json = Run(QStringList{QStringLiteral("--json")} + c.arguments, unit);
    EXPECT_EQ(json.exitCode, c.exitCode);
    const QJsonObject result = json.Json();
    EXPECT_FALSE(result.value(QStringLiteral("ok")).toBool());
    EXPECT_EQ(result.value(QStringLiteral("exitCode")).toInt(), c.exitCode);
    const std::vector<int> ids = json.MessageIds();
    // The expected id only has to appear among the messages; it need not be the first or the only
    // one.
    EXPECT_NE(std::find(ids.begin(), ids.end(), c.message), ids.end()) << c.message;
    EXPECT_TRUE(unchanged());
    // The text names the failure as the JSON result does.
    for (const QJsonValue& message : result.value(QStringLiteral("messages")).toArray()) {
        const QJsonObject object = message.toObject();
        if (object.value(QStringLiteral("id")).toInt() == c.message) {
            // The check is containment, so stderr may hold more text around the message.
            EXPECT_TRUE(text.err.contains(object.value(QStringLiteral("text")).toString()));
        }
    }
}

// Cases stopped by the program's own checks before or during an exchange. Refused files and
// families end with 3, the existing backup and the declined family change with 5, and the missing
// page with 1.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CliFailureTest,
    ::testing::Values(FailureCase{"badSettingsFile",
                                  "104",
                                  {QStringLiteral("settings"), QStringLiteral("write"),
                                   QStringLiteral("--page"), QStringLiteral("rtr"),
                                   QStringLiteral("bad.cfg")},
                                  3,
                                  FileReadErrorId,
                                  PutBadSettingsFile},
                      FailureCase{"wrongFamily",
                                  "104",
                                  {QStringLiteral("--yes"), QStringLiteral("firmware"),
                                   QStringLiteral("update"), QStringLiteral("--family"),
                                   QStringLiteral("rpu"), QStringLiteral("klt-mro_2_1.bin")},
                                  3,
                                  FirmwareWrongTypeId,
                                  PutFirmwareFiles},
                      FailureCase{"existingBackupWithoutYes", "104", BackupCreate, 5,
                                  msg::SaveCancelled, PutExistingBackup},
                      FailureCase{"backupValueOutOfRange",
                                  "104",
                                  {QStringLiteral("backup"), QStringLiteral("restore"),
                                   QStringLiteral("bad.rrg")},
                                  3,
                                  BackupImageErrorId,
                                  PutBackupOutOfRange},
                      FailureCase{"familyChangeDeclined",
                                  "104",
                                  {QStringLiteral("firmware"), QStringLiteral("update"),
                                   QStringLiteral("klt-mro_2_1.bin")},
                                  5,
                                  msg::ChangeFamilyQuestion,
                                  PutFirmwareFiles},
                      FailureCase{"pageTheFirmwareLacks",
                                  "103",
                                  {QStringLiteral("settings"), QStringLiteral("defaults"),
                                   QStringLiteral("--page"), QStringLiteral("rtr")},
                                  1,
                                  msg::ModeNeedsFirmware,
                                  UnitRunsVersion103}),
    [](const auto& info) { return std::string(info.param.name); });

// The exchange of each command failing halfway: link initialisation, settings
// read and write, registration read and write, firmware upload.
INSTANTIATE_TEST_SUITE_P(
    Faults, CliFailureTest,
    ::testing::Values(
        FailureCase{"linkInitAnswer",
                    "104,fail-read=5",
                    {QStringLiteral("identify")},
                    1,
                    msg::NoDataFromUnit},
        FailureCase{
            "linkInitCrc", "104,bad-crc", {QStringLiteral("identify")}, 1, msg::BadAnswerCrc},
        FailureCase{"settingsBlockRead", "104,fail-read=20", SettingsRead, 1, msg::NoDataFromUnit},
        FailureCase{"settingsBlockCrc", "104,bad-data", SettingsRead, 1, msg::ReadCrcError},
        FailureCase{"settingsOutOfRange", "104,settings-byte=42:255", SettingsRead, 1,
                    msg::BadUnitData},
        FailureCase{"settingsBlockWrite", "104,fail-write=52", SettingsWrite, 1,
                    msg::UnitWriteFailed, PutSettingsFile},
        FailureCase{"settingsRefused", "104,answer-status=1", SettingsWrite, 1, msg::DataNotWritten,
                    PutSettingsFile},
        FailureCase{"registrationRead", "104,fail-read=30", BackupCreate, 1, msg::NoDataFromUnit},
        FailureCase{"registrationWrite", "104,fail-write=60", BackupRestore, 1,
                    msg::UnitWriteFailed, PutBackup},
        FailureCase{"firmwareUpload", "104,fail-write=74", FirmwareUpdate, 1, msg::UnitWriteFailed,
                    PutFirmwareFiles, true},
        FailureCase{"firmwareRefused", "104,answer-status=2", FirmwareUpdate, 1,
                    msg::FirmwareRefused, PutFirmwareFiles, true},
        FailureCase{"noUnit", "104,units=0", {QStringLiteral("identify")}, 4, msg::NoUnit},
        FailureCase{"twoUnits", "104,units=2", SettingsWrite, 4, msg::SeveralUnits,
                    PutSettingsFile},
        FailureCase{"noUnitInTime",
                    "104,units=0",
                    {QStringLiteral("wait"), QStringLiteral("--timeout"), QStringLiteral("0.5")},
                    4,
                    msg::NoUnit}),
    [](const auto& info) { return std::string(info.param.name); });

// --- usage errors -----------------------------------------------------------

struct UsageCase {
    const char* name;
    // Given without --json; the test adds --json itself for the second run.
    QStringList arguments;
};

void PrintTo(const UsageCase& c, std::ostream* out) {
    *out << c.name;
}

class CliUsageTest : public CliProcessFixture, public ::testing::WithParamInterface<UsageCase> {};

// Every usage error must end with code 2, print nothing on stdout, and start stderr with the
// program's name and a colon. In --json it must report a non-empty error, and no file may change.
TEST_P(CliUsageTest, EndsWithCodeTwoBeforeTouchingAnything) {
    const UsageCase& c = GetParam();
    const auto before = FolderSnapshot(dir.path());
    const CliRun text = Run(c.arguments);
    EXPECT_EQ(text.exitCode, 2);
    EXPECT_EQ(text.out, QString());
    EXPECT_TRUE(text.err.startsWith(QStringLiteral("tunbox-rpu-klt-cli: ")))
        << text.err.toStdString();

    const CliRun json = Run(QStringList{QStringLiteral("--json")} + c.arguments);
    EXPECT_EQ(json.exitCode, 2);
    const QJsonObject result = json.Json();
    EXPECT_FALSE(result.value(QStringLiteral("ok")).toBool());
    EXPECT_EQ(result.value(QStringLiteral("exitCode")).toInt(), 2);
    EXPECT_FALSE(result.value(QStringLiteral("error")).toString().isEmpty());
    // Checked once, after the --json run. The plain run of the same case is not compared on its
    // own.
    EXPECT_EQ(FolderSnapshot(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliUsageTest,
    ::testing::Values(
        UsageCase{"noCommand", {}}, UsageCase{"unknownCommand", {QStringLiteral("format")}},
        UsageCase{"unknownSubcommand", {QStringLiteral("settings"), QStringLiteral("erase")}},
        UsageCase{"unknownOption", {QStringLiteral("--force"), QStringLiteral("identify")}},
        UsageCase{"optionOfAnotherCommand",
                  {QStringLiteral("identify"), QStringLiteral("--page"), QStringLiteral("rtr")}},
        UsageCase{"noPage",
                  {QStringLiteral("settings"), QStringLiteral("read"), QStringLiteral("x.cfg")}},
        UsageCase{"badPage",
                  {QStringLiteral("settings"), QStringLiteral("read"), QStringLiteral("--page"),
                   QStringLiteral("mro"), QStringLiteral("x.cfg")}},
        UsageCase{"noFile",
                  {QStringLiteral("settings"), QStringLiteral("write"), QStringLiteral("--page"),
                   QStringLiteral("rtr")}},
        UsageCase{"fileTooMany", {QStringLiteral("identify"), QStringLiteral("x")}},
        UsageCase{"fileAndLatest",
                  {QStringLiteral("firmware"), QStringLiteral("update"), QStringLiteral("--latest"),
                   QStringLiteral("x.bin")}},
        UsageCase{"neitherFileNorLatest", {QStringLiteral("firmware"), QStringLiteral("update")}},
        UsageCase{"badFamily",
                  {QStringLiteral("firmware"), QStringLiteral("list"), QStringLiteral("--family"),
                   QStringLiteral("rtr")}},
        UsageCase{"backupModeMro",
                  {QStringLiteral("backup"), QStringLiteral("create"), QStringLiteral("--mode"),
                   QStringLiteral("mro"), QStringLiteral("--module"), QStringLiteral("1"),
                   QStringLiteral("--object"), QStringLiteral("1")}},
        UsageCase{"backupWithoutObject",
                  {QStringLiteral("backup"), QStringLiteral("create"), QStringLiteral("--mode"),
                   QStringLiteral("rpu"), QStringLiteral("--module"), QStringLiteral("1")}},
        UsageCase{"badTimeout",
                  {QStringLiteral("wait"), QStringLiteral("--timeout"), QStringLiteral("soon")}},
        UsageCase{"noLanguageModule",
                  {QStringLiteral("--lang"), QStringLiteral("XX"), QStringLiteral("identify")}},
        UsageCase{"traceWithoutLog", {QStringLiteral("--trace"), QStringLiteral("identify")}}),
    [](const auto& info) { return std::string(info.param.name); });

// A script that asked for a simulated unit never runs on a different one: a
// version, an option or a memory file the program cannot use stops it.
TEST_F(CliProcessFixture, MalformedSimulatedUnitIsAUsageError) {
    // Each bad --simulate value, paired with the part of it that the error message must quote.
    const struct {
        const char* spec;
        const char* named;
    } cases[] = {
        {"ten", "ten"},
        {"104,fail-raed=1", "fail-raed=1"},
        {"104,units=5", "units=5"},
        {"104,memory=/no/such/folder/u.mem", "/no/such/folder"},
    };
    for (const auto& c : cases) {
        // Called with --data-dir and --simulate spelled out, so the malformed spec is exactly what
        // reaches the program.
        const CliRun run =
            RunCli({QStringLiteral("--data-dir"), Data(), QStringLiteral("--simulate"),
                    QString::fromLatin1(c.spec), QStringLiteral("identify")},
                   Work());
        EXPECT_EQ(run.exitCode, 2) << c.spec;
        EXPECT_TRUE(run.err.contains(QStringLiteral("--simulate: ")))
            << c.spec << ": " << run.err.toStdString();
        // The message must quote the faulty part, such as the misspelled option or the missing
        // folder, not merely reject the spec.
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.named))) << run.err.toStdString();
    }
    // The same check through the TUNBOX_SIMULATED_UNIT environment variable. The error must name
    // the variable and quote only the bad option.
    const CliRun variable =
        RunCli({QStringLiteral("--data-dir"), Data(), QStringLiteral("identify")}, Work(), {},
               QString(), {QStringLiteral("TUNBOX_SIMULATED_UNIT=104,silnet")});
    EXPECT_EQ(variable.exitCode, 2);
    EXPECT_TRUE(variable.err.contains(QStringLiteral("TUNBOX_SIMULATED_UNIT: \"silnet\"")))
        << variable.err.toStdString();
}

} // namespace
} // namespace tunbox::test

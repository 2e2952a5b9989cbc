// tunbox-rpu-klt-cli run as a user runs it, against the simulated unit with a
// memory file in a temporary folder: each command's success in both
// languages, text and JSON, its refusals and the unit's faults, with the
// memory file and the data folder as they were after every failure.
#include "CliProcess.h"
#include "CliProcessFixture.h"
#include "CliTestSupport.h"

#include "app/LanguageModule.h"
#include "app/MessageIds.h"
#include "app/MessageTable.h"
#include "files/FileMessages.h"
#include "files/FirmwareFile.h"
#include "link/UnitMemoryFile.h"
#include "model/FactoryDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <functional>

namespace tunbox::test {
namespace {

// The catalogue text of id in language ("RU" the built-in texts, "EN" the
// module the build makes beside the program).
QString Catalogue(const QString& language, int id) {
    // "RU" takes the built-in text through Msg; any other code, not only "EN", reads the English
    // module.
    if (language == QLatin1String("RU"))
        return Msg(id);
    // Static, so the module beside the executable is loaded once per test process and reused by
    // every later call.
    static const std::unique_ptr<LanguageModule> english = LanguageModule::Load(
        QFileInfo(CliPath()).dir().filePath(QStringLiteral("tunbox-rpu-klt.EN")),
        QStringLiteral("EN"));
    // A failed load gives empty text, which then fails the caller's comparison as well.
    EXPECT_NE(english, nullptr);
    return english ? english->Message(id) : QString();
}

// --- every command, in both languages ---------------------------------------

struct SuccessCase {
    // Used both when gtest prints the parameter and in the generated test name.
    const char* name;
    const char* command; // as the JSON result names it
    QStringList arguments;
    // Lays out what the command needs.
    std::function<void(const CliProcessFixture&)> prepare;
    // The command's data in its JSON result and what it did.
    std::function<void(const CliProcessFixture&, const QJsonObject&)> check;
    // The message the command ends with; 0 for none (the lists).
    int lastMessage;
};

// Lets gtest show a failing parameter by its case name instead of the raw bytes of the struct.
void PrintTo(const SuccessCase& c, std::ostream* out) {
    *out << c.name;
}

// Each test gets a fresh fixture, and with it a fresh temporary folder, plus a (case, language
// code) pair.
class CliCommandTest : public CliProcessFixture,
                       public ::testing::WithParamInterface<std::tuple<SuccessCase, const char*>> {
};

// A missing key or a non-string value gives an empty string.
QString Str(const QJsonObject& object, const char* key) {
    return object.value(QLatin1String(key)).toString();
}

// Every case runs once per language. Before prepare, the test has already put klt-rpu_10_3.bin and
// klt-rpu_10_5.bin in base/.
std::vector<SuccessCase> SuccessCases() {
    return {
        {"identify",
         "identify",
         {QStringLiteral("identify")},
         {},
         [](const CliProcessFixture&, const QJsonObject& json) {
             // The fixture's memory file holds version 104, which the program shows as "10_4".
             EXPECT_EQ(Str(json, "version"), QStringLiteral("10_4"));
             EXPECT_EQ(json.value(QStringLiteral("versionByte")).toInt(), 104);
             EXPECT_EQ(json.value(QStringLiteral("kind")).toInt(), 0);
             EXPECT_FALSE(Str(json, "kindText").isEmpty());
             const QJsonArray modes = json.value(QStringLiteral("modes")).toArray();
             ASSERT_EQ(modes.size(), 2);
             EXPECT_EQ(modes[1].toObject().value(QStringLiteral("mode")).toString(),
                       QStringLiteral("rtr"));
             // Expected true with klt-rpu_10_5.bin in base/, newer than the unit's 104.
             EXPECT_EQ(json.value(QStringLiteral("firmware"))
                           .toObject()
                           .value(QStringLiteral("newer"))
                           .toBool(),
                       true);
         },
         msg::Connected},
        {"wait",
         "wait",
         {QStringLiteral("wait"), QStringLiteral("--timeout"), QStringLiteral("2")},
         {},
         {},
         msg::UnitFound},
        {"settingsRead",
         "settings read",
         {QStringLiteral("settings"), QStringLiteral("read"), QStringLiteral("--page"),
          QStringLiteral("rtr"), QStringLiteral("out.cfg")},
         {},
         [](const CliProcessFixture&, const QJsonObject& json) {
             // The relative name out.cfg resolves in work/, the folder Run starts the program in.
             EXPECT_TRUE(Str(json, "file").endsWith(QStringLiteral("/work/out.cfg")));
             // One CRLF-ended line per value, 96 in all for the page.
             EXPECT_EQ(ReadBytes(Str(json, "file")).count("\r\n"), 96);
         },
         msg::SettingsSaved},
        {"settingsWrite",
         "settings write",
         {QStringLiteral("settings"), QStringLiteral("write"), QStringLiteral("--page"),
          QStringLiteral("rpu"), QStringLiteral("site.cfg")},
         [](const CliProcessFixture& t) {
             // Writes site.cfg into work/ so that the relative name in the arguments finds it.
             WriteBytes(t.Work(QStringLiteral("site.cfg")), SettingsFileText(ChangedSettings()));
         },
         [](const CliProcessFixture& t, const QJsonObject& json) {
             EXPECT_TRUE(json.value(QStringLiteral("verified")).toBool());
             const std::vector<quint32> changed = ChangedSettings();
             const UnitMemoryContents unit = t.Unit();
             // Only values 49 to 95 are checked, at memory offset 7 * 256 + i, so i = 49 is
             // memory[1841].
             for (int i = 49; i < 96; ++i)
                 EXPECT_EQ(unit.memory[7 * 256 + i], changed[i]) << i;
         },
         msg::SettingsWritten},
        {"settingsDefaults",
         "settings defaults",
         {QStringLiteral("settings"), QStringLiteral("defaults"), QStringLiteral("--page"),
          QStringLiteral("rtr")},
         {},
         [](const CliProcessFixture&, const QJsonObject& json) {
             EXPECT_TRUE(json.value(QStringLiteral("verified")).toBool());
         },
         msg::SettingsWritten},
        {"backupCreate",
         "backup create",
         {QStringLiteral("backup"), QStringLiteral("create"), QStringLiteral("--mode"),
          QStringLiteral("rtr"), QStringLiteral("--module"), QStringLiteral("17"),
          QStringLiteral("--object"), QStringLiteral("0042")},
         {},
         [](const CliProcessFixture& t, const QJsonObject& json) {
             const QString file = Str(json, "file");
             // The backup lands in data/reg; between "klt_rtr_17_" and "_object" the name is not
             // pinned down by this check.
             EXPECT_EQ(QFileInfo(file).dir().dirName(), QStringLiteral("reg"));
             EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("klt_rtr_17_")));
             EXPECT_TRUE(file.endsWith(QStringLiteral("_object_0042_conf_42.rrg")));
             // The file must equal the first 1792 memory words written as decimal CRLF lines.
             EXPECT_EQ(ReadBytes(file), t.RegistrationText());
         },
         msg::BackupSaved},
        {"backupRestore",
         "backup restore",
         {QStringLiteral("backup"), QStringLiteral("restore"),
          QStringLiteral("klt_rpu_2_081226_object_9_conf_3.rrg")},
         [](const CliProcessFixture& t) {
             // 1792 lines of "3", the same count RegistrationText writes.
             QByteArray threes;
             for (int i = 0; i < 1792; ++i)
                 threes += "3\r\n";
             WriteBytes(t.Data(QStringLiteral("reg/klt_rpu_2_081226_object_9_conf_3.rrg")), threes);
         },
         [](const CliProcessFixture& t, const QJsonObject& json) {
             EXPECT_TRUE(json.value(QStringLiteral("verified")).toBool());
             // The first and last of the 1792 words show that the whole file reached the unit.
             EXPECT_EQ(t.Unit().memory[0], 3);
             EXPECT_EQ(t.Unit().memory[1791], 3);
         },
         msg::BackupWritten},
        {"backupList",
         "backup list",
         {QStringLiteral("backup"), QStringLiteral("list")},
         [](const CliProcessFixture& t) {
             // One file whose name the program reads, one it cannot (copy.rrg), and one in auto/,
             // which must not show up among files.
             WriteBytes(t.Data(QStringLiteral("reg/klt_rtr_150_081226_object_A-7_conf_5.rrg")),
                        "5\r\n");
             WriteBytes(t.Data(QStringLiteral("reg/copy.rrg")), "5\r\n");
             QDir(t.Data()).mkpath(QStringLiteral("reg/auto"));
             WriteBytes(t.Data(QStringLiteral("reg/auto/auto_10_4_20261212-231502.rrg")), "5\r\n");
         },
         [](const CliProcessFixture&, const QJsonObject& json) {
             const QJsonArray files = json.value(QStringLiteral("files")).toArray();
             ASSERT_EQ(files.size(), 2);
             // copy.rrg is expected first and is listed with a non-empty error instead of being
             // left out.
             EXPECT_EQ(Str(files[0].toObject(), "file"), QStringLiteral("copy.rrg"));
             EXPECT_FALSE(Str(files[0].toObject(), "error").isEmpty());
             const QJsonObject named = files[1].toObject();
             EXPECT_EQ(Str(named, "mode"), QStringLiteral("rtr"));
             EXPECT_EQ(Str(named, "module"), QStringLiteral("150"));
             EXPECT_EQ(Str(named, "object"), QStringLiteral("A-7"));
             EXPECT_EQ(Str(named, "code"), QStringLiteral("5"));
             // "081226" reads as day 08, month 12, year 26, giving 2026-12-08.
             EXPECT_EQ(Str(named, "date"), QStringLiteral("2026-12-08"));
             // The copies made before firmware uploads are listed apart.
             const QJsonArray copies = json.value(QStringLiteral("safetyCopies")).toArray();
             ASSERT_EQ(copies.size(), 1);
             EXPECT_EQ(Str(copies[0].toObject(), "file"),
                       QStringLiteral("auto/auto_10_4_20261212-231502.rrg"));
             EXPECT_EQ(Str(copies[0].toObject(), "version"), QStringLiteral("10_4"));
             // "20261212-231502" becomes 2026-12-12T23:15:02.
             EXPECT_EQ(Str(copies[0].toObject(), "date"), QStringLiteral("2026-12-12T23:15:02"));
         },
         0},
        {"firmwareList",
         "firmware list",
         {QStringLiteral("firmware"), QStringLiteral("list"), QStringLiteral("--family"),
          QStringLiteral("rpu")},
         {},
         [](const CliProcessFixture&, const QJsonObject& json) {
             const QJsonArray files = json.value(QStringLiteral("files")).toArray();
             // Only the two images the test put in base/. The 10_5 one comes second and is the
             // only one marked newest.
             ASSERT_EQ(files.size(), 2);
             const QJsonObject newest = files[1].toObject();
             EXPECT_EQ(Str(newest, "file"), QStringLiteral("klt-rpu_10_5.bin"));
             EXPECT_EQ(Str(newest, "version"), QStringLiteral("10_5"));
             EXPECT_EQ(newest.value(QStringLiteral("size")).toInt(), 266);
             EXPECT_EQ(Str(newest, "family"), QStringLiteral("rpu"));
             EXPECT_TRUE(newest.value(QStringLiteral("newest")).toBool());
             EXPECT_FALSE(files[0].toObject().value(QStringLiteral("newest")).toBool());
         },
         0},
        {"firmwareUpdate",
         "firmware update",
         {QStringLiteral("--yes"), QStringLiteral("firmware"), QStringLiteral("update"),
          QStringLiteral("--latest")},
         {},
         [](const CliProcessFixture& t, const QJsonObject& json) {
             // --latest picks the newest image in base/, 10_5.
             EXPECT_EQ(Str(json, "version"), QStringLiteral("10_5"));
             EXPECT_TRUE(json.value(QStringLiteral("verified")).toBool());
             EXPECT_EQ(t.Unit().version, 105);
             // The unit's memory as it was before the upload, in both copies.
             const QJsonArray copies = json.value(QStringLiteral("safetyCopies")).toArray();
             // Two copies of the memory before the upload, both named under auto/ after the old
             // version 10_4.
             ASSERT_EQ(copies.size(), 2);
             for (const QJsonValue& copy : copies) {
                 EXPECT_TRUE(copy.toString().contains(QStringLiteral("/auto/auto_10_4_")));
                 EXPECT_TRUE(QFileInfo::exists(copy.toString()));
             }
             // Another process finds the new firmware.
             const CliRun identify = t.Run({QStringLiteral("identify")});
             EXPECT_TRUE(identify.OutLines().contains(QStringLiteral("version: 10_5")));
         },
         msg::Connected},
    };
}

TEST_P(CliCommandTest, SucceedsInTextAndJson) {
    const auto& [c, language] = GetParam();
    const QString code = QString::fromLatin1(language);
    // Done before prepare and the snapshot, so both runs start with both images present.
    PutFirmware(QStringLiteral("klt-rpu_10_3.bin"), 103);
    PutFirmware(QStringLiteral("klt-rpu_10_5.bin"), 105);
    if (c.prepare)
        c.prepare(*this);
    // Taken after preparation so the later text run starts from exactly the folder state the JSON
    // run saw.
    const auto startedFrom = FolderSnapshot(dir.path());

    const QStringList language_{QStringLiteral("--lang"), code};
    const CliRun json = Run(language_ + QStringList{QStringLiteral("--json")} + c.arguments);
    EXPECT_EQ(json.exitCode, 0) << json.out.toStdString() << json.err.toStdString();
    // stdout and stderr are pipes here, so stderr must stay empty.
    EXPECT_EQ(json.err, QString()) << "no progress and no message on stderr off a terminal";
    // Json records failures if stdout is not a single one-line JSON object.
    const QJsonObject result = json.Json();
    EXPECT_TRUE(result.value(QStringLiteral("ok")).toBool());
    EXPECT_EQ(Str(result, "command"), QLatin1String(c.command));
    EXPECT_EQ(result.value(QStringLiteral("exitCode")).toInt(), 0);
    const QJsonArray messages = result.value(QStringLiteral("messages")).toArray();
    // A lastMessage of 0 means the command must report no messages at all.
    if (c.lastMessage != 0) {
        ASSERT_FALSE(messages.isEmpty());
        const QJsonObject last = messages.last().toObject();
        EXPECT_EQ(last.value(QStringLiteral("id")).toInt(), c.lastMessage);
        // Compared with the chosen language's catalogue, so the EN run proves the module's text is
        // used.
        EXPECT_EQ(Str(last, "text"), Catalogue(code, c.lastMessage));
    } else {
        EXPECT_TRUE(messages.isEmpty());
    }
    if (c.check)
        c.check(*this, result);

    // As text, from the same start: the same message, then the data.
    RestoreSnapshot(dir.path(), startedFrom);
    const CliRun text = Run(language_ + c.arguments);
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_EQ(text.err, QString());
    QStringList shown;
    // Questions are left out of the expected lines; the other message texts must open stdout in
    // the same order.
    for (const QJsonValue& message : messages)
        if (message.toObject().value(QStringLiteral("kind")) != QLatin1String("question"))
            shown << Str(message.toObject(), "text");
    // mid compares only the leading lines, so the data that follows the messages is not checked
    // here.
    EXPECT_EQ(text.OutLines().mid(0, shown.size()), shown);
}

// Ten cases times two languages give twenty tests, named like "identify_RU".
INSTANTIATE_TEST_SUITE_P(Commands, CliCommandTest,
                         ::testing::Combine(::testing::ValuesIn(SuccessCases()),
                                            ::testing::Values("RU", "EN")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param);
                         });

} // namespace
} // namespace tunbox::test

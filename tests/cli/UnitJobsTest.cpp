// The command line's jobs in the session, against the simulated unit: what
// each does to the unit and the files, the messages it shows, the questions
// it asks and what it refuses.
#include "CliTestSupport.h"

#include "app/MessageIds.h"
#include "files/FileMessages.h"
#include "files/FirmwareFile.h"
#include "model/FactoryDefaults.h"
#include "session/UnitJobs.h"

#include <QDir>

#include <gtest/gtest.h>

namespace tunbox::test {
namespace {

// The ids of all shown notes, in the order they were shown; tests mostly check the last one.
std::vector<int> Ids(const Outcome& outcome) {
    std::vector<int> ids;
    for (const Shown& shown : outcome.shown)
        ids.push_back(shown.note.id);
    return ids;
}

// Checks a message that may come anywhere in the outcome, not only last.
bool Showed(const Outcome& outcome, int id) {
    const std::vector<int> ids = Ids(outcome);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Every test gets its own temporary folder as the data folder. The fixed date makes the date part
// of backup names independent of the day the test runs.
class UnitJobsTest : public ::testing::Test {
  protected:
    // A new UnitJobs is built on every call over the bench's unit, runner and prompts. Tests call
    // this repeatedly on one bench, so anything that must last between calls lives in the bench.
    std::unique_ptr<UnitJobs> JobsOn(UnitBench& bench) {
        return std::make_unique<UnitJobs>(SessionServices{bench.unit, bench.runner, bench.prompts,
                                                          dir.path(), QDate(2026, 12, 8)});
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Firmware goes under base/, and the bare name is returned because UpdateFirmware is given
    // names, not paths.
    QString PutFirmware(const QString& name, std::uint8_t version) {
        WriteBytes(Path(QStringLiteral("base/") + name), FirmwareImage(version));
        return name;
    }

    QTemporaryDir dir;
};

// --- identify ---------------------------------------------------------------

struct IdentifyCase {
    // The version as the unit reports it; versionText splits off its last digit, for example 104
    // as "10_4" and 21 as "2_1".
    std::uint8_t version;
    QString versionText;
    // Each mode the unit can run in, with the pages offered for it; empty when the firmware offers
    // none.
    std::vector<ModePages> modes;
};

// int{} prints the version as a number; a uint8_t would otherwise print as a character.
void PrintTo(const IdentifyCase& c, std::ostream* out) {
    *out << "version " << int{c.version};
}

class IdentifyTest : public UnitJobsTest, public ::testing::WithParamInterface<IdentifyCase> {};

TEST_P(IdentifyTest, OffersTheModesAndPagesTheWindowShows) {
    const IdentifyCase& c = GetParam();
    UnitBench bench(c.version);
    const IdentifyResult result = JobsOn(bench)->Identify();
    // On failure the number of messages shown is streamed out.
    ASSERT_TRUE(result.outcome.Ok()) << Ids(result.outcome).size();
    EXPECT_EQ(result.summary.unit.DeviceVersion, c.version);
    EXPECT_EQ(result.summary.versionText, c.versionText);
    // The sizes are asserted before indexing, so a missing mode fails here rather than reading
    // past the end.
    ASSERT_EQ(result.summary.modes.size(), c.modes.size());
    for (std::size_t i = 0; i < c.modes.size(); ++i) {
        EXPECT_EQ(result.summary.modes[i].mode, c.modes[i].mode) << i;
        EXPECT_EQ(result.summary.modes[i].pages, c.modes[i].pages) << i;
    }
    EXPECT_EQ(Ids(result.outcome).back(), msg::Connected);
}

// 104 offers Rpu with backup and its settings and Rtr with backup and relay settings; 103 offers
// Rpu with backup only; 21 offers only Mro's relay settings; 50 offers nothing.
INSTANTIATE_TEST_SUITE_P(
    Units, IdentifyTest,
    ::testing::Values(
        IdentifyCase{104,
                     QStringLiteral("10_4"),
                     {{OperatingMode::Rpu, {Page::Backup, Page::RpuSettings}},
                      {OperatingMode::Rtr, {Page::Backup, Page::ReleSettings}}}},
        IdentifyCase{103, QStringLiteral("10_3"), {{OperatingMode::Rpu, {Page::Backup}}}},
        IdentifyCase{21, QStringLiteral("2_1"), {{OperatingMode::Mro, {Page::ReleSettings}}}},
        IdentifyCase{50, QStringLiteral("5_0"), {}}),
    [](const auto& info) { return "version" + std::to_string(info.param.version); });

// Of the three files, 10_9 is reported as the newest and as newer than the unit's 10_4, yet
// nothing is asked and nothing is uploaded.
TEST_F(UnitJobsTest, IdentifyNamesNewerFirmwareWithoutOfferingIt) {
    UnitBench bench(104);
    PutFirmware(QStringLiteral("klt-rpu_10_3.bin"), 103);
    PutFirmware(QStringLiteral("klt-rpu_10_9.bin"), 109);
    PutFirmware(QStringLiteral("klt-mro_9_9.bin"), 99);
    const IdentifyResult result = JobsOn(bench)->Identify();
    ASSERT_TRUE(result.outcome.Ok());
    EXPECT_EQ(result.summary.newestFirmware, QStringLiteral("klt-rpu_10_9.bin"));
    EXPECT_EQ(result.summary.newestVersion, QStringLiteral("10_9"));
    EXPECT_TRUE(result.summary.newer);
    EXPECT_TRUE(bench.prompts.questions.empty());
    EXPECT_EQ(bench.unit.Version(), 104);
}

// Zero units give NoUnit and two give SeveralUnits, both as Failure::NoUnit. A bad answer CRC
// gives Failure::Unit, shows BadAnswerCrc and ends with ConnectFailed.
TEST_F(UnitJobsTest, IdentifyFailsAsConnectDoes) {
    for (const unsigned units : {0u, 2u}) {
        UnitBench bench;
        bench.unit.Faults().unitCount = units;
        const IdentifyResult result = JobsOn(bench)->Identify();
        EXPECT_EQ(result.outcome.failure, Failure::NoUnit);
        EXPECT_EQ(Ids(result.outcome).back(), units == 0 ? msg::NoUnit : msg::SeveralUnits);
    }
    UnitBench bench;
    bench.unit.Faults().badCrc = true;
    const IdentifyResult result = JobsOn(bench)->Identify();
    EXPECT_EQ(result.outcome.failure, Failure::Unit);
    EXPECT_TRUE(Showed(result.outcome, msg::BadAnswerCrc));
    EXPECT_EQ(Ids(result.outcome).back(), msg::ConnectFailed);
}

// --- wait -------------------------------------------------------------------

struct WaitCase {
    const char* name;
    unsigned units;
    // When the unit appears, in ms from the start; nullopt means it is there from the first poll.
    std::optional<unsigned> plugAtMs;
    // nullopt means waiting with no limit, as the "plugged" case finds the unit after three
    // pauses.
    std::optional<int> timeoutMs;
    Failure failure;
    // How many 500 ms pauses the runner is expected to record.
    std::size_t pauses;
    int lastMessage;
};

void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.name;
}

class WaitTest : public UnitJobsTest, public ::testing::WithParamInterface<WaitCase> {};

// Traced for a unit plugged at 1200 ms: polls at 0, 500 and 1000 miss and the one at 1500 finds
// it, so there are 3 pauses. A 1000 ms limit stops after the poll at 1000, with 2 pauses. In every
// case the unit must be closed afterwards.
TEST_P(WaitTest, PollsTwiceASecondUntilOneUnitIsThere) {
    const WaitCase& c = GetParam();
    UnitBench bench;
    bench.unit.Faults().unitCount = c.units;
    bench.unit.Faults().plugAtMs = c.plugAtMs;
    const Outcome outcome = JobsOn(bench)->WaitForUnit(c.timeoutMs);
    EXPECT_EQ(outcome.failure, c.failure);
    EXPECT_EQ(bench.pauses, std::vector<int>(c.pauses, 500));
    EXPECT_EQ(Ids(outcome).back(), c.lastMessage);
    EXPECT_FALSE(bench.unit.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Bus, WaitTest,
    ::testing::Values(WaitCase{"there", 1, std::nullopt, 0, Failure::None, 0, msg::UnitFound},
                      WaitCase{"plugged", 1, 1200, std::nullopt, Failure::None, 3, msg::UnitFound},
                      WaitCase{"pluggedInTime", 1, 1200, 1500, Failure::None, 3, msg::UnitFound},
                      WaitCase{"pluggedTooLate", 1, 1200, 1000, Failure::NoUnit, 2, msg::NoUnit},
                      WaitCase{"none", 0, std::nullopt, 1000, Failure::NoUnit, 2, msg::NoUnit},
                      WaitCase{"two", 2, std::nullopt, 0, Failure::NoUnit, 0, msg::SeveralUnits}),
    [](const auto& info) { return std::string(info.param.name); });

// --- settings ---------------------------------------------------------------

std::vector<quint32> Slice(const std::vector<quint32>& block, int first, int last) {
    // Both ends are inclusive: Slice(block, 0, 44) has 45 values.
    return {block.begin() + first, block.begin() + last + 1};
}

// The bytes of page within a settings block: 0..44 or 49..95.
std::vector<quint32> PageBytes(const std::vector<quint32>& block, Page page) {
    // Bytes 45 to 48 belong to neither page, so the comparisons below leave them out.
    return page == Page::ReleSettings ? Slice(block, 0, 44) : Slice(block, 49, 95);
}

Page OtherPage(Page page) {
    return page == Page::ReleSettings ? Page::RpuSettings : Page::ReleSettings;
}

// Writes the image byte by byte at offset 7 * 256 of the unit's memory, the same offset the tests
// read and change the settings block at.
void SetSettings(SimulatedUnit& unit, const std::vector<quint32>& image) {
    for (std::size_t i = 0; i < image.size(); ++i)
        unit.Memory()[7 * 256 + i] = static_cast<std::uint8_t>(image[i]);
}

class SettingsPageTest : public UnitJobsTest, public ::testing::WithParamInterface<Page> {};

// The unit starts with changed settings and a factory file is written to one page. The other page
// must stay as the unit had it, the page written must change, and the job must neither ask a
// question nor open a file dialog.
TEST_P(SettingsPageTest, WriteKeepsTheOtherPageAsTheUnitHasIt) {
    const Page page = GetParam();
    UnitBench bench;
    SetSettings(bench.unit, ChangedSettings());
    const std::vector<quint32> before = SettingsBlockOf(bench.unit);
    const QString file = Path(QStringLiteral("factory.cfg"));
    WriteBytes(file, SettingsFileText(FactoryDefaults()));

    const Outcome outcome = JobsOn(bench)->WriteSettings(page, file);
    ASSERT_TRUE(outcome.Ok());
    const std::vector<quint32> after = SettingsBlockOf(bench.unit);
    EXPECT_EQ(PageBytes(after, OtherPage(page)), PageBytes(before, OtherPage(page)));
    EXPECT_NE(PageBytes(after, page), PageBytes(before, page));
    EXPECT_EQ(Ids(outcome).back(), msg::SettingsWritten);
    EXPECT_TRUE(bench.prompts.questions.empty());
    EXPECT_EQ(bench.prompts.fileDialogs, 0);
}

TEST_P(SettingsPageTest, FactorySettingsGoToThePageAlone) {
    const Page page = GetParam();
    UnitBench bench;
    SetSettings(bench.unit, ChangedSettings());
    const std::vector<quint32> before = SettingsBlockOf(bench.unit);
    const Outcome outcome = JobsOn(bench)->WriteFactorySettings(page);
    ASSERT_TRUE(outcome.Ok());
    EXPECT_TRUE(Showed(outcome, msg::FactorySettingsSet));
    const std::vector<quint32> after = SettingsBlockOf(bench.unit);
    EXPECT_EQ(PageBytes(after, OtherPage(page)), PageBytes(before, OtherPage(page)));
}

// The file must hold exactly the page's bytes from the unit and zero everywhere else.
TEST_P(SettingsPageTest, ReadSavesWhatTheUnitHasOnThePage) {
    const Page page = GetParam();
    UnitBench bench;
    SetSettings(bench.unit, ChangedSettings());
    const QString file = Path(QStringLiteral("out.cfg"));
    const Outcome outcome = JobsOn(bench)->ReadSettings(page, file);
    ASSERT_TRUE(outcome.Ok());
    EXPECT_EQ(Ids(outcome).back(), msg::SettingsSaved);
    // Only the page's bytes are saved; the others are 0.
    std::vector<quint32> expected(SettingsImageLength, 0);
    const std::vector<quint32> changed = ChangedSettings();
    const int first = page == Page::ReleSettings ? 0 : 49;
    const int last = page == Page::ReleSettings ? 44 : 95;
    for (int i = first; i <= last; ++i)
        expected[i] = changed[i];
    EXPECT_EQ(ReadBytes(file), SettingsFileText(expected));
}

TEST_P(SettingsPageTest, ReadAsksBeforeReplacingAFile) {
    const Page page = GetParam();
    // Each answer gets a fresh bench with one queued answer. No must leave the file as it was and
    // give Declined; Yes must replace it.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        UnitBench bench;
        bench.prompts.answers = {answer};
        const QString file = Path(QStringLiteral("there.cfg"));
        WriteBytes(file, "keep\r\n");
        const Outcome outcome = JobsOn(bench)->ReadSettings(page, file);
        ASSERT_EQ(bench.prompts.questions.size(), 1u);
        EXPECT_EQ(bench.prompts.questions[0].id, msg::OverwriteQuestion);
        if (answer == MessageAnswer::No) {
            EXPECT_EQ(outcome.failure, Failure::Declined);
            EXPECT_EQ(ReadBytes(file), QByteArray("keep\r\n"));
        } else {
            EXPECT_TRUE(outcome.Ok());
            EXPECT_NE(ReadBytes(file), QByteArray("keep\r\n"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, SettingsPageTest,
                         ::testing::Values(Page::ReleSettings, Page::RpuSettings),
                         [](const auto& info) {
                             // The page names match the --page values the command line uses.
                             return info.param == Page::ReleSettings ? "rtr" : "rpu";
                         });

struct RefusalCase {
    const char* name;
    std::uint8_t version;
    Page page;
    // The file's values; none for a file of 95 lines.
    std::optional<std::pair<int, quint32>> fileValue;
    // Drops the image's last value so the file is one line short.
    bool shortFile;
    // A byte written into the unit's settings block before the job runs, to give the unit bad
    // data.
    std::optional<std::pair<int, quint32>> unitValue;
    Failure failure;
    int message;
    const char* detail; // a part of the message's text
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsRefusalTest : public UnitJobsTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SettingsRefusalTest, WritesNothing) {
    const RefusalCase& c = GetParam();
    UnitBench bench(c.version);
    std::vector<quint32> image(FactoryDefaults().begin(), FactoryDefaults().end());
    if (c.fileValue)
        image[c.fileValue->first] = c.fileValue->second;
    if (c.shortFile)
        image.pop_back();
    const QString file = Path(QStringLiteral("settings.cfg"));
    WriteBytes(file, SettingsFileText(image));
    if (c.unitValue)
        bench.unit.Memory()[7 * 256 + c.unitValue->first] =
            static_cast<std::uint8_t>(c.unitValue->second);
    // The memory is copied after all setup, so the comparison at the end catches only writes made
    // by the job.
    const auto memory = bench.unit.Memory();

    const Outcome outcome = JobsOn(bench)->WriteSettings(c.page, file);
    EXPECT_EQ(outcome.failure, c.failure);
    const auto shown = std::find_if(outcome.shown.begin(), outcome.shown.end(),
                                    [&c](const Shown& s) { return s.note.id == c.message; });
    // The message is asserted to exist before it is dereferenced; on failure the last id shown is
    // printed instead.
    ASSERT_NE(shown, outcome.shown.end()) << Ids(outcome).back();
    EXPECT_TRUE(shown->note.text.contains(QLatin1String(c.detail)))
        << shown->note.text.toStdString();
    EXPECT_EQ(bench.unit.Memory(), memory);
}

// Bad settings in the unit on the page written are replaced: the file or the
// factory settings mend the unit (the other page's bytes stay as they were).
TEST_F(UnitJobsTest, APageWithBadSettingsInTheUnitIsMendedByWritingIt) {
    // Byte 94 of the unit's Rpu page holds a bad 8. Writing that page from the factory file or
    // from the factory settings must succeed, and bytes 50 to 95 must then equal the factory
    // values.
    for (const bool factory : {false, true}) {
        SCOPED_TRACE(factory ? "factory settings" : "a file");
        UnitBench bench;
        bench.unit.Memory()[7 * 256 + 94] = 8;
        const QString file = Path(QStringLiteral("settings.cfg"));
        WriteBytes(file, SettingsFileText(std::vector<quint32>(FactoryDefaults().begin(),
                                                               FactoryDefaults().end())));

        const Outcome outcome = factory ? JobsOn(bench)->WriteFactorySettings(Page::RpuSettings)
                                        : JobsOn(bench)->WriteSettings(Page::RpuSettings, file);

        EXPECT_TRUE(outcome.Ok());
        for (std::size_t byte = 50; byte < 96; ++byte)
            EXPECT_EQ(bench.unit.Memory()[7 * 256 + byte], FactoryDefaults()[byte])
                << "byte " << byte;
    }
}

// Each case is refused before anything is written: a value out of range in the file, a short file,
// a bad byte on the other page in the unit, firmware 103 with no settings pages, and firmware 21
// with no receiver page. An empty detail matches any text.
INSTANTIATE_TEST_SUITE_P(
    Checks, SettingsRefusalTest,
    ::testing::Values(RefusalCase{"valueOutOfRange", 104, Page::ReleSettings, std::pair{5, 8u},
                                  false, std::nullopt, Failure::File, FileReadErrorId, "5=8"},
                      RefusalCase{"shortFile", 104, Page::RpuSettings, std::nullopt, true,
                                  std::nullopt, Failure::File, FileReadErrorId, "96"},
                      RefusalCase{"otherPageBadOnTheUnit", 104, Page::ReleSettings, std::nullopt,
                                  false, std::pair{93, 9u}, Failure::Unit, msg::BadUnitData,
                                  "93=9"},
                      RefusalCase{"noSettingsPagesBefore104", 103, Page::ReleSettings, std::nullopt,
                                  false, std::nullopt, Failure::Unit, msg::ModeNeedsFirmware, ""},
                      RefusalCase{"relayModuleHasNoReceiverPage", 21, Page::RpuSettings,
                                  std::nullopt, false, std::nullopt, Failure::Unit,
                                  msg::ModeNeedsFirmware, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --- backup -----------------------------------------------------------------

QByteArray RegistrationText(const SimulatedUnit& unit) {
    // One decimal value per line, each ending in CRLF, for the first RegistrationSize bytes of
    // memory; this is the text backups are expected to be saved as and restored from.
    QByteArray text;
    for (std::size_t i = 0; i < SimulatedUnit::RegistrationSize; ++i)
        text += QByteArray::number(unit.Memory()[i]) + "\r\n";
    return text;
}

// The file goes into reg/ under a name built from the mode, the module and object given and the
// services' date. Its content must be the unit's registration dump, and BackupRead is shown before
// BackupSaved.
TEST_F(UnitJobsTest, BackupCreateSavesUnderTheSuggestedName) {
    UnitBench bench;
    const FileJobResult result = JobsOn(bench)->CreateBackup(
        OperatingMode::Rtr, QStringLiteral("17"), QStringLiteral("0042"));
    ASSERT_TRUE(result.outcome.Ok());
    EXPECT_EQ(result.file, Path(QStringLiteral("reg/klt_rtr_17_081226_object_0042_conf_42.rrg")));
    EXPECT_EQ(ReadBytes(result.file), RegistrationText(bench.unit));
    EXPECT_TRUE(Showed(result.outcome, msg::BackupRead));
    EXPECT_EQ(Ids(result.outcome).back(), msg::BackupSaved);
}

// With no answer queued the question is declined, so the file is kept and SaveCancelled comes
// last. Once Yes is queued the same call replaces it.
TEST_F(UnitJobsTest, BackupCreateAsksBeforeReplacingABackup) {
    const QString file = Path(QStringLiteral("reg/klt_rpu_3_081226_object_9_conf_42.rrg"));
    WriteBytes(file, "1\r\n");
    UnitBench bench;
    const FileJobResult refused =
        JobsOn(bench)->CreateBackup(OperatingMode::Rpu, QStringLiteral("3"), QStringLiteral("9"));
    EXPECT_EQ(refused.outcome.failure, Failure::Declined);
    EXPECT_EQ(ReadBytes(file), QByteArray("1\r\n"));
    EXPECT_EQ(Ids(refused.outcome).back(), msg::SaveCancelled);

    bench.prompts.answers = {MessageAnswer::Yes};
    const FileJobResult replaced =
        JobsOn(bench)->CreateBackup(OperatingMode::Rpu, QStringLiteral("3"), QStringLiteral("9"));
    EXPECT_TRUE(replaced.outcome.Ok());
    EXPECT_EQ(ReadBytes(file), RegistrationText(bench.unit));
}

// Module 4 is refused for Rtr and 5 for Rpu; an object containing '_' and an empty object are
// refused with their own messages. Each case is a file failure, and reg/ stays empty.
TEST_F(UnitJobsTest, BackupCreateRefusesFieldsTheNameCannotCarry) {
    struct Case {
        OperatingMode mode;
        const char* module;
        const char* object;
        int message;
    };
    for (const Case& c :
         {Case{OperatingMode::Rtr, "4", "1", msg::BadModuleAddress},
          Case{OperatingMode::Rpu, "5", "1", msg::BadModuleAddress},
          Case{OperatingMode::Rpu, "2", "a_b", 10095}, Case{OperatingMode::Rpu, "2", "", 10039}}) {
        UnitBench bench;
        const FileJobResult result = JobsOn(bench)->CreateBackup(
            c.mode, QString::fromLatin1(c.module), QString::fromLatin1(c.object));
        EXPECT_EQ(result.outcome.failure, Failure::File) << c.module << c.object;
        EXPECT_TRUE(Showed(result.outcome, c.message)) << c.module << c.object;
        EXPECT_TRUE(QDir(Path(QStringLiteral("reg"))).isEmpty());
    }
}

// 1792 lines of 7 make a backup that passes the checks. The bad copy and a missing file must both
// fail as file errors without touching memory; only then is the good file restored and read back.
TEST_F(UnitJobsTest, BackupRestoreWritesTheFileAfterItsChecks) {
    QByteArray sevens;
    for (int i = 0; i < 1792; ++i)
        sevens += "7\r\n";
    const QString good = Path(QStringLiteral("good.rrg"));
    WriteBytes(good, sevens);
    QByteArray outOfRange = sevens;
    // Replaces the first "7" with "256", one more than a byte can hold, giving an out-of-range
    // first value.
    outOfRange.replace(0, 1, "256");
    const QString bad = Path(QStringLiteral("bad.rrg"));
    WriteBytes(bad, outOfRange);

    UnitBench bench;
    const auto memory = bench.unit.Memory();
    const Outcome refused = JobsOn(bench)->RestoreBackup(bad);
    EXPECT_EQ(refused.failure, Failure::File);
    EXPECT_TRUE(Showed(refused, BackupImageErrorId));
    const Outcome missing = JobsOn(bench)->RestoreBackup(Path(QStringLiteral("none.rrg")));
    EXPECT_EQ(missing.failure, Failure::File);
    EXPECT_TRUE(Showed(missing, FileReadErrorId));
    EXPECT_EQ(bench.unit.Memory(), memory);

    const Outcome restored = JobsOn(bench)->RestoreBackup(good);
    ASSERT_TRUE(restored.Ok());
    EXPECT_EQ(Ids(restored).back(), msg::BackupWritten);
    EXPECT_EQ(RegistrationText(bench.unit), sevens);
}

// --- firmware ---------------------------------------------------------------

TEST_F(UnitJobsTest, FirmwareUpdateAsksThenUploadsAndIdentifiesAnew) {
    // OperatingMode::None asks for no particular mode. One question names the version 10_2, the
    // unit then runs 102, and the job connects anew, so Connected comes last.
    const QString older = PutFirmware(QStringLiteral("klt-rpu_10_2.bin"), 102);
    UnitBench bench;
    bench.prompts.answers = {MessageAnswer::Yes};
    const FirmwareResult result = JobsOn(bench)->UpdateFirmware({older, OperatingMode::None});
    ASSERT_TRUE(result.outcome.Ok());
    ASSERT_EQ(bench.prompts.questions.size(), 1u);
    EXPECT_EQ(bench.prompts.questions[0].id, msg::WriteFirmwareQuestion);
    EXPECT_TRUE(bench.prompts.questions[0].text.contains(QStringLiteral("10_2")));
    EXPECT_EQ(result.version, QStringLiteral("10_2"));
    EXPECT_EQ(bench.unit.Version(), 102);
    EXPECT_TRUE(Showed(result.outcome, msg::FirmwareWritten));
    EXPECT_EQ(Ids(result.outcome).back(), msg::Connected);
}

// An empty request takes the newest file in base/. Same version as the unit: NoNewFirmware, no
// question and no upload. Once 10_6 exists the job asks UpdateQuestion and uploads it.
TEST_F(UnitJobsTest, FirmwareUpdateLatestUploadsOnlyNewerFirmware) {
    PutFirmware(QStringLiteral("klt-rpu_10_4.bin"), 104);
    UnitBench same;
    const FirmwareResult none = JobsOn(same)->UpdateFirmware({});
    EXPECT_TRUE(none.outcome.Ok());
    EXPECT_EQ(Ids(none.outcome).back(), msg::NoNewFirmware);
    EXPECT_TRUE(same.prompts.questions.empty());
    EXPECT_TRUE(same.unit.LastFirmware().empty());

    PutFirmware(QStringLiteral("klt-rpu_10_6.bin"), 106);
    UnitBench older;
    older.prompts.answers = {MessageAnswer::Yes};
    const FirmwareResult updated = JobsOn(older)->UpdateFirmware({});
    ASSERT_TRUE(updated.outcome.Ok());
    EXPECT_EQ(older.prompts.questions.at(0).id, msg::UpdateQuestion);
    EXPECT_EQ(updated.version, QStringLiteral("10_6"));
}

// An mro file on a 104 unit shows ModeNeedsFirmware and asks ChangeFamilyQuestion. With no answer
// queued the job declines and uploads nothing; after Yes the unit runs 21.
TEST_F(UnitJobsTest, FirmwareOfAnotherFamilySaysTheModeChangesAndAsks) {
    const QString relay = PutFirmware(QStringLiteral("klt-mro_2_1.bin"), 21);
    UnitBench bench;
    const FirmwareResult declined = JobsOn(bench)->UpdateFirmware({relay, OperatingMode::None});
    EXPECT_EQ(declined.outcome.failure, Failure::Declined);
    EXPECT_TRUE(Showed(declined.outcome, msg::ModeNeedsFirmware));
    ASSERT_EQ(bench.prompts.questions.size(), 1u);
    EXPECT_EQ(bench.prompts.questions[0].id, msg::ChangeFamilyQuestion);
    EXPECT_TRUE(bench.unit.LastFirmware().empty());
    EXPECT_EQ(bench.unit.Version(), 104);

    bench.prompts.answers = {MessageAnswer::Yes};
    const FirmwareResult changed = JobsOn(bench)->UpdateFirmware({relay, OperatingMode::None});
    ASSERT_TRUE(changed.outcome.Ok());
    EXPECT_EQ(changed.version, QStringLiteral("2_1"));
    EXPECT_EQ(bench.unit.Version(), 21);
}

// A base/ file whose content the format check refuses, an mro file while Rpu is demanded, and a
// missing file. Each fails as a file error before any question, so the queued Yes is never used
// and nothing is uploaded.
TEST_F(UnitJobsTest, FirmwareRefusalsUploadNothing) {
    WriteBytes(Path(QStringLiteral("base/klt-rpu_10_8.bin")),
               QByteArray("\x55\x54\x12\x6C", 4) + QByteArray(70, '\0'));
    const QString relay = PutFirmware(QStringLiteral("klt-mro_2_1.bin"), 21);
    struct Case {
        FirmwareRequest request;
        int message;
    };
    for (const Case& c :
         {Case{{QStringLiteral("klt-rpu_10_8.bin"), OperatingMode::None}, FirmwareBadFormatId},
          Case{{relay, OperatingMode::Rpu}, FirmwareWrongTypeId},
          Case{{QStringLiteral("missing.bin"), OperatingMode::None}, FileReadErrorId}}) {
        UnitBench bench;
        bench.prompts.answers = {MessageAnswer::Yes};
        const FirmwareResult result = JobsOn(bench)->UpdateFirmware(c.request);
        EXPECT_EQ(result.outcome.failure, Failure::File) << c.message;
        EXPECT_TRUE(Showed(result.outcome, c.message)) << c.message;
        EXPECT_TRUE(bench.prompts.questions.empty());
        EXPECT_TRUE(bench.unit.LastFirmware().empty());
    }
}

} // namespace
} // namespace tunbox::test

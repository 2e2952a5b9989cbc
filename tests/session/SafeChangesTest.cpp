// Safe changes to a unit: every write read back and compared, a safety copy
// before every firmware upload and the unit checked after it, and a unit
// whose settings fail their range test mended instead of ending the program.
#include "SessionTestSupport.h"

#include "app/MessageIds.h"
#include "app/MessageTable.h"
#include "files/FailingSaveFile.h"
#include "files/LineFile.h"
#include "link/BlockTransfer.h"
#include "link/LinkHost.h"
#include "model/FactoryDefaults.h"
#include "model/MessageText.h"
#include "model/SettingsPageModel.h"
#include "model/WorkingImage.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace tunbox {
namespace {

using Memory = std::array<std::uint8_t, SimulatedUnit::MemorySize>;

// The settings block starts right after the registration memory, at 7 pages of 256 bytes, which is
// 1792. Both constants are 1792, so the registration memory is addresses 0 to 1791 and the
// settings block begins at 1792.
constexpr std::size_t SettingsStart = 7 * 256;
constexpr std::size_t RegistrationBytes = 7 * 256;

// Widens the first 1792 bytes to quint32 so the result compares directly with what NumbersIn reads
// from a backup file.
std::vector<quint32> Registration(const Memory& memory) {
    return {memory.begin(), memory.begin() + RegistrationBytes};
}

// Returns the bytes [from, to) of the settings block; the defaults give the whole 96-byte block.
// For example, from 49 to 96 covers addresses 1841 to 1887.
std::vector<quint32> SettingsBytes(const Memory& memory, std::size_t from = 0,
                                   std::size_t to = 96) {
    return {memory.begin() + SettingsStart + from, memory.begin() + SettingsStart + to};
}

// True when any message box shown so far carried the id, in any position.
bool ShowsBox(const SessionUnderTest& s, int id) {
    return std::any_of(s.prompts.boxes.begin(), s.prompts.boxes.end(),
                       [id](const Box& box) { return box.text.id == id; });
}

// Returns the first box with the id, or nullptr. Callers ASSERT_NE on it before using it.
const Box* BoxOf(const SessionUnderTest& s, int id) {
    for (const Box& box : s.prompts.boxes)
        if (box.text.id == id)
            return &box;
    return nullptr;
}

// The lines of a file, as numbers.
std::vector<quint32> NumbersIn(const QString& path) {
    std::vector<quint32> numbers;
    // QString::toUInt gives 0 for a line that is not a number, so such a line reads as 0 and does
    // not stop the read.
    for (const QString& line : ReadLines(path).lines)
        numbers.push_back(line.toUInt());
    return numbers;
}

QStringList CopiesIn(const SessionUnderTest& s, const char* folder) {
    // Lists the names of plain files in the folder's "auto" subfolder, sorted by name. The list is
    // empty when the folder is missing or holds no files.
    return QDir(s.Path(QString::fromLatin1(folder) + QStringLiteral("/auto")))
        .entryList(QDir::Files, QDir::Name);
}

// The two writes of the window: the settings block from a settings page, the
// registration memory from the backup page.
struct WritePath {
    // Used as the SCOPED_TRACE label.
    const char* name;
    // Connects and leaves the session with something to write, asserting each step.
    std::function<void(SessionUnderTest&)> prepare;
    // The id of the one box a successful write must show.
    int successId;
    // Names the block in the mismatch message and chooses the base address the mismatch test
    // reads: 1792 for the settings block, 0 for the registration memory.
    int blockNameId;
};

std::vector<WritePath> WritePaths() {
    return {
        {"settings",
         [](SessionUnderTest& s) {
             ASSERT_TRUE(s.session.Connect().Ok());
             ASSERT_TRUE(s.session.EnterPage(Page::RpuSettings).Ok());
             s.session.PageModel(Page::RpuSettings).SetMode(1, 4); // something to write
         },
         msg::SettingsWritten, msg::SettingsBlockName},
        {"registration memory",
         [](SessionUnderTest& s) {
             ASSERT_TRUE(s.session.Connect().Ok());
             ASSERT_TRUE(s.session.EnterPage(Page::Backup).Ok());
             QStringList lines;
             for (int k = 0; k < 1792; ++k)
                 lines.append(QString::number((k * 7) % 256));
             const QString file =
                 s.Path(QStringLiteral("reg/klt_rpu_2_081226_object_9_conf_1.rrg"));
             ASSERT_TRUE(WriteLines(file, lines).Ok());
             // Restore is chosen before LoadFile, so the queued file is loaded as the data the
             // next WriteUnit sends.
             s.session.ChooseBackupAction(BackupAction::Restore);
             s.prompts.QueueFile(file);
             ASSERT_TRUE(s.session.LoadFile().Ok());
         },
         msg::BackupWritten, msg::RegistrationName},
    };
}

TEST(VerifiedWrite, TheUnitIsReadBackAndHoldsWhatWasWritten) {
    for (const WritePath& path : WritePaths()) {
        SCOPED_TRACE(path.name);
        SessionUnderTest s;
        path.prepare(s);
        // Cleared so that only the write's own statuses and boxes are counted.
        s.exchangeStatuses.clear();
        s.prompts.boxes.clear();

        const Outcome outcome = s.session.WriteUnit();

        EXPECT_TRUE(outcome.Ok());
        ASSERT_EQ(s.prompts.boxes.size(), 1u);
        EXPECT_EQ(s.prompts.boxes[0].text, Message(path.successId));
        // The read back shows its own text in place of the read's.
        const auto shows = [&](int id) {
            return std::any_of(s.exchangeStatuses.begin(), s.exchangeStatuses.end(),
                               [id](const auto& status) { return status.first == id; });
        };
        EXPECT_TRUE(shows(msg::VerifyingData));
        EXPECT_FALSE(shows(MsgReadingParameters));
        EXPECT_FALSE(shows(MsgParametersRead));
        // The verification is the last stage reported, and it finishes at 100 percent.
        EXPECT_EQ(s.exchangeStatuses.back(), std::make_pair(msg::VerifyingData, 100));
        EXPECT_EQ(s.session.State().connection, Connection::Connected);
    }
}

TEST(VerifiedWrite, AByteTheUnitStoresOtherwiseIsNamedAndTheUnitStaysConnected) {
    for (const WritePath& path : WritePaths()) {
        SCOPED_TRACE(path.name);
        SessionUnderTest s;
        path.prepare(s);
        // These snapshots show that a failed verification leaves both the working image and the
        // page as they were.
        const std::vector<quint32> image = s.session.Image().Values();
        const PageState page = s.session.PageModel(Page::RpuSettings).State();
        s.prompts.boxes.clear();
        // Makes the simulated unit store byte 5 differently from what it received. The test takes
        // the written value as (held + 255) % 256, the held value minus one; for example, held 0
        // means 255 was written.
        s.unit.Faults().corruptWriteByte = 5;

        const Outcome outcome = s.session.WriteUnit();

        EXPECT_EQ(outcome.failure, Failure::Unit);
        const std::uint8_t held =
            s.unit.Memory()[(path.blockNameId == msg::SettingsBlockName ? SettingsStart : 0) + 5];
        const quint32 written = (held + 255) % 256;
        ASSERT_EQ(s.prompts.boxes.size(), 1u);
        const Box& box = s.prompts.boxes[0];
        EXPECT_EQ(box.caption, Message(msg::ErrorCaption));
        EXPECT_EQ(box.icon, MessageIcon::Error);
        EXPECT_EQ(box.text.text,
                  FormatMessage(Msg(msg::DataDiffers), {Msg(path.blockNameId), 5, written, held}));
        // The same text must also be the last status line.
        EXPECT_EQ(s.prompts.statuses.back(), box.text);
        EXPECT_EQ(s.session.State().connection, Connection::Connected);
        // A verification mismatch keeps the session connected and still offers the write.
        EXPECT_TRUE(s.session.Offered().write) << "the user may write again";
        EXPECT_EQ(s.session.Image().Values(), image);
        EXPECT_EQ(s.session.PageModel(Page::RpuSettings).State(), page);
    }
}

TEST(VerifiedWrite, AFailedReadBackEndsAsAFailedRead) {
    for (const WritePath& path : WritePaths()) {
        SCOPED_TRACE(path.name);
        SessionUnderTest s;
        path.prepare(s);
        s.prompts.boxes.clear();
        // The write's verdict is its one read, the read back's mark the next.
        s.transport.FailRead(1 + 8 + 1);

        const Outcome outcome = s.session.WriteUnit();

        EXPECT_EQ(outcome.failure, Failure::Unit);
        ASSERT_EQ(s.prompts.boxes.size(), 1u);
        EXPECT_EQ(s.prompts.boxes[0].text, Message(msg::NoDataFromUnit));
        // A failed read back drops the connection, unlike a mismatch, which keeps it.
        EXPECT_EQ(s.session.State().connection, Connection::NotConnected);
    }
}

class SafetyCopyTest : public ::testing::Test {
  protected:
    // Connected to a 10_4 unit with the file of version 10_5 read for upload.
    void ReadyToUpload() {
        // The file is named 10_4 but holds version 105, which the messages show as 10_5. The name
        // does not set the version; the second argument does.
        s.PutFirmwareFile(QStringLiteral("klt-rpu_10_4.bin"), 105);
        ASSERT_TRUE(s.session.Connect().Ok());
        ASSERT_TRUE(s.session.ReadFirmwareFile(0).Ok());
        // This memory, taken after connecting, is what the safety copies must hold.
        before = s.unit.Memory();
        // Cleared so each test sees only the prompts of its own upload.
        s.prompts.boxes.clear();
        s.prompts.statuses.clear();
    }

    SessionUnderTest s;
    Memory before{};
};

TEST_F(SafetyCopyTest, CopiesAreSavedBeforeTheUploadAndWrittenBackWhenTheUploadWipedTheUnit) {
    ReadyToUpload();
    // Makes the upload erase the unit's memory, which gives the session a reason to offer the
    // copies back.
    s.unit.Faults().wipeOnUpload = true;
    s.prompts.QueueAnswer(MessageAnswer::Yes); // write the copies back

    const Outcome outcome = s.session.UpdateFirmware();

    EXPECT_TRUE(outcome.Ok());
    // Each safety copy goes to the "auto" subfolder of its own folder.
    const QStringList registration = CopiesIn(s, "reg");
    const QStringList settings = CopiesIn(s, "conf");
    ASSERT_EQ(registration.size(), 1);
    ASSERT_EQ(settings.size(), 1);
    // The copy name carries the unit's version from before the upload, 10_4, not the uploaded
    // 10_5.
    EXPECT_TRUE(registration[0].startsWith("auto_10_4_")) << registration[0].toStdString();
    EXPECT_TRUE(registration[0].endsWith(".rrg"));
    EXPECT_TRUE(settings[0].endsWith(".cfg"));
    // The saved copies must hold the memory as it was before the upload, byte for byte.
    EXPECT_EQ(NumbersIn(s.Path("reg/auto/" + registration[0])), Registration(before));
    EXPECT_EQ(NumbersIn(s.Path("conf/auto/" + settings[0])), SettingsBytes(before));

    const Box* question = BoxOf(s, msg::WriteCopyBack);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->buttons, MessageButtons::YesNo);
    EXPECT_TRUE(ShowsBox(s, msg::BackupWritten));
    EXPECT_TRUE(ShowsBox(s, msg::SettingsWritten));
    // After the Yes answer, both areas are written back, and the unit keeps the new version 105.
    EXPECT_EQ(Registration(s.unit.Memory()), Registration(before));
    EXPECT_EQ(SettingsBytes(s.unit.Memory()), SettingsBytes(before));
    EXPECT_EQ(s.unit.Version(), 105);
    EXPECT_EQ(s.session.State().connection, Connection::Connected);
}

TEST_F(SafetyCopyTest, TheUpdateOfferedOnConnectingKeepsACopyToo) {
    // A file newer than the unit's 10_4 makes Connect itself offer the update, which the first
    // queued Yes accepts.
    s.PutFirmwareFile(QStringLiteral("klt-rpu_10_5.bin"), 105);
    // Taken before Connect, because in this test the upload happens inside Connect.
    before = s.unit.Memory();
    s.unit.Faults().wipeOnUpload = true;
    s.prompts.QueueAnswer(MessageAnswer::Yes); // update
    s.prompts.QueueAnswer(MessageAnswer::Yes); // write the copies back

    EXPECT_TRUE(s.session.Connect().Ok());

    EXPECT_EQ(CopiesIn(s, "reg").size(), 1);
    EXPECT_EQ(CopiesIn(s, "conf").size(), 1);
    EXPECT_EQ(Registration(s.unit.Memory()), Registration(before));
    EXPECT_EQ(SettingsBytes(s.unit.Memory()), SettingsBytes(before));
}

TEST_F(SafetyCopyTest, NothingIsAskedWhenTheUnitKeptItsMemory) {
    ReadyToUpload();
    EXPECT_TRUE(s.session.UpdateFirmware().Ok());
    // Without a wipe, the session never asks to write the copies back, and the last status is
    // Connected.
    EXPECT_FALSE(ShowsBox(s, msg::WriteCopyBack));
    EXPECT_EQ(s.prompts.statuses.back(), Message(msg::Connected));
    // Another update keeps the first copy and adds one.
    ASSERT_TRUE(s.session.ReadFirmwareFile(0).Ok());
    EXPECT_TRUE(s.session.UpdateFirmware().Ok());
    EXPECT_EQ(CopiesIn(s, "reg").size(), 2);
    EXPECT_EQ(CopiesIn(s, "conf").size(), 2);
}

TEST_F(SafetyCopyTest, AUnitReportingAnotherVersionThanUploadedIsReported) {
    ReadyToUpload();
    // The unit claims version 103 after the upload; the error names both the reported 10_3 and the
    // uploaded 10_5.
    s.unit.Faults().reportVersion = 103;

    const Outcome outcome = s.session.UpdateFirmware();

    EXPECT_EQ(outcome.failure, Failure::Unit);
    const Box* error = BoxOf(s, msg::VersionNotUploaded);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->icon, MessageIcon::Error);
    EXPECT_EQ(error->text.text, FormatMessage(Msg(msg::VersionNotUploaded), {"10_3", "10_5"}));
}

TEST_F(SafetyCopyTest, ACopyThatCannotBeReadAsksAndNoEndsAsAFailedRead) {
    ReadyToUpload();
    // In the registration memory's stream, after the link is opened anew for
    // the copy (8 reads).
    s.transport.FailRead(8 + 3);

    const Outcome outcome = s.session.UpdateFirmware();

    // No answer is queued here, and the question ends as No.
    const Box* question = BoxOf(s, msg::UploadWithoutCopy);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->icon, MessageIcon::Error);
    EXPECT_EQ(question->buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(outcome.failure, Failure::Unit);
    EXPECT_EQ(s.prompts.boxes.back().text, Message(msg::NoDataFromUnit));
    EXPECT_EQ(s.session.State().connection, Connection::NotConnected);
    // An empty LastFirmware shows the upload never began.
    EXPECT_TRUE(s.unit.LastFirmware().empty()) << "nothing uploaded";
}

TEST_F(SafetyCopyTest, ACopyThatCannotBeReadIsLeftOutWhenTheUserSaysYes) {
    ReadyToUpload();
    s.transport.FailRead(8 + 3);
    // Yes goes on without the copy that could not be read.
    s.prompts.QueueAnswer(MessageAnswer::Yes);

    EXPECT_TRUE(s.session.UpdateFirmware().Ok());

    EXPECT_EQ(s.unit.Version(), 105);
    EXPECT_TRUE(CopiesIn(s, "reg").isEmpty());
    // Only the registration copy is missing; the settings copy that was read is still saved.
    EXPECT_EQ(CopiesIn(s, "conf").size(), 1) << "the area that was read is kept";
}

TEST_F(SafetyCopyTest, ACopyThatCannotBeSavedAsksAndNoKeepsTheUnitAsItWas) {
    ReadyToUpload();
    // Every file the session saves is now a FailingSaveFile, so saving the safety copy fails.
    s.session.SetSaveFileFactory(
        [](const QString& path) { return std::make_unique<test::FailingSaveFile>(path, 10); });

    const Outcome outcome = s.session.UpdateFirmware();

    EXPECT_NE(BoxOf(s, msg::UploadWithoutCopy), nullptr);
    // Unlike an unreadable copy, a copy that cannot be saved fails as a file error. The unit stays
    // connected on version 104, with disconnect still offered.
    EXPECT_EQ(outcome.failure, Failure::File);
    EXPECT_EQ(s.session.State().connection, Connection::Connected);
    EXPECT_TRUE(s.unit.LastFirmware().empty());
    EXPECT_EQ(s.unit.Version(), 104);
    EXPECT_TRUE(s.session.Offered().disconnect);
}

TEST_F(SafetyCopyTest, AChangeOfFamilyKeepsTheCopiesAndWritesNothing) {
    s.PutFirmwareFile(QStringLiteral("klt-mro_2_1.bin"), 21);
    ASSERT_TRUE(s.session.Connect().Ok());
    // Choosing the Mro mode with an MRO file makes the upload change the unit's family.
    s.session.ChooseOperatingMode(OperatingMode::Mro);
    ASSERT_TRUE(s.session.ReadFirmwareFile(0).Ok());
    s.unit.Faults().wipeOnUpload = true;
    s.prompts.boxes.clear();

    s.session.UpdateFirmware();

    // The unit now reports the relay module device mode.
    EXPECT_EQ(s.session.State().unit.DeviceMode, DeviceModeRelayModule);
    const Box* kept = BoxOf(s, msg::CopyKeptModeChanged);
    ASSERT_NE(kept, nullptr);
    // The kept-copy message names the copy, whose name starts with the old version 10_4.
    EXPECT_TRUE(kept->text.text.contains("auto_10_4_"));
    EXPECT_FALSE(ShowsBox(s, msg::WriteCopyBack));
    // Byte 0 still holds 255, as the wipe left it, so nothing was written back.
    EXPECT_EQ(s.unit.Memory()[0], 255) << "nothing written back";
}

// A settings block with one byte out of range for a page: the page says so,
// keeps what it showed and offers the page's factory settings.
struct BadByte {
    // The page that must reject the byte.
    Page page;
    // The byte's offset inside the 96-byte settings block.
    int byte;
};

class BadUnitData : public ::testing::TestWithParam<BadByte> {};

TEST_P(BadUnitData, ThePageStaysTheUnitStaysConnectedAndItsFactorySettingsMendIt) {
    const BadByte bad = GetParam();
    // Each case runs twice: once refusing the factory settings, once accepting them.
    for (const bool mend : {false, true}) {
        SCOPED_TRACE(mend ? "mended" : "left");
        SessionUnderTest s;
        // The bad byte is planted before connecting, so the session's first read of the block
        // meets it.
        s.unit.Memory()[SettingsStart + bad.byte] = 255;
        ASSERT_TRUE(s.session.Connect().Ok());
        // The relay page is reached only in the Rtr operating mode.
        if (bad.page == Page::ReleSettings)
            s.session.ChooseOperatingMode(OperatingMode::Rtr);
        const PageState pageBefore = s.session.PageModel(bad.page).State();
        const Memory unitBefore = s.unit.Memory();
        s.prompts.boxes.clear();
        // This is the answer to the WriteFactorySettings question, the second box.
        s.prompts.QueueAnswer(mend ? MessageAnswer::Yes : MessageAnswer::No);

        const Outcome outcome = s.session.EnterPage(bad.page);

        // Even when mended, EnterPage reports the bad data as a unit failure.
        EXPECT_EQ(outcome.failure, Failure::Unit);
        ASSERT_GE(s.prompts.boxes.size(), 2u);
        // The first box names the offset and the value found, for example byte 42 holding 255.
        EXPECT_EQ(s.prompts.boxes[0].text.text,
                  FormatMessage(Msg(msg::BadUnitData), {bad.byte, 255}));
        EXPECT_EQ(s.prompts.boxes[0].caption, Message(msg::ErrorCaption));
        EXPECT_FALSE(s.prompts.boxes[0].text.text.contains(Msg(10082).right(20)));
        EXPECT_EQ(s.prompts.boxes[1].text, Message(msg::WriteFactorySettings));
        EXPECT_EQ(s.session.State().connection, Connection::Connected);
        // Refusing leaves both the page and the unit as they were before entering.
        if (!mend) {
            EXPECT_EQ(s.session.PageModel(bad.page).State(), pageBefore);
            EXPECT_EQ(s.unit.Memory(), unitBefore);
            continue;
        }
        EXPECT_EQ(s.prompts.boxes.back().text, Message(msg::SettingsWritten));
        const auto& defaults = FactoryDefaults();
        // The relay page owns bytes 0 to 48 and the receiver page bytes 49 to 95. Byte 42 falls in
        // the relay range and byte 50 in the receiver range, so the bad byte is always among those
        // replaced.
        const std::size_t first = bad.page == Page::ReleSettings ? 0 : 49;
        const std::size_t end = bad.page == Page::ReleSettings ? 49 : 96;
        // Only the page's own bytes take factory values; every other byte keeps what the unit
        // held.
        for (std::size_t byte = 0; byte < 96; ++byte) {
            const bool pageByte = byte >= first && byte < end;
            EXPECT_EQ(s.unit.Memory()[SettingsStart + byte],
                      pageByte ? defaults[byte] : unitBefore[SettingsStart + byte])
                << "byte " << byte;
        }
        // The expected page state comes from a fresh model with the same page's rules and context
        // after ApplyFactoryDefaults.
        SettingsPageModel factory(bad.page == Page::ReleSettings ? ReleRules() : RpuRules());
        factory.SetContextSource([&] { return s.session.PageModel(bad.page).Context(); });
        factory.ApplyFactoryDefaults();
        EXPECT_EQ(s.session.PageModel(bad.page).State(), factory.State());
    }
}

// One bad byte for each settings page.
INSTANTIATE_TEST_SUITE_P(Pages, BadUnitData,
                         ::testing::Values(BadByte{Page::ReleSettings, 42},
                                           BadByte{Page::RpuSettings, 50}));

} // namespace
} // namespace tunbox

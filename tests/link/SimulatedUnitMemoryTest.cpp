// The simulated unit's memory file and the faults of its block writes and
// firmware uploads, through the exchanges the program runs.
#include "LinkFixture.h"
#include "TempFolder.h"
#include "link/BlockTransfer.h"
#include "link/FirmwareUpload.h"
#include "link/LinkInit.h"
#include "link/TransportFactory.h"

#include <sstream>

namespace tunbox {
namespace {

using test::MemoryFileText;
using test::TempFolder;

// The settings the program's simulated unit starts with (stand-in values).
const std::vector<std::uint8_t> StartingSettings(96, 17);

// Values (i * step + offset) mod 256; step 0 gives a constant, so Pattern(256, 0, 44) is 256
// copies of 44.
std::vector<std::uint32_t> Pattern(std::size_t n, unsigned step, unsigned offset) {
    std::vector<std::uint32_t> data(n);
    for (std::size_t i = 0; i < n; ++i)
        data[i] = static_cast<std::uint32_t>((i * step + offset) % 256);
    return data;
}

// A synthetic 74-byte image whose opening frame carries `version`.
std::vector<std::uint32_t> Image(std::uint8_t version) {
    // The counting pattern, then the first eight entries replaced by a CmdFirmware frame;
    // LastFirmware()[3] later reads the version back from byte 3.
    std::vector<std::uint32_t> image = Pattern(74, 3, 1);
    const CommandFrame frame = BuildCommandFrame(CmdFirmware, version, 0);
    std::copy(frame.begin(), frame.end(), image.begin());
    return image;
}

// Units come from CreateTransport as the program builds them. Warnings are collected per unit, and
// host calls are traced into log.
class SimulatedUnitMemory : public ::testing::Test {
  protected:
    // The unit TUNBOX_SIMULATED_UNIT=`request` gives the program, opened.
    std::unique_ptr<Transport> Unit(const std::string& request) {
        // Cleared so WarningLines counts only what this unit's creation reported.
        warnings.str("");
        auto unit = CreateTransport(request.c_str(), nullptr, warnings, StartingSettings);
        // The request has to give a simulated unit; LastFirmware further down relies on that cast.
        EXPECT_NE(dynamic_cast<SimulatedUnit*>(unit.get()), nullptr);
        EXPECT_TRUE(unit->OpenUnit());
        return unit;
    }

    BlockResult Write(Transport& unit, std::uint8_t count, std::uint8_t address,
                      const std::vector<std::uint32_t>& data) {
        return WriteBlocks(unit, host, count, address, data);
    }
    std::vector<std::uint32_t> Read(Transport& unit, std::uint8_t count, std::uint8_t address) {
        std::vector<std::uint32_t> data;
        // Every test expects its reads to succeed, so a failed read is reported here.
        EXPECT_EQ(ReadBlocks(unit, host, count, address, data), BlockResult::Ok);
        return data;
    }
    UploadResult Upload(Transport& unit, std::uint8_t version) {
        const auto image = Image(version);
        // The image's own size is passed as the length to send.
        return UploadFirmware(unit, host, image, image.size());
    }
    static int VersionOf(Transport& unit) {
        UnitIdentity identity;
        // -1 marks a link that did not open.
        return OpenLink(unit, CmdLink, identity) == OpenLinkResult::Ok ? identity.DeviceVersion
                                                                       : -1;
    }
    int WarningLines() const {
        const std::string text = warnings.str();
        // Counts newline characters, so a warning without a trailing newline would not be counted.
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }

    TempFolder folder;
    // Path of the memory file in the test's own folder; it exists only once something writes it.
    std::string file = folder / "unit.txt";
    std::ostringstream warnings;
    LinkEventLog log;
    TracingHost host{log};
};

// --- the memory file ---

TEST_F(SimulatedUnitMemory, FileCarriesWritesAndUploadsIntoTheNextRun) {
    // 1792 = 7 * 256 values fill blocks 0 to 6, the registration memory, and leave block 7, the
    // settings block.
    const auto registration = Pattern(1792, 5, 2);
    {
        auto unit = Unit("104,memory=" + file);
        EXPECT_FALSE(std::filesystem::exists(file)) << "nothing written before a write";
        ASSERT_EQ(Write(*unit, 7, 0, registration), BlockResult::Ok);
        const auto read = ReadUnitMemoryFile(file);
        ASSERT_TRUE(read.contents.has_value()) << read.error;
        EXPECT_TRUE(
            std::equal(registration.begin(), registration.end(), read.contents->memory.begin()));
        EXPECT_EQ(read.contents->memory[7 * 256], 17) << "the settings block as the unit holds it";
        EXPECT_EQ(read.contents->version, 104);

        ASSERT_EQ(Upload(*unit, 106), UploadResult::Ok);
        // An accepted upload rewrites the file's version line with the image's version, 106.
        EXPECT_EQ(ReadUnitMemoryFile(file).contents->version, 106);
    }
    // A second unit on the same file starts from it: version 106 over the requested 100, with the
    // same registration memory and settings.
    auto next = Unit("100,memory=" + file);
    EXPECT_EQ(WarningLines(), 0) << warnings.str();
    EXPECT_EQ(VersionOf(*next), 106) << "the file's version wins over the request's";
    EXPECT_EQ(Read(*next, 7, 0), registration);
    EXPECT_EQ(Read(*next, 1, 7)[0], 17u);
}

TEST_F(SimulatedUnitMemory, FileWithoutVersionLineKeepsTheRequestedVersion) {
    // Entries follow Pattern(2048, 3, 1), with no version line, as the read below checks.
    TempFolder::Write(file, MemoryFileText(2048, 3, 1, {}));
    auto unit = Unit("101,memory=" + file);
    EXPECT_EQ(VersionOf(*unit), 101);
    EXPECT_EQ(Read(*unit, 8, 0), Pattern(2048, 3, 1));

    ASSERT_EQ(Write(*unit, 1, 7, Pattern(256, 0, 44)), BlockResult::Ok);
    const auto read = ReadUnitMemoryFile(file);
    ASSERT_TRUE(read.contents.has_value());
    EXPECT_EQ(read.contents->version, 101) << "the version line is always written";
    EXPECT_EQ(read.contents->memory[7 * 256 + 9], 44);
    // Block 6 keeps the file's pattern: (1545 * 3 + 1) mod 256 = 4636 - 4608 = 28.
    EXPECT_EQ(read.contents->memory[6 * 256 + 9], ((6 * 256 + 9) * 3 + 1) % 256);
}

// One refused or cut-off exchange. result holds the BlockResult or UploadResult value cast to int,
// so both kinds share one field.
struct RefusedExchange {
    const char* what;
    const char* options;
    bool upload; // otherwise a write of the settings block
    int result;
    // Lets gtest print a case by its what text.
    friend void PrintTo(const RefusedExchange& c, std::ostream* out) { *out << c.what; }
};

class RefusedExchanges : public SimulatedUnitMemory,
                         public ::testing::WithParamInterface<RefusedExchange> {};

TEST_P(RefusedExchanges, LeaveTheFileByteForByte) {
    const RefusedExchange& c = GetParam();
    // CR LF and no version line: any rewrite of the file would show.
    const std::string before = MemoryFileText(2048, 1, 0, {}) + "\r\n";
    TempFolder::Write(file, before);
    auto unit = Unit("104,memory=" + file + "," + c.options);
    EXPECT_EQ(WarningLines(), 0) << warnings.str();
    // The upload sends version 107; the write sends one settings block at address 7.
    const int result = c.upload ? static_cast<int>(Upload(*unit, 107))
                                : static_cast<int>(Write(*unit, 1, 7, Pattern(256, 1, 0)));
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(TempFolder::Read(file), before);
    // No temporary or backup file is left beside unit.txt.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"unit.txt"});
}

// fail-write=12 and fail-write=9 cut each exchange at a write call. The refused upload also
// carries wipe-on-upload, which must not take effect when the upload is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedExchanges,
    ::testing::Values(RefusedExchange{"write refused", "answer-status=2", false,
                                      static_cast<int>(BlockResult::Rejected)},
                      RefusedExchange{"write cut off", "fail-write=12", false,
                                      static_cast<int>(BlockResult::StreamWriteFailed)},
                      RefusedExchange{"upload refused", "answer-status=1,wipe-on-upload", true,
                                      static_cast<int>(UploadResult::Rejected)},
                      RefusedExchange{"upload cut off", "fail-write=9", true,
                                      static_cast<int>(UploadResult::WriteFailed)}),
    test::NameFromWhat());

TEST_F(SimulatedUnitMemory, MalformedFileIsReportedOnceAndNeverWritten) {
    // Four malformed texts: 2047 values, a line that is not a number, a version line of 256, and
    // an empty file.
    for (const std::string& text :
         {MemoryFileText(2047, 1, 0, {}), MemoryFileText(10, 1, 0, {}) + "x\n",
          MemoryFileText(2048, 1, 0, 256), std::string("")}) {
        TempFolder::Write(file, text);
        auto unit = Unit("104,memory=" + file + ",report-version=9");
        // Each unit reports one warning line, naming the memory= option.
        EXPECT_EQ(WarningLines(), 1) << warnings.str();
        EXPECT_NE(warnings.str().find("memory="), std::string::npos) << warnings.str();
        EXPECT_EQ(VersionOf(*unit), 104);
        EXPECT_EQ(Read(*unit, 1, 7)[0], 17u) << "the unit starts as without the option";
        ASSERT_EQ(Write(*unit, 1, 7, Pattern(256, 1, 0)), BlockResult::Ok);
        ASSERT_EQ(Upload(*unit, 108), UploadResult::Ok);
        // report-version still takes effect after the upload, although the memory option was
        // dropped.
        EXPECT_EQ(VersionOf(*unit), 9) << "the other options still apply";
        // The malformed file is left exactly as it was, despite the accepted write and upload.
        EXPECT_EQ(TempFolder::Read(file), text);
    }
}

TEST_F(SimulatedUnitMemory, FileInAMissingFolderIsReportedAndNeverCreated) {
    // The folder gone does not exist.
    auto unit = Unit("104,memory=" + (folder / "gone/unit.txt"));
    EXPECT_EQ(WarningLines(), 1) << warnings.str();
    ASSERT_EQ(Write(*unit, 1, 7, Pattern(256, 1, 0)), BlockResult::Ok);
    // The write succeeds in the unit, but neither the folder nor the file appears.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
}

// --- faults of writes and uploads ---

TEST_F(SimulatedUnitMemory, CorruptWriteAcceptsButStoresOneByteOneHigher) {
    struct Case {
        const char* options;
        std::uint8_t count;
        std::uint8_t address;
        int changed; // index within the written data; -1: stored as sent
    };
    // The index counts within the written data, not the whole memory. 0 at address 7 changes the
    // block's first entry, and 1791 is the last entry of a seven-block write. 256 and 2047 fall
    // past the end of their writes, so nothing changes.
    for (const Case& c : {Case{"corrupt-write=0", 1, 7, 0}, Case{"corrupt-write=1791", 7, 0, 1791},
                          Case{"corrupt-write=255", 1, 7, 255}, Case{"corrupt-write=256", 1, 7, -1},
                          Case{"corrupt-write=2047", 7, 0, -1}}) {
        auto unit = Unit(std::string("104,") + c.options);
        auto data = Pattern(256u * c.count, 1, 0);
        data[255] = 255; // wraps to 0 when it is the byte changed
        ASSERT_EQ(Write(*unit, c.count, c.address, data), BlockResult::Ok) << c.options;
        auto expected = data;
        // One higher, modulo 256.
        if (c.changed >= 0)
            expected[c.changed] = (expected[c.changed] + 1) % 256;
        EXPECT_EQ(Read(*unit, c.count, c.address), expected) << c.options;
    }
}

TEST_F(SimulatedUnitMemory, CorruptWriteOfARefusedWriteStoresNothing) {
    // Refused with status 3: the corruption never lands, and the settings keep 17.
    auto unit = Unit("104,corrupt-write=0,answer-status=3");
    ASSERT_EQ(Write(*unit, 1, 7, Pattern(256, 1, 0)), BlockResult::Rejected);
    EXPECT_EQ(Read(*unit, 1, 7)[0], 17u);
}

TEST_F(SimulatedUnitMemory, CorruptedByteIsWhatTheFileKeeps) {
    auto unit = Unit("104,corrupt-write=3,memory=" + file);
    ASSERT_EQ(Write(*unit, 1, 7, Pattern(256, 0, 50)), BlockResult::Ok);
    // Pattern(256, 0, 50) is all 50, so entry 3 is stored as 51, at 7 * 256 + 3 in the file.
    EXPECT_EQ(ReadUnitMemoryFile(file).contents->memory[7 * 256 + 3], 51);
}

TEST_F(SimulatedUnitMemory, WipeOnUploadFillsRegistrationAndSettingsWith255) {
    auto unit = Unit("104,wipe-on-upload,memory=" + file);
    ASSERT_EQ(Upload(*unit, 105), UploadResult::Ok);
    // All 2048 entries, registration and settings alike, read 255.
    EXPECT_EQ(Read(*unit, 8, 0), std::vector<std::uint32_t>(2048, 255));
    EXPECT_EQ(VersionOf(*unit), 105);
    // The file holds 2048 lines of 255 and the version 105.
    EXPECT_EQ(TempFolder::Read(file), MemoryFileText(2048, 0, 255, 105));

    // A refused upload with wipe-on-upload: the settings keep their starting 17.
    auto refused = Unit("104,wipe-on-upload,answer-status=4");
    ASSERT_EQ(Upload(*refused, 105), UploadResult::Rejected);
    EXPECT_EQ(Read(*refused, 1, 7)[0], 17u);
}

TEST_F(SimulatedUnitMemory, ReportVersionReplacesTheImagesVersionAfterAnAcceptedUpload) {
    auto unit = Unit("104,report-version=3,memory=" + file);
    EXPECT_EQ(VersionOf(*unit), 104);
    ASSERT_EQ(Upload(*unit, 106), UploadResult::Ok);
    // Once the upload is accepted, the unit reports 3 rather than the image's 106, and the file
    // keeps 3.
    EXPECT_EQ(VersionOf(*unit), 3);
    EXPECT_EQ(ReadUnitMemoryFile(file).contents->version, 3);
    EXPECT_EQ(dynamic_cast<SimulatedUnit&>(*unit).LastFirmware()[3], 106) << "the image as sent";
}

TEST_F(SimulatedUnitMemory, SettingsBytesWinOverTheStartingSettingsAndTheFile) {
    // Index:value pairs into the settings block; index 0 is given twice.
    auto unit = Unit("104,settings-byte=0:7,settings-byte=255:200,settings-byte=0:8");
    auto block = Read(*unit, 1, 7);
    EXPECT_EQ(block[0], 8u) << "the last one given wins";
    EXPECT_EQ(block[1], 17u);
    EXPECT_EQ(block[255], 200u);
    EXPECT_EQ(Read(*unit, 1, 6)[255], 42u) << "registration memory untouched";

    TempFolder::Write(file, MemoryFileText(2048, 1, 0, 110));
    // The settings byte overrides the file's block 7 too, while the rest of the block and the
    // version come from the file.
    auto fromFile = Unit("104,memory=" + file + ",settings-byte=5:99");
    block = Read(*fromFile, 1, 7);
    EXPECT_EQ(block[5], 99u);
    // (7 * 256 + 6) mod 256 = 6, from the file's step-1 pattern.
    EXPECT_EQ(block[6], (7u * 256 + 6) % 256);
    EXPECT_EQ(VersionOf(*fromFile), 110);
}

} // namespace
} // namespace tunbox

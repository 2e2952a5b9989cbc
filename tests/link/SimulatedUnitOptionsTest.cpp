/*
 * Checks the simulated unit's starting memory and how an option string turns into a version number
 * and SimulatedFaults. The string is a version, then comma-separated options, and it is passed to
 * CreateTransport or ParseSimulatedUnit. The parameterized suite builds a transport from each
 * valid string, opens it, and expects one exchange to return a given result code. The exchange is
 * open-and-identify, a settings read or a settings write. Other tests check that each malformed
 * option or value gives one warning line and is dropped while good options beside it still apply,
 * and that a malformed version makes the parse return no value.
 */
#include "LinkFixture.h"
#include "TempFolder.h"
#include "link/BlockTransfer.h"
#include "link/LinkInit.h"
#include "link/TransportFactory.h"

#include <sstream>

namespace tunbox {
namespace {

TEST(SimulatedUnitContents, StartsWithPlausibleMemory) {
    // Each settings byte is 200 + i % 50, so it stays within 200..249 and fits a byte: i = 0 gives
    // 200, i = 49 gives 249, i = 50 gives 200 again.
    std::vector<std::uint8_t> settings(96);
    for (std::size_t i = 0; i < settings.size(); ++i)
        settings[i] = static_cast<std::uint8_t>(200 + i % 50);
    SimulatedUnit unit(104, settings);
    ASSERT_TRUE(unit.OpenUnit());
    LinkEventLog log;
    TracingHost host(log);

    std::vector<std::uint32_t> registration;
    // Seven blocks of 256 words give 1792 words. Every word but the last holds k % 251, and the
    // last holds 42.
    ASSERT_EQ(ReadBlocks(unit, host, 7, RegistrationBlockAddress, registration), BlockResult::Ok);
    ASSERT_EQ(registration.size(), 1792u);
    for (std::size_t k = 0; k < 1791; ++k)
        ASSERT_EQ(registration[k], k % 251) << k;
    EXPECT_EQ(registration[1791], 42u) << "configuration code";

    std::vector<std::uint32_t> block;
    // One settings block holds the 96 given bytes, and its other 160 words are zero.
    ASSERT_EQ(ReadBlocks(unit, host, 1, SettingsBlockAddress, block), BlockResult::Ok);
    EXPECT_TRUE(std::equal(settings.begin(), settings.end(), block.begin()));
    EXPECT_TRUE(std::all_of(block.begin() + 96, block.end(), [](auto v) { return v == 0; }));
}

TEST(SimulatedUnitContents, TestUnitStartsWithZeros) {
    // Without a settings vector the registration pattern is absent too: every byte of Memory() is
    // zero.
    SimulatedUnit unit(104);
    EXPECT_TRUE(std::all_of(unit.Memory().begin(), unit.Memory().end(),
                            [](std::uint8_t v) { return v == 0; }));
}

// 300 settings bytes are more than one 256-byte block holds.
TEST(SimulatedUnitContents, OverlongSettingsFillOneBlockOnly) {
    const std::vector<std::uint8_t> settings(300, 9);
    SimulatedUnit unit(104, settings);
    // Byte 7 * 256 + 255 is the last byte of the settings block, and it is written with 9.
    EXPECT_EQ(unit.Memory()[7 * 256 + 255], 9);
    // Byte 6 * 256 + 255 = 1791 is the word read back as the configuration code 42 in the first
    // test.
    EXPECT_EQ(unit.Memory()[6 * 256 + 255], 42) << "registration memory untouched";
}

// Each fault option of TUNBOX_SIMULATED_UNIT, shown by the exchange it spoils.
struct OptionCase {
    // Case name, turned into the test name by NameFromWhat.
    const char* what;
    // The whole option string passed to CreateTransport.
    const char* value;
    int (*exchange)(Transport&); // the exchange's result code
    // Expected result code of the exchange.
    int result;
};

// Results are cast to int so that one table can hold both OpenLink and block transfer results.
int OpenAndIdentify(Transport& transport) {
    UnitIdentity identity;
    return static_cast<int>(OpenLink(transport, CmdLink, identity));
}

// A fresh log and host on each call. Reads the one block at the settings address.
int ReadSettings(Transport& transport) {
    LinkEventLog log;
    TracingHost host(log);
    std::vector<std::uint32_t> data;
    return static_cast<int>(ReadBlocks(transport, host, 1, SettingsBlockAddress, data));
}

// Writes one block of 256 zero words at the settings address.
int WriteSettings(Transport& transport) {
    LinkEventLog log;
    TracingHost host(log);
    return static_cast<int>(
        WriteBlocks(transport, host, 1, SettingsBlockAddress, std::vector<std::uint32_t>(256)));
}

class SimulatedUnitOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(SimulatedUnitOptions, SpoilTheirExchange) {
    const OptionCase& c = GetParam();
    std::ostringstream warnings;
    // No warning is expected, so every value in the table is a valid option string, and the
    // transport must be the simulated unit.
    auto transport = CreateTransport(c.value, nullptr, warnings);
    ASSERT_NE(dynamic_cast<SimulatedUnit*>(transport.get()), nullptr);
    EXPECT_TRUE(warnings.str().empty()) << warnings.str();
    ASSERT_TRUE(transport->OpenUnit());
    EXPECT_EQ(c.exchange(*transport), c.result);
}

// With fail-read=40 the read fault would come later than the frame's bad CRC, so the result is 4,
// as for bad-crc alone. unplug-after=1 spoils the exchange like fail-write (1), 12 like fail-read
// (2), and at 20 the exchange is already done (0).
INSTANTIATE_TEST_SUITE_P(
    EachOption, SimulatedUnitOptions,
    ::testing::Values(OptionCase{"none", "104", OpenAndIdentify, 0},
                      OptionCase{"fail write", "104,fail-write=3", OpenAndIdentify, 1},
                      OptionCase{"fail read", "104,fail-read=8", OpenAndIdentify, 2},
                      OptionCase{"silent", "104,silent", OpenAndIdentify, 2},
                      OptionCase{"bad header", "104,bad-header", OpenAndIdentify, 3},
                      OptionCase{"bad crc", "104,bad-crc", OpenAndIdentify, 4},
                      OptionCase{"later fault first", "104,fail-read=40,bad-crc", OpenAndIdentify,
                                 4},
                      OptionCase{"bad mark", "104,bad-mark", ReadSettings, 3},
                      OptionCase{"bad data", "104,bad-data", ReadSettings, 4},
                      OptionCase{"good read", "104,answer-status=0", ReadSettings, 0},
                      OptionCase{"answer status", "104,answer-status=5", WriteSettings, 3},
                      // Opening is call 1, the flushes before the frame calls 2 and 3.
                      OptionCase{"unplug after open", "104,unplug-after=1", OpenAndIdentify, 1},
                      OptionCase{"unplug before answer", "104,unplug-after=12", OpenAndIdentify, 2},
                      OptionCase{"unplug after answer", "104,unplug-after=20", OpenAndIdentify, 0}),
    test::NameFromWhat());

TEST(SimulatedUnitOptions, UnitCountDecidesTheOpen) {
    // Only a count of exactly one lets the open succeed, yet DeviceCount reports 0 or 2 as given.
    // unplug-after=0 leaves no unit to count or open.
    for (const auto& [value, opens, count] :
         {std::tuple{"104,units=0", false, 0u}, std::tuple{"104,units=1", true, 1u},
          std::tuple{"104,units=2", false, 2u}, std::tuple{"104,unplug-after=0", false, 0u}}) {
        std::ostringstream warnings;
        auto transport = CreateTransport(value, nullptr, warnings);
        EXPECT_EQ(transport->OpenUnit(), opens) << value;
        EXPECT_EQ(transport->DeviceCount(), count) << value;
    }
}

TEST(SimulatedUnitOptions, PulledCableFailsEveryLaterCall) {
    SimulatedUnit unit(104);
    // Calls 1 to 3 still work, and the fourth and every later transport call fails.
    unit.Faults().unplugAfterCall = 3;
    ASSERT_TRUE(unit.OpenUnit()); // call 1
    EXPECT_EQ(unit.DeviceCount(), 1u);
    unit.FlushReadPipe();              // call 2
    EXPECT_TRUE(unit.WriteByte(0x55)); // call 3
    // DeviceCount is not counted as a call, so it cannot move the unplug point.
    EXPECT_EQ(unit.DeviceCount(), 1u) << "asking for the count is no call";
    EXPECT_FALSE(unit.WriteByte(0x55));
    std::uint8_t byte = 0;
    std::uint8_t packet[PacketLength] = {};
    EXPECT_FALSE(unit.ReadByte(byte));
    EXPECT_FALSE(unit.WritePacket(packet));
    EXPECT_FALSE(unit.ReadPacket(packet));
    EXPECT_FALSE(unit.OpenUnit());
    // The count falls to 0 only after the failed reopen, not when the cable is pulled.
    EXPECT_EQ(unit.DeviceCount(), 0u);
}

TEST(SimulatedUnitOptions, MalformedOptionsAreLeftOutWithOneLineEach) {
    struct Case {
        const char* value;
        int lines;
    };
    // Each string holds one bad option, except the last, where units=x and silent=2 are bad and
    // bad-mark is good. The bad options are out-of-range values (units=3, answer-status=256,
    // slow-verdict=20001), an unknown name, a value on a flag, a missing or empty value, and an
    // empty option after the comma.
    for (const Case& c :
         {Case{"104,units=3", 1}, Case{"104,frobnicate", 1}, Case{"104,bad-crc=1", 1},
          Case{"104,fail-write", 1}, Case{"104,fail-write=", 1}, Case{"104,fail-read=-1", 1},
          Case{"104,answer-status=256", 1}, Case{"104,", 1}, Case{"104,slow-verdict=20001", 1},
          Case{"104,units=x,silent=2,bad-mark", 2}}) {
        std::ostringstream warnings;
        const auto request = ParseSimulatedUnit(c.value, warnings);
        ASSERT_TRUE(request.has_value()) << c.value;
        EXPECT_EQ(request->version, 104);
        // The rejected options leave their fields at the defaults: one unit, not silent, no write
        // fault.
        EXPECT_EQ(request->faults.unitCount, 1u) << c.value;
        EXPECT_FALSE(request->faults.silent) << c.value;
        EXPECT_EQ(request->faults.failWriteCall, 0u) << c.value;
        const std::string text = warnings.str();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), c.lines) << c.value << text;
        // Each warning names the environment variable the string comes from.
        EXPECT_NE(text.find("TUNBOX_SIMULATED_UNIT"), std::string::npos) << c.value;
    }
}

TEST(SimulatedUnitOptions, GoodOptionsBesideABadOneStillApply) {
    std::ostringstream warnings;
    const auto request =
        ParseSimulatedUnit("105,units=x,bad-mark,fail-read=7,slow-verdict=20000", warnings);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->version, 105);
    EXPECT_EQ(request->faults.wrongMarkByte, 1);
    EXPECT_EQ(request->faults.failReadCall, 7u);
    EXPECT_EQ(request->faults.verdictDelayMs, 20000u);
}

// The options of the memory, write, upload and plugging faults: what each
// good value sets, everything else left at its default.
TEST(SimulatedUnitOptions, GoodValuesSetTheirFieldOnly) {
    // expect applies, to a default SimulatedFaults, only the change its option should make.
    struct Case {
        const char* options;
        void (*expect)(SimulatedFaults&);
    };
    // The cases probe the edges: corrupt-write 0 and 2047, report-version 0 and 255, settings-byte
    // 0:0 and 255:255, and unplug-at-ms up to 4294967295. A memory file that does not exist is
    // accepted without a warning.
    const Case cases[] = {
        {"corrupt-write=0", [](SimulatedFaults& f) { f.corruptWriteByte = 0; }},
        {"corrupt-write=2047", [](SimulatedFaults& f) { f.corruptWriteByte = 2047; }},
        {"wipe-on-upload", [](SimulatedFaults& f) { f.wipeOnUpload = true; }},
        {"report-version=0", [](SimulatedFaults& f) { f.reportVersion = 0; }},
        {"report-version=255", [](SimulatedFaults& f) { f.reportVersion = 255; }},
        {"settings-byte=0:0",
         [](SimulatedFaults& f) {
             f.settingsBytes = {{0, 0}};
         }},
        {"settings-byte=255:255",
         [](SimulatedFaults& f) {
             f.settingsBytes = {{255, 255}};
         }},
        {"settings-byte=3:4,settings-byte=3:5",
         [](SimulatedFaults& f) {
             // A repeated settings-byte appends in the order given rather than replacing the
             // earlier pair.
             f.settingsBytes = {{3, 4}, {3, 5}};
         }},
        {"plug-at-ms=0", [](SimulatedFaults& f) { f.plugAtMs = 0; }},
        {"unplug-at-ms=4294967295", [](SimulatedFaults& f) { f.unplugAtMs = 4294967295u; }},
        {"unplug-at-ms=20,plug-at-ms=10",
         [](SimulatedFaults& f) {
             // plug-at-ms and unplug-at-ms are stored as given, whichever comes first in the
             // string.
             f.plugAtMs = 10;
             f.unplugAtMs = 20;
         }},
        {"memory=no-such-unit-file.txt",
         [](SimulatedFaults& f) { f.memoryFile = "no-such-unit-file.txt"; }},
    };
    for (const Case& c : cases) {
        std::ostringstream warnings;
        const auto request = ParseSimulatedUnit(std::string("104,") + c.options, warnings);
        ASSERT_TRUE(request.has_value()) << c.options;
        EXPECT_EQ(warnings.str(), "") << c.options;
        SimulatedFaults expected;
        c.expect(expected);
        // Whole-struct equality makes any other field that moved fail the case.
        EXPECT_TRUE(request->faults == expected) << c.options;
    }
}

TEST(SimulatedUnitOptions, MalformedValuesAreLeftOutWithOneLineEach) {
    // Each value is just past an accepted edge or has a broken form. corrupt-write=2048 and
    // unplug-at-ms=4294967296 are each one past their largest accepted value. memory= fails for a
    // missing folder or for a folder given as the file.
    for (const char* option : {"corrupt-write=2048",
                               "corrupt-write=-1",
                               "corrupt-write",
                               "wipe-on-upload=1",
                               "report-version=256",
                               "report-version=",
                               "settings-byte=5",
                               "settings-byte=5:",
                               "settings-byte=:5",
                               "settings-byte=256:1",
                               "settings-byte=1:256",
                               "settings-byte=1:2:3",
                               "settings-byte=a:b",
                               "plug-at-ms=x",
                               "plug-at-ms",
                               "unplug-at-ms=4294967296",
                               "unplug-at-ms=-5",
                               "memory",
                               "memory=",
                               "memory=/no/such/folder/unit.txt",
                               "memory=/"}) {
        std::ostringstream warnings;
        const auto request = ParseSimulatedUnit(std::string("104,") + option, warnings);
        ASSERT_TRUE(request.has_value()) << option;
        EXPECT_TRUE(request->faults == SimulatedFaults{}) << option;
        const std::string text = warnings.str();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << option << text;
        // The warning line quotes the rejected option text itself.
        EXPECT_NE(text.find(option), std::string::npos) << option << text;
    }
}

TEST(SimulatedUnitOptions, MemoryPathIsEverythingUpToTheNextComma) {
    test::TempFolder folder;
    // The file name holds '=' and a space. Only a comma ends the path, so silent after it is still
    // parsed.
    const std::string path = folder / "a=b c.txt";
    test::TempFolder::Write(path, test::MemoryFileText(2048, 1, 0, 77));
    std::ostringstream warnings;
    const auto request = ParseSimulatedUnit("104,memory=" + path + ",silent", warnings);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(warnings.str(), "");
    EXPECT_EQ(request->faults.memoryFile, path);
    ASSERT_TRUE(request->faults.memoryFileContents.has_value());
    EXPECT_EQ(request->faults.memoryFileContents->version, 77);
    // The memory file is loaded during parsing. Byte 300 is (300 * 1 + 0) % 256 = 44.
    EXPECT_EQ(request->faults.memoryFileContents->memory[300], 300 % 256);
    EXPECT_TRUE(request->faults.silent);
}

TEST(SimulatedUnitOptions, MalformedVersionMeansUsb) {
    // The version is empty, missing, not a number, above 255 (256), or followed by other
    // characters. Each of these gives no request and one warning line.
    for (const char* value : {"", ",units=2", "abc,silent", "256,bad-crc", "104x,silent"}) {
        std::ostringstream warnings;
        EXPECT_FALSE(ParseSimulatedUnit(value, warnings).has_value()) << value;
        const std::string text = warnings.str();
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << value;
    }
}

} // namespace
} // namespace tunbox

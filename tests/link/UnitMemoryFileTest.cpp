/*
 * Checks reading and writing of the unit memory text file, which has one value 0..255 per line for
 * each of the 2048 bytes, then an optional version line. WriteUnitMemoryFile must swap in a new
 * file rather than overwrite the old one, leave no temporary file, and fail into a missing folder.
 * ReadUnitMemoryFile returns the contents, a missing flag, and a one-line error naming the path
 * and the offending line or line count. Every test works in its own TempFolder.
 */
#include "link/UnitMemoryFile.h"
#include "LinkFixture.h"
#include "TempFolder.h"

#include <filesystem>

namespace tunbox {
namespace {

using test::MemoryFileText;
using test::TempFolder;

// Byte i is (i * step + offset) % 256, the same formula as MemoryFileText, so the written file can
// be compared as text. For step 7 and offset 3, byte 40 is 283 % 256 = 27.
std::array<std::uint8_t, UnitMemoryFileSize> Pattern(unsigned step, unsigned offset) {
    std::array<std::uint8_t, UnitMemoryFileSize> memory{};
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<std::uint8_t>((i * step + offset) % 256);
    return memory;
}

TEST(UnitMemoryFile, WritesOneValuePerLineThenTheVersionAndReadsItBack) {
    TempFolder folder;
    const std::string path = folder / "unit.txt";
    const auto memory = Pattern(7, 3);
    ASSERT_TRUE(WriteUnitMemoryFile(path, memory, 105));

    EXPECT_EQ(TempFolder::Read(path), MemoryFileText(2048, 7, 3, 105));
    const UnitMemoryFileRead read = ReadUnitMemoryFile(path);
    ASSERT_TRUE(read.contents.has_value()) << read.error;
    EXPECT_EQ(read.contents->memory, memory);
    EXPECT_EQ(read.contents->version, 105);
    EXPECT_EQ(read.error, "");
    // Only the target name remains, so any temporary file used for the write is gone.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"unit.txt"}) << "no temporary file left";
}

TEST(UnitMemoryFile, ReplacesTheFileInsteadOfWritingIntoIt) {
    TempFolder folder;
    const std::string path = folder / "unit.txt";
    // Trailing blank lines make the old text differ from anything the writer would produce.
    const std::string before = MemoryFileText(2048, 1, 0, 104) + "\n\n\n";
    TempFolder::Write(path, before);
    // A second name for the old file: it keeps the old text only when the
    // new text went to a new file that then took the name.
    std::filesystem::create_hard_link(path, folder / "old.txt");

    ASSERT_TRUE(WriteUnitMemoryFile(path, Pattern(0, 9), 7));
    EXPECT_EQ(TempFolder::Read(path), MemoryFileText(2048, 0, 9, 7));
    EXPECT_EQ(TempFolder::Read(folder / "old.txt"), before);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"old.txt", "unit.txt"}));
}

TEST(UnitMemoryFile, WriteIntoAMissingFolderFails) {
    TempFolder folder;
    // The failed write creates neither the folder nor any file.
    EXPECT_FALSE(WriteUnitMemoryFile(folder / "gone/unit.txt", Pattern(1, 0), 1));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
}

TEST(UnitMemoryFile, ReadTakesCrLfSpacesAndEmptyLinesAtTheEnd) {
    TempFolder folder;
    std::string text;
    for (std::size_t i = 0; i < 2048; ++i)
        text += " " + std::to_string(i % 200) + "\t\r\n";
    TempFolder::Write(folder / "crlf.txt", text + "\r\n\n");
    const UnitMemoryFileRead read = ReadUnitMemoryFile(folder / "crlf.txt");
    ASSERT_TRUE(read.contents.has_value()) << read.error;
    // Byte 1999 is 1999 % 200 = 199.
    EXPECT_EQ(read.contents->memory[1999], 199);
    // Exactly 2048 value lines, so there is no version.
    EXPECT_EQ(read.contents->version, std::nullopt) << "no version line";
}

TEST(UnitMemoryFile, MissingFileIsToldApartFromAMalformedOne) {
    TempFolder folder;
    const UnitMemoryFileRead read = ReadUnitMemoryFile(folder / "none.txt");
    // missing is set only for an absent file. Malformed files and folders leave it false.
    EXPECT_TRUE(read.missing);
    EXPECT_FALSE(read.contents.has_value());
    EXPECT_NE(read.error, "");
}

struct MalformedFile {
    const char* what;
    std::string text;
    const char* errorPart;
    friend void PrintTo(const MalformedFile& c, std::ostream* out) { *out << c.what; }
};

class MalformedUnitMemoryFiles : public ::testing::TestWithParam<MalformedFile> {};

TEST_P(MalformedUnitMemoryFiles, GiveNoContentsAndOneLine) {
    const MalformedFile& c = GetParam();
    TempFolder folder;
    const std::string path = folder / "unit.txt";
    TempFolder::Write(path, c.text);
    const UnitMemoryFileRead read = ReadUnitMemoryFile(path);
    EXPECT_FALSE(read.contents.has_value());
    EXPECT_FALSE(read.missing);
    EXPECT_NE(read.error.find(path), std::string::npos) << read.error;
    EXPECT_NE(read.error.find(c.errorPart), std::string::npos) << read.error;
    // The error stays on a single line.
    EXPECT_EQ(read.error.find('\n'), std::string::npos);
}

// Builds 2049 lines of "1", which are 2048 values and the version, with the 1-based line `line`
// replaced.
std::string WithLine(std::size_t line, const std::string& value) {
    std::string text;
    for (std::size_t i = 1; i <= 2049; ++i)
        text += (i == line ? value : "1") + "\n";
    return text;
}

// An empty line inside the values is an error, unlike the empty lines accepted at the end. One
// line beyond the version gives 2050 lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedUnitMemoryFiles,
    ::testing::Values(MalformedFile{"empty", "", "has 0 lines"},
                      MalformedFile{"one line short", MemoryFileText(2047, 1, 0, {}), "2047 lines"},
                      MalformedFile{"line after the version", MemoryFileText(2048, 1, 0, 4) + "4\n",
                                    "2050 lines"},
                      MalformedFile{"word", WithLine(5, "five"), "line 5: \"five\""},
                      MalformedFile{"value above 255", WithLine(2048, "256"), "line 2048"},
                      MalformedFile{"version above 255", WithLine(2049, "300"), "line 2049"},
                      MalformedFile{"negative", WithLine(1, "-1"), "line 1"},
                      MalformedFile{"two numbers on a line", WithLine(9, "1 2"), "line 9"},
                      MalformedFile{"empty line inside", WithLine(100, ""), "line 100"}),
    test::NameFromWhat());

TEST(UnitMemoryFile, FolderIsNoFile) {
    TempFolder folder;
    const UnitMemoryFileRead read = ReadUnitMemoryFile(folder.Path().string());
    EXPECT_FALSE(read.contents.has_value());
    EXPECT_FALSE(read.missing);
    EXPECT_NE(read.error, "");
}

} // namespace
} // namespace tunbox

/*
 * Checks the firmware file reader against synthetic images written to a temporary folder.
 * FirmwareSizeFits accepts ten bytes plus whole 64-byte packets, up to a cap.
 * FormatFirmwareVersion turns a version number into text by operating mode. ReadFirmwareFile
 * combines the header, type and size checks into a result, file details and the image bytes. Each
 * file case is written with Put and read back, and the assertions pin which details each outcome
 * keeps.
 */
#include "files/FirmwareFile.h"

#include "files/FilesTestSupport.h"

#include <QFileInfo>

namespace tunbox {
namespace {

// A synthetic firmware file: the given opening bytes, then a counting pattern up
// to size bytes.
QByteArray Image(const QByteArray& start, qsizetype size) {
    // Sized up front, then the loop sets every byte: from start while it lasts, otherwise k * 7
    // cut to a char, so byte 5 is 35 and byte 40 is 280 - 256 = 24.
    QByteArray bytes(size, '\0');
    for (qsizetype k = 0; k < size; ++k)
        bytes[k] = k < start.size() ? start[k] : static_cast<char>(k * 7);
    return bytes;
}

// Opening four bytes of a file ReadFirmwareFile accepts in Rpu mode; the cases below alter byte 0
// or 1 for a bad header and byte 2 for a wrong type.
const QByteArray Good("\x55\x55\x12\x69", 4);

TEST(FirmwareSizeFits, TenPlusWholePackets) {
    // Each accepted size is 10 + 64k: 74 = 10 + 64, 65546 = 10 + 64 * 1024, and 16777162 = 10 + 64
    // * 262143 is the largest, since the next step, 16777226, is refused.
    for (qint64 size : {10, 74, 138, 65546, 262154, 16777162})
        EXPECT_TRUE(FirmwareSizeFits(size)) << size;
    // Refused are sizes below ten, sizes between packet steps such as 72 and 75, 16777226 = 10 +
    // 64 * 262144, which keeps the packet rule but is past the cap, and -54 = 10 - 64.
    for (qint64 size : {0, 3, 9, 11, 72, 73, 75, 16777226, -54})
        EXPECT_FALSE(FirmwareSizeFits(size)) << size;
}

TEST(FormatFirmwareVersion, ByFamily) {
    struct Case {
        unsigned v;
        OperatingMode mode;
        const char* text;
    };
    // The expected texts show Rpu splits the number into tens and last digit (105 gives 10_5, 7
    // gives 0_7). Mro joins the first and last digit (123 gives 1_3, 21 gives 2_1), and None gives
    // empty text.
    const Case cases[] = {
        {105, OperatingMode::Rpu, "10_5"}, {7, OperatingMode::Rpu, "0_7"},
        {255, OperatingMode::Rpu, "25_5"}, {99, OperatingMode::Mro, "9_9"},
        {100, OperatingMode::Mro, "1_0"},  {123, OperatingMode::Mro, "1_3"},
        {21, OperatingMode::Mro, "2_1"},   {105, OperatingMode::None, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFirmwareVersion(c.v, c.mode), c.text) << c.v;
}

// Supplies Put, Path and dir_ from test::TempFolderTest to every file test below.
class FirmwareFileTest : public test::TempFolderTest {};

// Header, type and size checks in their order, and what each outcome shows.
TEST_F(FirmwareFileTest, HeaderTypeAndSizeChecks) {
    struct Case {
        const char* what;
        QByteArray bytes;
        FirmwareReadResult result;
        bool details; // name, size and date known
    };
    // When both the type and the size are wrong, the size failure wins: BadFormat and no details.
    // A wrong type alone still fills in the name, size and date.
    const Case cases[] = {
        {"good, 74 bytes", Image(Good, 74), FirmwareReadResult::Ok, true},
        {"good, 10 bytes", Image(Good, 10), FirmwareReadResult::Ok, true},
        {"55 54", Image("\x55\x54\x12\x69", 74), FirmwareReadResult::BadFormat, false},
        {"54 55", Image("\x54\x55\x12\x69", 74), FirmwareReadResult::BadFormat, false},
        {"55 55 13", Image("\x55\x55\x13\x69", 74), FirmwareReadResult::WrongType, true},
        {"72 bytes", Image(Good, 72), FirmwareReadResult::BadFormat, false},
        {"75 bytes", Image(Good, 75), FirmwareReadResult::BadFormat, false},
        {"9 bytes", Image(Good, 9), FirmwareReadResult::BadFormat, false},
        {"3 bytes", QByteArray("\x55\x55\x12"), FirmwareReadResult::BadFormat, false},
        {"empty", QByteArray(), FirmwareReadResult::BadFormat, false},
        {"wrong type and size", Image("\x55\x55\x13\x69", 75), FirmwareReadResult::BadFormat,
         false},
    };
    for (const Case& c : cases) {
        const QString path = Put("klt-rpu_10_5.bin", c.bytes);
        // Read in Rpu mode, so the good cases expect the Rpu text 10_5 and the type text id 10019.
        const FirmwareRead read = ReadFirmwareFile(path, OperatingMode::Rpu);
        EXPECT_EQ(read.result, c.result) << c.what;
        EXPECT_EQ(read.details.fileName, c.details ? "klt-rpu_10_5.bin" : "") << c.what;
        EXPECT_EQ(read.details.FirmwareSize, c.details ? std::uint32_t(c.bytes.size()) : 0u)
            << c.what;
        EXPECT_EQ(read.details.modified.isValid(), c.details) << c.what;
        const bool ok = c.result == FirmwareReadResult::Ok;
        // Version text, type id and image bytes come only with Ok; WrongType keeps the name, size
        // and date but none of these.
        EXPECT_EQ(read.details.versionText, ok ? "10_5" : "") << c.what;
        EXPECT_EQ(read.details.typeTextId, ok ? 10019 : 0) << c.what;
        EXPECT_EQ(read.image.size(), ok ? std::size_t(c.bytes.size()) : 0u) << c.what;
    }
}

TEST_F(FirmwareFileTest, ImageHoldsEveryByteInOrderAndTheDetails) {
    // Three whole packets after the ten opening bytes: 202 bytes.
    const QByteArray bytes = Image(Good, 10 + 64 * 3);
    const QString path = Put("klt-mro-1_9.hex", bytes);
    // The name says 1_9 but the expected version is 1_5, so the version comes from the file's
    // content, not its name.
    const FirmwareRead read = ReadFirmwareFile(path, OperatingMode::Mro);
    ASSERT_EQ(read.result, FirmwareReadResult::Ok);
    ASSERT_EQ(read.image.size(), std::size_t(bytes.size()));
    // ASSERT stops at the first differing byte, whose index is shown through << k.
    for (qsizetype k = 0; k < bytes.size(); ++k)
        ASSERT_EQ(read.image[k], static_cast<unsigned char>(bytes[k])) << k;
    EXPECT_EQ(read.details.typeTextId, 10020);
    EXPECT_EQ(read.details.versionText, "1_5"); // relay-module text of 105
    EXPECT_EQ(read.details.modified, QFileInfo(path).lastModified());
}

TEST_F(FirmwareFileTest, FileAboveSixteenMebibytesIsRefusedUnread) {
    // Sparse: 16 MiB + 64 bytes of holes would fit the packet rule.
    QFile file(Path("big.bin"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Good);
    // 16777290 = 10 + 64 * 262145 keeps the packet rule, so only the size cap can refuse it. The
    // empty name and image show the refusal comes before any details are filled in.
    ASSERT_TRUE(file.resize(16 * 1024 * 1024 + 74));
    file.close();
    const FirmwareRead read = ReadFirmwareFile(file.fileName(), OperatingMode::Rpu);
    EXPECT_EQ(read.result, FirmwareReadResult::BadFormat);
    EXPECT_TRUE(read.details.fileName.isEmpty());
    EXPECT_TRUE(read.image.empty());
}

TEST_F(FirmwareFileTest, LargestFileThatFitsIsRead) {
    QFile file(Path("max.bin"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Good);
    // 16777162, the largest size FirmwareSizeFits accepts; resize pads the file out past the four
    // written bytes.
    ASSERT_TRUE(file.resize(16 * 1024 * 1024 - 54));
    file.close();
    const FirmwareRead read = ReadFirmwareFile(file.fileName(), OperatingMode::Rpu);
    ASSERT_EQ(read.result, FirmwareReadResult::Ok);
    EXPECT_EQ(read.details.FirmwareSize, 16u * 1024 * 1024 - 54);
    EXPECT_EQ(read.image.size(), std::size_t{16 * 1024 * 1024 - 54});
}

TEST_F(FirmwareFileTest, UnreadableFileGivesTheSystemsReason) {
    // A folder with a firmware-like name fails to open as a file, just like a missing path.
    QDir(dir_.path()).mkdir("klt-rpu_11_0.bin");
    for (const QString& path : {Path("gone.bin"), Path("klt-rpu_11_0.bin")}) {
        const FirmwareRead read = ReadFirmwareFile(path, OperatingMode::Rpu);
        EXPECT_EQ(read.result, FirmwareReadResult::Unreadable) << path.toStdString();
        EXPECT_EQ(read.file.status, FileStatus::OpenFailed) << path.toStdString();
        // The reason text comes from the failed open, so only its presence is checked.
        EXPECT_FALSE(read.file.reason.isEmpty()) << path.toStdString();
        EXPECT_TRUE(read.image.empty());
    }
}

TEST_F(FirmwareFileTest, FileWithoutReadPermissionIsUnreadable) {
    const QString path = Put("locked.bin", Image(Good, 74));
    // Only the owner's write bit stays, so opening the file for reading has to fail.
    QFile::setPermissions(path, QFile::WriteOwner);
    test::ScopedUnprivileged unprivileged;
    // A super-user can read files regardless of their permission bits, so the test skips when that
    // privilege cannot be dropped.
    if (!unprivileged.Active())
        GTEST_SKIP() << "cannot leave the super-user";
    const FirmwareRead read = ReadFirmwareFile(path, OperatingMode::Rpu);
    EXPECT_EQ(read.result, FirmwareReadResult::Unreadable);
    EXPECT_FALSE(read.file.reason.isEmpty());
}

} // namespace
} // namespace tunbox

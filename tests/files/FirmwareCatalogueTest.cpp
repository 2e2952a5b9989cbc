/*
 * Checks how firmware files are found and ranked: the version read from the digits of a name, the
 * name part and family each mode uses, a scan that lists matching entries and decides whether to
 * offer the last one as an update, the lookup of the firmware folder without regard to case, and a
 * family listing with versions, sizes and the newest entry marked. Cases build their files in
 * temporary folders, either empty or filled with fixed bytes.
 */
#include "files/FirmwareCatalogue.h"

#include "files/FilesTestSupport.h"

namespace tunbox {
namespace {

// Every digit in the name is joined and read as decimal, so "klt-rpu_10_5.bin" gives 105 and
// "klt-rpu_0_07" gives 7. A value above 2147483647, or a name with no digits at all, gives no
// version.
TEST(NameVersion, AllDigitsOfTheNameJoined) {
    struct Case {
        const char* name;
        std::optional<qint32> version;
    };
    const Case cases[] = {
        {"klt-rpu_10_5.bin", 105},
        {"klt-mro-2_1.hex", 21},
        {"old_klt-rpu-9_9_9.bin", 999},
        {"KLT-RPU_10_6.BIN", 106},
        {"klt-rpu_0_07", 7},
        {"klt-rpu_2147483647", 2147483647},
        {"klt-rpu_2147483648", std::nullopt},
        {"klt-rpu.bin", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameVersion(c.name), c.version) << c.name;
}

// Rpu and Rtr share family 0 and the "klt-rpu" part, so both receiver modes see the same files.
// None gets family -1 and an empty part, which matches nothing.
TEST(FirmwareNamePart, ReceiverModesShareOneCatalogue) {
    EXPECT_EQ(FirmwareFamilyOf(OperatingMode::Rpu), 0);
    EXPECT_EQ(FirmwareFamilyOf(OperatingMode::Rtr), 0);
    EXPECT_EQ(FirmwareFamilyOf(OperatingMode::Mro), 1);
    EXPECT_EQ(FirmwareFamilyOf(OperatingMode::None), -1);
    EXPECT_EQ(FirmwareNamePart(OperatingMode::Rpu), "klt-rpu");
    EXPECT_EQ(FirmwareNamePart(OperatingMode::Rtr), "klt-rpu");
    EXPECT_EQ(FirmwareNamePart(OperatingMode::Mro), "klt-mro");
    EXPECT_EQ(FirmwareNamePart(OperatingMode::None), "");
}

class FirmwareCatalogueTest : public test::TempFolderTest {
  protected:
    // Every name gets a file with the same four bytes.
    void Lay(const QStringList& names) {
        for (const QString& name : names)
            Put(name, "\x55\x55\x12\x69");
    }
};

// Listed entries contain the mode's part anywhere in the name, in any case; folders and hidden
// names count. They sort by version, with digitless names first, versions beyond 32 bits last, and
// ties ordered by name without regard to case. An update is offered only if device mode matches
// the family and the candidate's version exceeds the unit's (104 against 104 gives NoUpdate). If
// the candidate's version cannot be read, the result is VersionUnreadable.
TEST_F(FirmwareCatalogueTest, ListingCandidateAndOffer) {
    struct Case {
        const char* what;
        QStringList files;
        QStringList folders;
        OperatingMode mode;
        int deviceMode;
        int deviceVersion;
        QStringList entries;
        FirmwareScanResult result;
    };
    const Case cases[] = {
        {"both cases listed, the newer last",
         {"klt-rpu_10_4.bin", "KLT-RPU_10_6.BIN", "klt-mro_2_1.bin", "notes.txt"},
         {},
         OperatingMode::Rpu,
         0,
         104,
         {"klt-rpu_10_4.bin", "KLT-RPU_10_6.BIN"},
         FirmwareScanResult::UpdateOffered},
        {"the part anywhere in the name",
         {"old_klt-rpu-9_9_9.bin", "klt-rpu_10_5.bin"},
         {},
         OperatingMode::Rpu,
         0,
         200,
         {"klt-rpu_10_5.bin", "old_klt-rpu-9_9_9.bin"},
         FirmwareScanResult::UpdateOffered},
        {"files listed, the unit of the other kind",
         {"klt-rpu_10_6.bin"},
         {},
         OperatingMode::Rpu,
         1,
         20,
         {"klt-rpu_10_6.bin"},
         FirmwareScanResult::NoUpdate},
        {"the unit's own version",
         {"klt-rpu_10_4.bin"},
         {},
         OperatingMode::Rpu,
         0,
         104,
         {"klt-rpu_10_4.bin"},
         FirmwareScanResult::NoUpdate},
        {"a folder named like a firmware file",
         {"klt-rpu_10_4.bin"},
         {"klt-rpu_11_0.bin"},
         OperatingMode::Rpu,
         0,
         104,
         {"klt-rpu_10_4.bin", "klt-rpu_11_0.bin"},
         FirmwareScanResult::UpdateOffered},
        {"relay-module catalogue",
         {"klt-rpu_10_6.bin", "klt-mro-2_1.hex", "KLT-MRO-1_9.hex"},
         {},
         OperatingMode::Mro,
         1,
         20,
         {"KLT-MRO-1_9.hex", "klt-mro-2_1.hex"},
         FirmwareScanResult::UpdateOffered},
        {"no mode chosen matches nothing",
         {"klt-rpu_10_6.bin"},
         {},
         OperatingMode::None,
         -1,
         0,
         {},
         FirmwareScanResult::NoUpdate},
        {"a candidate without digits",
         {"klt-rpu.bin", "KLT-RPU-new.bin"},
         {},
         OperatingMode::Rpu,
         0,
         104,
         {"KLT-RPU-new.bin", "klt-rpu.bin"},
         FirmwareScanResult::VersionUnreadable},
        {"names without digits list first",
         {"klt-rpu.bin", "klt-rpu_0_1.bin"},
         {},
         OperatingMode::Rpu,
         0,
         0,
         {"klt-rpu.bin", "klt-rpu_0_1.bin"},
         FirmwareScanResult::UpdateOffered},
        {"a version beyond 32 bits lists last",
         {"klt-rpu_99999999999.bin", "klt-rpu_10_6.bin"},
         {},
         OperatingMode::Rpu,
         0,
         104,
         {"klt-rpu_10_6.bin", "klt-rpu_99999999999.bin"},
         FirmwareScanResult::VersionUnreadable},
        {"by version, not by text",
         {"klt-rpu_10_10.bin", "klt-rpu_10_9.bin", "klt-rpu_010_8.bin"},
         {},
         OperatingMode::Rpu,
         0,
         255,
         {"klt-rpu_010_8.bin", "klt-rpu_10_9.bin", "klt-rpu_10_10.bin"},
         FirmwareScanResult::UpdateOffered},
        {"equal versions by name ignoring case",
         {"b-klt-rpu_105", "A-klt-rpu_10_5", "c-klt-rpu_1_05"},
         {},
         OperatingMode::Rpu,
         0,
         104,
         {"A-klt-rpu_10_5", "b-klt-rpu_105", "c-klt-rpu_1_05"},
         FirmwareScanResult::UpdateOffered},
        {"hidden entries count too",
         {".klt-rpu_10_5.bin"},
         {},
         OperatingMode::Rpu,
         0,
         104,
         {".klt-rpu_10_5.bin"},
         FirmwareScanResult::UpdateOffered},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh folder, so no case sees another case's files.
        QTemporaryDir folder;
        for (const QString& name : c.files) {
            QFile file(QDir(folder.path()).filePath(name));
            // The files stay empty, since listing and ranking here go by names alone.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        for (const QString& name : c.folders)
            QDir(folder.path()).mkdir(name);
        const FirmwareScan scan =
            ScanFirmwareFolder(folder.path(), c.mode, c.deviceMode, c.deviceVersion);
        EXPECT_EQ(scan.entries, c.entries) << c.what;
        EXPECT_EQ(scan.result, c.result) << c.what;
        // The candidate is the last listed entry, or empty when nothing matched.
        EXPECT_EQ(scan.candidate, c.entries.isEmpty() ? QString() : c.entries.last()) << c.what;
    }
}

// The candidate's digits 10 and 6 give version 106; since that equals the unit's version, no
// update is offered.
TEST_F(FirmwareCatalogueTest, CandidateVersionIsReported) {
    Lay({"klt-rpu_10_4.bin", "KLT-RPU_10_6.BIN"});
    const FirmwareScan scan = ScanFirmwareFolder(dir_.path(), OperatingMode::Rpu, 0, 106);
    EXPECT_EQ(scan.candidateVersion, 106);
    EXPECT_EQ(scan.result, FirmwareScanResult::NoUpdate);
}

// A folder that does not exist gives an empty list and NoUpdate, not an error.
TEST_F(FirmwareCatalogueTest, MissingFolderListsNothing) {
    const FirmwareScan scan = ScanFirmwareFolder(Path("base"), OperatingMode::Rpu, 0, 0);
    EXPECT_TRUE(scan.entries.isEmpty());
    EXPECT_EQ(scan.result, FirmwareScanResult::NoUpdate);
}

// With no folder present the result is still "base" under the given directory. An existing folder
// that matches without regard to case is returned in its own spelling, a file of that name is
// passed over, and once "base" itself exists it is preferred.
TEST_F(FirmwareCatalogueTest, FirmwareFolderIsFoundIgnoringCase) {
    EXPECT_EQ(FirmwareFolder(dir_.path()), Path("base"));
    QDir(dir_.path()).mkdir("BASE");
    EXPECT_EQ(FirmwareFolder(dir_.path()), Path("BASE"));
    Put("Base", "a file, not a folder");
    EXPECT_EQ(FirmwareFolder(dir_.path()), Path("BASE"));
    QDir(dir_.path()).mkdir("base");
    EXPECT_EQ(FirmwareFolder(dir_.path()), Path("base"));
}

// Uses the same name-part match as the scan and sorts by version, digitless names first. The
// version text for "klt-rpu_10_6.bin" is "10_6", size is the file's byte count, only the highest
// version is marked newest, and family reports the mode that was asked for.
TEST_F(FirmwareCatalogueTest, FamilyListGivesVersionsSizesAndTheNewest) {
    Put(QStringLiteral("klt-rpu_10_6.bin"), QByteArray(74, '\x55'));
    Put(QStringLiteral("klt-rpu_10_4.bin"), QByteArray(10, '\x55'));
    Put(QStringLiteral("klt-rpu.bin"), QByteArray(3, '\x55'));
    Put(QStringLiteral("klt-mro_1_2.bin"), QByteArray(138, '\x55'));

    const std::vector<FirmwareListEntry> receiver =
        ListFirmwareFiles(Path(QString()), OperatingMode::Rpu);
    ASSERT_EQ(receiver.size(), 3u);
    EXPECT_EQ(receiver[0].fileName, QStringLiteral("klt-rpu.bin"));
    // A name without digits has an empty version text.
    EXPECT_EQ(receiver[0].version, QString());
    EXPECT_EQ(receiver[1].fileName, QStringLiteral("klt-rpu_10_4.bin"));
    EXPECT_EQ(receiver[1].size, 10);
    EXPECT_FALSE(receiver[1].newest);
    EXPECT_EQ(receiver[2].fileName, QStringLiteral("klt-rpu_10_6.bin"));
    EXPECT_EQ(receiver[2].version, QStringLiteral("10_6"));
    EXPECT_EQ(receiver[2].size, 74);
    EXPECT_EQ(receiver[2].family, OperatingMode::Rpu);
    EXPECT_TRUE(receiver[2].newest);

    const std::vector<FirmwareListEntry> relay =
        ListFirmwareFiles(Path(QString()), OperatingMode::Mro);
    ASSERT_EQ(relay.size(), 1u);
    EXPECT_EQ(relay[0].version, QStringLiteral("1_2"));
    EXPECT_TRUE(relay[0].newest);
    // A missing folder lists nothing.
    EXPECT_TRUE(ListFirmwareFiles(Path(QStringLiteral("missing")), OperatingMode::Rpu).empty());
}

} // namespace
} // namespace tunbox

/*
 * Checks how backup files in a folder are recognised: the date read from a name, the listing of a
 * folder's backup files with the parts each name tells, and the listing of safety copies kept in
 * an "auto" subfolder. Each test first lays files into its temporary folder through the shared Put
 * and Path helpers, then calls the listing function on that folder.
 */
#include "files/BackupCatalogue.h"

#include "files/FilesTestSupport.h"

namespace tunbox {
namespace {

// The date is six DDMMYY digits that follow a "_" and precede the object part, so "081226" reads
// as 8 December 2026 and "010100" as 1 January 2000. An impossible day, five digits, a letter
// among the digits, no leading "_" or no object part each give an invalid QDate.
TEST(BackupNameDate, TheDigitsBeforeTheObjectNumber) {
    struct Case {
        const char* name;
        QDate date;
    };
    const Case cases[] = {
        {"klt_rtr_17_081226_object_0042_conf_5.rrg", QDate(2026, 12, 8)},
        {"KLT_RPU_2_310127_OBJECT_9_CONF_1.RRG", QDate(2027, 1, 31)},
        {"klt_rpu_3_010100_object_x_conf_1.rrg", QDate(2000, 1, 1)},
        {"klt_rpu_3_320126_object_x_conf_1.rrg", QDate()}, // no 32nd
        {"klt_rpu_3_08122_object_x_conf_1.rrg", QDate()},  // five digits
        {"klt_rpu_3_08a226_object_x_conf_1.rrg", QDate()},
        {"081226_object_x.rrg", QDate()}, // no "_" before the digits
        {"klt_rpu_3_081226_conf_1.rrg", QDate()},
        {"_conf_42.rrg", QDate()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackupNameDate(QString::fromLatin1(c.name)), c.date) << c.name;
}

class BackupCatalogueTest : public test::TempFolderTest {};

// Only .rrg files are listed, whatever the case of the suffix; a subfolder named like one and the
// .cfg file are left out. The expected order fits comparing names without regard to case: "_"
// sorts before "k", and "KLT_RPU" sorts before "klt_rtr".
TEST_F(BackupCatalogueTest, ListsBackupFilesInNameOrderWithWhatTheirNamesTell) {
    Put("klt_rtr_150_081226_object_A-7_conf_5.rrg", "5\r\n");
    Put("KLT_RPU_2_310127_OBJECT_9_CONF_1.RRG", "1\r\n");
    Put("_conf_42.rrg", "42\r\n");
    Put("settings.cfg", "0\r\n");
    QDir(Path(QString())).mkdir(QStringLiteral("folder.rrg"));

    const std::vector<BackupListEntry> entries = ListBackupFiles(Path(QString()));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].fileName, QStringLiteral("_conf_42.rrg"));
    // A name without a mode prefix is not named, yet its conf code is still read.
    EXPECT_FALSE(entries[0].named);
    EXPECT_EQ(entries[0].parts.confCode, QStringLiteral("42"));

    EXPECT_EQ(entries[1].fileName, QStringLiteral("KLT_RPU_2_310127_OBJECT_9_CONF_1.RRG"));
    EXPECT_TRUE(entries[1].named);
    EXPECT_EQ(entries[1].parts.mode, OperatingMode::Rpu);
    EXPECT_EQ(entries[1].date, QDate(2027, 1, 31));

    const BackupListEntry& rtr = entries[2];
    EXPECT_TRUE(rtr.named);
    EXPECT_EQ(rtr.parts, (BackupNameParts{OperatingMode::Rtr, QStringLiteral("150"),
                                          QStringLiteral("A-7"), QStringLiteral("5")}));
    EXPECT_EQ(rtr.date, QDate(2026, 12, 8));

    // A missing folder gives an empty list, not an error.
    EXPECT_TRUE(ListBackupFiles(Path(QStringLiteral("missing"))).empty());
}

// Only the "auto" subfolder is searched, so the backup in the parent folder never appears. The
// suffix is matched without regard to case, so "renamed by hand.RRG" is listed and the .cfg copy
// is not.
TEST_F(BackupCatalogueTest, SafetyCopiesAreListedFromTheirOwnFolderOnly) {
    Put("klt_rtr_150_081226_object_A-7_conf_5.rrg", "5\r\n");
    EXPECT_TRUE(ListSafetyCopies(Path(QString()), QStringLiteral("rrg")).empty()) << "no folder";
    QDir(Path(QString())).mkdir(QStringLiteral("auto"));
    Put("auto/auto_10_4_20261212-231502-2.rrg", "1\r\n");
    Put("auto/auto_10_4_20261212-231502.rrg", "1\r\n");
    Put("auto/auto_10_4_20261212-231502.cfg", "1\r\n");
    Put("auto/renamed by hand.RRG", "1\r\n");

    const std::vector<SafetyCopyEntry> copies =
        ListSafetyCopies(Path(QString()), QStringLiteral("rrg"));
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0].fileName, QStringLiteral("auto_10_4_20261212-231502-2.rrg"));
    EXPECT_EQ(copies[0].version, QStringLiteral("10_4"));
    // The version is the text between "auto_" and the stamp, and the time comes from the
    // yyyyMMdd-hhmmss stamp; the trailing "-2" does not stop it from parsing.
    EXPECT_EQ(copies[0].made, QDateTime(QDate(2026, 12, 12), QTime(23, 15, 2)));
    EXPECT_EQ(copies[1].fileName, QStringLiteral("auto_10_4_20261212-231502.rrg"));
    EXPECT_EQ(copies[2].fileName, QStringLiteral("renamed by hand.RRG"));
    // A name outside the auto_ pattern is still listed, with an empty version and an invalid time.
    EXPECT_TRUE(copies[2].version.isEmpty());
    EXPECT_FALSE(copies[2].made.isValid());
}

} // namespace
} // namespace tunbox

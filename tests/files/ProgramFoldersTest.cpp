/*
 * Checks the program folder helpers. DateTag formats the date part of backup names.
 * CreateProgramFolders makes the reg, base and conf folders under a program folder: it keeps what
 * already exists, accepts a firmware folder in any letter case and quietly skips folders it cannot
 * make. Each test builds its program folder in a fresh QTemporaryDir.
 */
#include "files/ProgramFolders.h"

#include "files/BackupFileName.h"
#include "files/FirmwareCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tunbox {
namespace {

// The date in backup names is ddMMyy of the day the window starts, whatever
// the user's short date format (some hold "/", which no file name can).
TEST(DateTag, IsTheStartDayAsDdMMyyInEveryLocale) {
    // Saved so the default locale can be restored for later tests in the same process.
    const QLocale before;
    for (const char* locale : {"ru_RU", "en_US", "de_DE", "ja_JP"}) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        EXPECT_EQ(DateTag(QDate(2027, 1, 31)), "_310127_");
    }
    QLocale::setDefault(before);
}

TEST(ProgramFolders, MissingFoldersAreCreatedAndExistingOnesKept) {
    QTemporaryDir program;
    const QDir base(program.path());
    ASSERT_TRUE(base.mkdir("conf"));
    QFile kept(base.filePath("conf/mine.cfg"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("1\r\n");
    kept.close();

    CreateProgramFolders(program.path());

    for (const char* folder : {"reg", "base", "conf"}) {
        const QFileInfo info(base.filePath(folder));
        EXPECT_TRUE(info.isDir()) << folder;
        EXPECT_TRUE(info.isWritable()) << folder;
    }
    // Three bytes of 1\r\n show that the existing file was left as written.
    EXPECT_EQ(QFileInfo(base.filePath("conf/mine.cfg")).size(), 3);
}

TEST(ProgramFolders, AFirmwareFolderInAnotherCaseIsTheFirmwareFolder) {
    QTemporaryDir program;
    const QDir base(program.path());
    ASSERT_TRUE(base.mkdir("BASE"));

    CreateProgramFolders(program.path());

    // On a case-sensitive file system a lower-case base would be a separate folder; its absence
    // shows BASE was taken as the firmware folder.
    EXPECT_FALSE(QFileInfo::exists(base.filePath("base")));
    EXPECT_EQ(FirmwareFolder(program.path()), base.filePath("BASE"));
}

TEST(ProgramFolders, AFolderThatCannotBeMadeIsSkippedQuietly) {
    QTemporaryDir program;
    const QDir base(program.path());
    // A file already holds the name "reg".
    QFile blocker(base.filePath("reg"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    CreateProgramFolders(program.path());
    // A program folder whose parent is missing: no folder anywhere in that chain is created.
    CreateProgramFolders(base.filePath("no/such/folder"));

    // The blocking file stays a file, and the other folders are still made after reg fails.
    EXPECT_TRUE(QFileInfo(base.filePath("reg")).isFile());
    EXPECT_TRUE(QFileInfo(base.filePath("base")).isDir());
    EXPECT_TRUE(QFileInfo(base.filePath("conf")).isDir());
    EXPECT_FALSE(QFileInfo::exists(base.filePath("no")));
}

} // namespace
} // namespace tunbox

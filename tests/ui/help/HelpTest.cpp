// "Help  " and the maker's links of the welcome area, through the dialogs seam.
#include "app/LanguageState.h"
#include "app/MessageTable.h"
#include "support/ProgramInFolder.h"
#include "support/SimulatedWindow.h"
#include "ui/commands/CommandColumn.h"
#include "ui/welcome/MakerContacts.h"
#include "ui/welcome/WelcomeArea.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace tunbox {
namespace {

// One window is shared by every case of a test. Members initialise in declaration order, so
// program can use w.programDir.
class HelpWorkflowTest : public ::testing::Test {
  protected:
    // Joins the program folder, "help/" and name. An empty name gives the folder itself with a
    // trailing slash, which the test uses to delete it and to create it.
    QString HelpPath(const QString& name) const {
        return QDir(w.programDir.path()).filePath(QStringLiteral("help/")) + name;
    }

    SimulatedWindow w;
    ProgramInFolder program{w.programDir.path()};
};

TEST_F(HelpWorkflowTest, HelpOpensTheDocumentOfTheStoredLanguage) {
    // One scenario: what start-up stored as the language, the settings file bytes, whether the
    // help files exist, what the desktop answers to an open request, which file must be opened and
    // which error box text must appear.
    struct Case {
        const char* name;
        const char* stored; // the language start-up recorded
        QByteArray settings;
        bool present;       // the help folder and its documents are there
        bool opens;         // what the desktop answers
        const char* opened; // file name in the help folder
        const char* box;    // nullptr: no box
    };
    // Settings that name one document per language, used by most cases.
    const QByteArray both = "[Help]\nRU=guide-ru.html\nEN=guide-en.html\n";
    const Case cases[] = {
        {"Russian", "RU", both, true, true, "guide-ru.html", nullptr},
        {"English", "EN", both, true, true, "guide-en.html", nullptr},
        {"nothing stored is Russian", "", both, true, true, "guide-ru.html", nullptr},
        {"the desktop cannot open it", "RU", both, true, false, "guide-ru.html",
         "Ошибка открытия файла помощи guide-ru.html"},
        {"the document is missing", "RU", both, false, true, "guide-ru.html",
         "Ошибка открытия файла помощи guide-ru.html"},
        {"no key: the help folder", "EN", "[Help]\nRU=guide-ru.html\n", true, true, "", nullptr},
        {"no key and no folder", "EN", "[Help]\nRU=guide-ru.html\n", false, true, "",
         "Ошибка открытия файла помощи "},
        {"no settings file", "RU", QByteArray(), true, true, "", nullptr},
    };
    // All cases run on the same window, so URL and box counts are taken before each click and
    // checked as differences.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDialogs& dialogs = w.dialogs;
        const std::size_t urlsBefore = dialogs.OpenedUrls().size();
        const std::size_t boxesBefore = dialogs.Messages().size();
        // Clears any settings left by the previous case. The case with no settings bytes leaves
        // the file absent.
        QFile::remove(program.paths.SettingsFile());
        if (!c.settings.isEmpty())
            program.WriteSettings(c.settings);
        // Removes the previous case's help folder, so the "missing" cases really have no
        // documents.
        QDir(HelpPath(QString())).removeRecursively();
        if (c.present) {
            ASSERT_TRUE(QDir().mkpath(HelpPath(QString())));
            // The documents are created empty; the cases only need them to exist.
            for (const char* document : {"guide-ru.html", "guide-en.html"}) {
                QFile file(HelpPath(QString::fromLatin1(document)));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            }
        }
        // An empty stored language is expected to open the Russian document, as in the "nothing
        // stored" case.
        SetDefaultLocaleReg(program.paths.executable, QString::fromLatin1(c.stored));
        dialogs.SetOpenUrlResult(c.opens);

        w.Click("Help");
        // A document that is not there is not handed to the desktop.
        ASSERT_EQ(dialogs.OpenedUrls().size(), urlsBefore + (c.present ? 1 : 0));
        // "no key: the help folder" expects an empty opened name, so the URL must be the help
        // folder itself.
        if (c.present) {
            const QUrl url = dialogs.OpenedUrls().back();
            EXPECT_TRUE(url.isLocalFile());
            EXPECT_EQ(url.toLocalFile(), HelpPath(QString::fromLatin1(c.opened)));
        }
        // A null box means the click must leave the box count unchanged. Such cases go on to the
        // next one without checking box fields.
        if (!c.box) {
            EXPECT_EQ(dialogs.Messages().size(), boxesBefore);
            continue;
        }
        ASSERT_EQ(dialogs.Messages().size(), boxesBefore + 1);
        const ShownMessage& box = dialogs.Messages().back();
        EXPECT_EQ(box.caption, "Ошибка!");
        // In the "no key and no folder" case the expected text ends in a space, because the file
        // name after the prefix is empty.
        EXPECT_EQ(box.text, QString::fromUtf8(c.box));
        EXPECT_EQ(box.icon, MessageIcon::Error);
    }
}

TEST_F(HelpWorkflowTest, TheLinksOpenTheWebPageAndANewMailWithTheProgramsName) {
    WelcomeArea* welcome = w.window->Welcome();
    w.dialogs.SetOpenUrlResult(false); // nothing is reported either way
    QTest::mouseClick(welcome->Label_webaddr, Qt::LeftButton);
    QTest::mouseClick(welcome->Label_emailaddr, Qt::LeftButton);
    // Another button, or a release outside the label, is no click.
    QTest::mouseClick(welcome->Label_webaddr, Qt::RightButton);

    // Resolves the running executable's name through the /proc/self/exe link. It is the subject
    // the mail link must carry.
    const QString running =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName();
    ASSERT_EQ(w.dialogs.OpenedUrls().size(), 2u);
    EXPECT_EQ(w.dialogs.OpenedUrls()[0], QUrl(QStringLiteral("http://www.zoren.example")));
    const QUrl mail = w.dialogs.OpenedUrls()[1];
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), QString::fromLatin1(MakerEmailAddress));
    // The mail query must be exactly "subject=" followed by the executable name.
    EXPECT_EQ(mail.query(), QStringLiteral("subject=") + running);
    EXPECT_TRUE(w.dialogs.Messages().empty());

    // Both links must show the pointing-hand cursor.
    for (QLabel* link : {welcome->Label_webaddr, welcome->Label_emailaddr})
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor)
            << link->objectName().toStdString();
}

// Every picture a guide shows is one the build renders beside it.
TEST(HelpDocuments, EveryPictureTheyShowIsRendered) {
    // TUNBOX_BUILT_HELP_DIR comes from the build as a string literal naming the folder holding the
    // rendered guides.
    const QDir built(QStringLiteral(TUNBOX_BUILT_HELP_DIR));
    // Group 1 captures the double-quoted src value of an img tag written with src right after
    // "<img ". Other forms are not counted.
    const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
    for (const char* guide : {"tunbox-rpu-klt-ru.html", "tunbox-rpu-klt-en.html"}) {
        QFile file(built.filePath(QLatin1String(guide)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << guide;
        const QString text = QString::fromUtf8(file.readAll());
        int pictures = 0;
        for (const QRegularExpressionMatch& match : picture.globalMatch(text)) {
            ++pictures;
            // Each picture path is resolved against the built folder, so relative src values must
            // point beside the guide.
            EXPECT_TRUE(QFileInfo::exists(built.filePath(match.captured(1))))
                << guide << ": " << match.captured(1).toStdString();
        }
        // Requires at least 10 pictures per guide, so a guide whose pictures stop matching the
        // pattern fails instead of passing with no checks.
        EXPECT_GE(pictures, 10) << guide;
    }
}

} // namespace
} // namespace tunbox

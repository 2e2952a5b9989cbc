/*
 * Checks the main window's behaviour apart from the unit exchanges, each test on a fresh
 * WindowUnderTest whose transport calls and dialogs are recorded. Tests drive the window with show
 * and hide, Qt key clicks, close(), signals emitted by hand and an installed translator. They then
 * check visibility, enabled state, recorded transport calls and shown messages. Together they
 * cover how showing resets the pages, when F5 toggles the working list, the exit question, the
 * return to on-line mode, retranslation, and what construction sets up.
 */
#include "files/BackupFileName.h"
#include "model/SettingsLayout.h"
#include "session/Session.h"
#include "support/WindowUnderTest.h"
#include "ui/backup/BackupPage.h"
#include "ui/commands/CommandColumn.h"
#include "ui/common/BottomStrip.h"
#include "ui/common/PageControl.h"
#include "ui/firmware/MainPage.h"
#include "ui/welcome/WelcomeArea.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace tunbox {
namespace {

// Each test gets its own window, shown in SetUp because isVisible is false for every child of a
// hidden window, which would make the visibility checks meaningless.
class MainWindowBehaviour : public ::testing::Test {
  protected:
    void SetUp() override { w.window->show(); }

    // The two main-page widgets that F5 shows and hides together.
    QWidget* WorkingList() const { return w.window->MainTabSh->TempListB2; }
    QWidget* Memo() const { return w.window->MainTabSh->Memo1; }

    WindowUnderTest w;
};

TEST_F(MainWindowBehaviour, ShowingTheWindowAgainReturnsToTheWelcomeArea) {
    PageControl* pages = w.window->MainPageC;
    pages->show();
    for (QWidget* page :
         std::initializer_list<QWidget*>{w.window->RegistBackupTabSh, w.window->ReleSettingsTabSh,
                                         w.window->ReleSettingsTabRPU})
        pages->SetTabShown(page, true);
    WelcomeArea* welcome = w.window->Welcome();
    for (QWidget* partner :
         {welcome->Logo1_ZELK_lb, welcome->logo2_ZELK_lb, welcome->logo4_ZELK_lb})
        partner->show();

    // Hiding and showing again runs the window's show handling, which must undo the extra tabs and
    // partner logos set up above.
    w.window->hide();
    w.window->show();

    // The page control is hidden again and only the main tab stays among its shown tabs; the
    // welcome area shows its own logo instead of the partner logos.
    EXPECT_FALSE(pages->isVisible());
    EXPECT_TRUE(pages->IsTabShown(w.window->MainTabSh));
    EXPECT_FALSE(pages->IsTabShown(w.window->RegistBackupTabSh));
    EXPECT_FALSE(pages->IsTabShown(w.window->ReleSettingsTabSh));
    EXPECT_FALSE(pages->IsTabShown(w.window->ReleSettingsTabRPU));
    EXPECT_FALSE(welcome->Logo1_ZELK_lb->isVisible());
    EXPECT_FALSE(welcome->logo2_ZELK_lb->isVisible());
    EXPECT_FALSE(welcome->logo4_ZELK_lb->isVisible());
    EXPECT_TRUE(welcome->Logo1_lb->isVisible());
}

TEST_F(MainWindowBehaviour, F5ShowsAndThenHidesTheWorkingListAndMemoWhateverTheModifiers) {
    // Each modifier set gets two presses, so every round starts from and returns to the hidden
    // state the previous round left.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier),
          Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier)}) {
        SCOPED_TRACE(static_cast<int>(modifiers));
        // The window itself takes the focus, so no control is focused when the key arrives (see
        // the next test).
        w.window->setFocus();
        QTest::keyClick(w.window.get(), Qt::Key_F5, modifiers);
        EXPECT_FALSE(WorkingList()->isHidden());
        EXPECT_FALSE(Memo()->isHidden());
        QTest::keyClick(w.window.get(), Qt::Key_F5, modifiers);
        EXPECT_TRUE(WorkingList()->isHidden());
        EXPECT_TRUE(Memo()->isHidden());
    }
}

TEST_F(MainWindowBehaviour, F5DoesNothingWhileAControlHasTheFocus) {
    QWidget* control = w.window->Commands()->ConnectButton;
    control->setFocus();
    // Asserted, because if the focus failed to land the loop would only repeat the unfocused case.
    ASSERT_EQ(w.window->focusWidget(), control);
    // Sent to the focused control the key travels up to the window unhandled;
    // sent to the window itself it meets the same rule.
    for (QWidget* target : {control, static_cast<QWidget*>(w.window.get())}) {
        SCOPED_TRACE(target->objectName().toStdString());
        QTest::keyClick(target, Qt::Key_F5);
        EXPECT_TRUE(WorkingList()->isHidden());
        EXPECT_TRUE(Memo()->isHidden());
    }
}

TEST_F(MainWindowBehaviour, NoOtherKeyTogglesTheWorkingList) {
    w.window->setFocus();
    // The keys beside F5 and the digit 5 show that the match is on the F5 key code alone.
    for (const Qt::Key key : {Qt::Key_F4, Qt::Key_F6, Qt::Key_5, Qt::Key_Escape, Qt::Key_Return}) {
        QTest::keyClick(w.window.get(), key);
        EXPECT_TRUE(WorkingList()->isHidden()) << key;
        EXPECT_TRUE(Memo()->isHidden()) << key;
    }
}

TEST_F(MainWindowBehaviour, ExitQuestionAnsweredNoKeepsTheWindowAndThePipes) {
    w.dialogs.QueueAnswer(MessageAnswer::No);

    // close() returns false when the close event was ignored after the No answer.
    EXPECT_FALSE(w.window->close());

    EXPECT_TRUE(w.window->isVisible());
    // Not even CloseUnit is called, so the pipes stay open.
    EXPECT_TRUE(w.transport.Calls().empty());
    ASSERT_EQ(w.dialogs.Messages().size(), 1u);
    const ShownMessage& asked = w.dialogs.Messages().front();
    // Caption, text, icon and buttons are compared exactly as the window passes them.
    EXPECT_EQ(asked.caption, "Системное сообщение");
    EXPECT_EQ(asked.text, "Вы действительно хотите выйти?");
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
}

TEST_F(MainWindowBehaviour, ExitQuestionAnsweredYesClosesThePipesOnceAndTheWindow) {
    w.dialogs.QueueAnswer(MessageAnswer::Yes);

    EXPECT_TRUE(w.window->close());

    EXPECT_FALSE(w.window->isVisible());
    // Exactly one CloseUnit and no other transport call: the pipes close once on the Yes path.
    EXPECT_EQ(w.transport.Calls(), std::vector<std::string>{"CloseUnit"});
    // Only the exit question is shown; no further message follows the answer.
    EXPECT_EQ(w.dialogs.Messages().size(), 1u);
}

TEST_F(MainWindowBehaviour, ChoosingOnLineAgainReturnsTheCommandsToNotConnected) {
    CommandColumn* commands = w.window->Commands();
    // As a later workflow might leave them.
    w.window->Session().Preset([](SessionState& state) {
        // A demo connection with the backup page shown is a state that choosing on-line must undo.
        state.connection = Connection::Demo;
        ShowPageAndTab(state.pages, Page::Backup);
    });
    commands->ConnectButton->setEnabled(false);
    commands->DisconnectButton->setEnabled(true);
    w.window->MainTabSh->DevOperModeGrB->hide();
    for (QWidget* button : {commands->WriteButton, commands->ReadButton, commands->SaveButton,
                            commands->LoadButton, commands->DefaultSettingsButton})
        button->setEnabled(true);

    QComboBox* operMode = commands->OperModeCmB;
    // setCurrentIndex does not emit activated, so the test emits it by hand as a user choice
    // would.
    operMode->setCurrentIndex(CommandColumn::OnLineItem);
    emit operMode->activated(CommandColumn::OnLineItem);

    EXPECT_NE(w.window->Session().State().connection, Connection::Demo);
    EXPECT_TRUE(commands->ConnectButton->isEnabled());
    EXPECT_FALSE(commands->DisconnectButton->isEnabled());
    EXPECT_FALSE(w.window->MainTabSh->DevOperModeGrB->isHidden());
    for (QWidget* button : {commands->WriteButton, commands->ReadButton, commands->SaveButton,
                            commands->LoadButton, commands->DefaultSettingsButton})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    // The main tab is made the active page while the page control stays hidden.
    EXPECT_EQ(w.window->MainPageC->ActivePage(), static_cast<QWidget*>(w.window->MainTabSh));
    EXPECT_FALSE(w.window->MainPageC->isVisible());
    // Returning to not connected makes no transport call.
    EXPECT_TRUE(w.transport.Calls().empty());
}

// Translates every caption of the window by marking it, as a language module would.
class MarkingTranslator : public QTranslator {
  public:
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        // Every lookup returns the source text prefixed with its context, so each caption shows
        // which class's context retranslated it.
        return QStringLiteral("EN[%1] %2")
            .arg(QString::fromLatin1(context), QString::fromUtf8(sourceText));
    }
    // An unloaded QTranslator reports itself empty, and installing an empty translator sends no
    // language change; reporting non-empty makes the install below retranslate.
    bool isEmpty() const override { return false; }
};

TEST_F(MainWindowBehaviour, ALanguageChangeRetranslatesCaptionsAndKeepsTheState) {
    CommandColumn* commands = w.window->Commands();
    BackupPage* backup = w.window->RegistBackupTabSh;
    // The window's first look at the USB bus, before the state is set by hand.
    QCoreApplication::processEvents();
    // Hand-set state that retranslation must keep: the radio group's second item and a disabled
    // connect button.
    backup->RPU_RTRRadioGr->SetItemIndex(1);
    commands->ConnectButton->setEnabled(false);

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Processing events delivers the language change to the window.
    QCoreApplication::processEvents();

    EXPECT_TRUE(w.window->windowTitle().startsWith("EN["));
    // The context is the fully qualified class name, so the prefix names the class that set this
    // caption.
    EXPECT_TRUE(commands->ConnectButton->text().startsWith("EN[tunbox::CommandColumn] Установить"));
    EXPECT_TRUE(commands->ConnectButton->toolTip().startsWith("EN["));
    EXPECT_TRUE(w.window->MainTabSh->RPU_rb->text().startsWith("EN[tunbox::MainPage]"));
    EXPECT_TRUE(backup->RegBackupDeleteButton->text().startsWith("EN[tunbox::BackupPage]"));
    EXPECT_TRUE(w.window->Welcome()->Logo1_lb->text().startsWith("EN[tunbox::WelcomeArea]"));
    EXPECT_TRUE(w.window->Bottom().btn_ChangeLang->text().startsWith("EN[tunbox::BottomStrip]"));
    EXPECT_TRUE(w.window->MainPageC->tabText(0).startsWith("EN[tunbox::MainWindow]"));
    EXPECT_TRUE(commands->OperModeCmB->itemText(0).startsWith("EN["));
    // The combo's items are retranslated but its current index is kept.
    EXPECT_EQ(commands->OperModeCmB->currentIndex(), CommandColumn::OnLineItem);
    EXPECT_EQ(backup->RPU_RTRRadioGr->ItemIndex(), 1);
    EXPECT_FALSE(commands->ConnectButton->isEnabled());

    // Removing the translator and processing events again restores the source captions exactly.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(commands->ConnectButton->text(), "Установить");
    EXPECT_EQ(w.window->Welcome()->Label_webaddr->text(), "www.zoren.example");
}

TEST(MainWindowConstruction, SetsTheProgramFolderAndFileNameParts) {
    // The window is built with a fixed date, from which the session's date tag is derived.
    WindowUnderTest w(QDate(2026, 12, 8));
    const Session& session = w.window->Session();
    EXPECT_EQ(session.ProgramDir(), w.programDir.path());
    EXPECT_EQ(session.State().connection, Connection::NotConnected);
    // Layout sizes and file-name parts are checked as fixed values, since backup and configuration
    // file names are built from them.
    EXPECT_EQ(OutputCount, 3);
    EXPECT_EQ(ReleImageLength, 45);
    EXPECT_EQ(SettingsImageLength, 96);
    EXPECT_STREQ(RpuFilePrefix, "klt_rpu_");
    EXPECT_STREQ(RtrFilePrefix, "klt_rtr_");
    EXPECT_STREQ(ObjectFilePrefix, "object_");
    EXPECT_STREQ(ConfTag, "_conf_");
    EXPECT_TRUE(session.NewFirmwareFile().isEmpty());
    // The tag is day, month and two-digit year between underscores.
    EXPECT_EQ(session.DateTag(), "_081226_");
    // Construction creates the three subfolders under the program folder.
    for (const char* folder : {"reg", "base", "conf"})
        EXPECT_TRUE(QFileInfo(QDir(w.programDir.path()).filePath(folder)).isDir()) << folder;
    // Building the window talks to no unit.
    EXPECT_TRUE(w.transport.Calls().empty());
}

} // namespace
} // namespace tunbox

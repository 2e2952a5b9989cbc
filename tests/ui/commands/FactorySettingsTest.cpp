/*
 * Tests the factory-settings command on the two output settings pages, and the program's exit on
 * bad unit data. The fixture sets the active page directly and packs the relay and receiver pages
 * into 256-word blocks, so each test compares blocks taken before and after the command. Only the
 * active settings page takes factory values and the other stays as it was. In every case tried,
 * even with no settings page active, the status line shows message 10014. The relay page's rules
 * read the window's unit and mode buttons, so the same command enables a further duration list
 * once a repeater unit is preset. A death test unpacks a bad block in a child process whose
 * dialogs and transport print to stderr, and checks the order: box, then closing, then exit code
 * 1.
 */
#include "app/MessageTable.h"
#include "link/Transport.h"
#include "model/FactoryDefaults.h"
#include "session/Session.h"
#include "support/SessionPresets.h"
#include "support/WindowUnderTest.h"
#include "ui/commands/CommandController.h"
#include "ui/common/ExitOnBadData.h"
#include "ui/common/PageControl.h"
#include "ui/firmware/MainPage.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

namespace tunbox {
namespace {

class SettingsWorkflowTest : public ::testing::Test {
  protected:
    void Activate(QWidget* page) { PresetActivePage(*w.window, page); }

    // The block starts zeroed, so words the page does not pack compare equal between two
    // snapshots.
    std::array<quint32, 256> PackedRele() const {
        std::array<quint32, 256> block{};
        w.window->ReleSettingsTabSh->PackReleImage(block);
        return block;
    }

    std::array<quint32, 256> PackedRpu() const {
        std::array<quint32, 256> block{};
        w.window->ReleSettingsTabRPU->PackRpuImage(block);
        return block;
    }

    WindowUnderTest w;
};

TEST_F(SettingsWorkflowTest, DefaultsFillTheActiveRelePageOnly) {
    Activate(w.window->ReleSettingsTabSh);
    const auto rpuBefore = PackedRpu();

    QPushButton* button = w.Find<QPushButton>("DefaultSettingsButton");
    // QAbstractButton::click does nothing on a disabled button, so the button is enabled by hand
    // first.
    button->setEnabled(true);
    button->click();

    const auto rele = PackedRele();
    const auto& defaults = FactoryDefaults();
    // Byte 41 is left out here and checked on its own below.
    for (int byte : {0, 8, 21, 23, 27, 28, 32, 34, 42, 43, 44})
        EXPECT_EQ(rele[byte], defaults[byte]) << "byte " << byte;
    // Output 3 is in mode "Звуковой", whose duration list starts at code 10.
    EXPECT_EQ(rele[41], 10u);
    EXPECT_EQ(PackedRpu(), rpuBefore);
    EXPECT_EQ(w.window->StatusText(), Msg(10014));
    // The command reports on the status line only, with no dialog.
    EXPECT_TRUE(w.dialogs.Messages().empty());
}

TEST_F(SettingsWorkflowTest, DefaultsOnTheReceiverPageLeaveNoModeChosen) {
    Activate(w.window->ReleSettingsTabRPU);
    // A mode is checked first, so the command must visibly clear it.
    w.Find<QRadioButton>("RadioButton14")->click();
    ASSERT_TRUE(w.Find<QRadioButton>("RadioButton14")->isChecked());
    const auto releBefore = PackedRele();

    w.window->CommandHandlers().DefaultSettingsButtonClick();

    // Three outputs by seven modes: all 21 buttons, RadioButton11 to RadioButton37, must be
    // unchecked.
    for (int output = 1; output <= 3; ++output)
        for (int mode = 1; mode <= 7; ++mode)
            EXPECT_FALSE(w.Find<QRadioButton>(
                              QStringLiteral("RadioButton%1%2").arg(output).arg(mode).toLatin1())
                             ->isChecked());
    EXPECT_EQ(PackedRele(), releBefore);
    EXPECT_EQ(w.window->StatusText(), Msg(10014));
}

TEST_F(SettingsWorkflowTest, DefaultsOnAnotherPageChangeNothingButStillReport) {
    const auto releBefore = PackedRele();
    const auto rpuBefore = PackedRpu();

    w.window->CommandHandlers().DefaultSettingsButtonClick();

    EXPECT_EQ(PackedRele(), releBefore);
    EXPECT_EQ(PackedRpu(), rpuBefore);
    EXPECT_EQ(w.window->StatusText(), Msg(10014));
}

// The repeater page's rules read the window: a receiver/repeater unit with
// RTR_rb checked may choose the sound output's minute duration.
TEST_F(SettingsWorkflowTest, RelePageRulesSeeTheWindowsOperatingMode) {
    Activate(w.window->ReleSettingsTabSh);
    // With no unit preset, the defaults leave the sound output's duration list disabled.
    w.window->CommandHandlers().DefaultSettingsButtonClick();
    ASSERT_FALSE(w.Find<QComboBox>("TimePeriod3")->isEnabled());

    // A unit of version 10_4 with the repeater mode chosen: the mode handler
    // keeps the repeater page shown.
    w.window->Session().Preset([](SessionState& state) { state.unit = IdentifyUnit(104); });
    w.window->MainTabSh->RTR_rb->setChecked(true);
    ASSERT_EQ(w.window->MainPageC->ActivePage(), w.window->ReleSettingsTabSh);
    // The command runs again so the page's rules are applied under the new unit and mode.
    w.window->CommandHandlers().DefaultSettingsButtonClick();

    EXPECT_TRUE(w.Find<QComboBox>("TimePeriod3")->isEnabled());
}

// Dialogs and transport that say on stderr what happened, so the parent of a
// death test can see the order of events in the child that ended.
class ReportingDialogs final : public Dialogs {
  public:
    MessageAnswer ShowMessage(const QString& caption, const QString& text, MessageIcon icon,
                              MessageButtons buttons) override {
        // Only the Error icon and the Ok button print their own names, so the expected pattern
        // accepts no other combination.
        std::fprintf(stderr, "BOX[%s|%s|%s|%s]\n", qPrintable(caption), qPrintable(text),
                     icon == MessageIcon::Error ? "error" : "other",
                     buttons == MessageButtons::Ok ? "ok" : "other");
        return MessageAnswer::Ok;
    }
    QString GetOpenFileName(const FileDialogRequest&) override { return {}; }
    QString GetSaveFileName(const FileDialogRequest&) override { return {}; }
    void SetHourglass(bool) override {}
    bool OpenUrl(const QUrl&) override { return false; }
};

class ReportingTransport final : public Transport {
  public:
    bool OpenUnit() override { return true; }
    // The only output of this transport; it marks when the unit is closed.
    void CloseUnit() override { std::fprintf(stderr, "PIPES-CLOSED\n"); }
    bool WriteByte(std::uint8_t) override { return true; }
    bool WritePacket(const std::uint8_t (&)[PacketLength]) override { return true; }
    bool ReadByte(std::uint8_t&) override { return false; }
    bool ReadPacket(std::uint8_t (&)[PacketLength]) override { return false; }
    void FlushWritePipe() override {}
    void FlushReadPipe() override {}
    unsigned DeviceCount() const override { return 1; }
};

TEST(BadSettingsDataDeathTest, BoxThenPipesClosedThenExitCodeOne) {
    // The threadsafe style runs the child by starting the test binary again rather than continuing
    // in a forked copy.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto unpackBadBlock = [] {
        ReportingDialogs dialogs;
        ReportingTransport transport;
        ExitOnBadData end(dialogs, transport);
        ReleSettingsPage page;
        std::array<quint32, 256> block{};
        // Word 5 holds 8, the value the box then reports as "Байт №5=8".
        block[5] = 8;
        page.UnpackReleImage(block, end);
        // Printed only if unpacking returns; the pattern ends with $ right after PIPES-CLOSED, so
        // this line would fail the test.
        std::fprintf(stderr, "RETURNED\n");
    };
    EXPECT_EXIT(unpackBadBlock(), ::testing::ExitedWithCode(1),
                "BOX\\[Ошибка!\\|Ошибка в данных, считанных с прибора \\(Байт №5=8\\)\\. "
                "Программа завершает свою работу\\.\\|error\\|ok\\]\nPIPES-CLOSED\n$");
}

} // namespace
} // namespace tunbox

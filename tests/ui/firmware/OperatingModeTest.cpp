// The operating mode buttons of a connected unit: the pages that fit, and the
// message when the unit's firmware does not serve the chosen mode.
#include "session/Session.h"
#include "support/SimulatedWindow.h"
#include "ui/backup/BackupPage.h"
#include "ui/common/PageControl.h"
#include "ui/firmware/MainPage.h"
#include "ui/settings/SettingsPages.h"

#include <QListWidget>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tunbox {
namespace {

// Visibility of three pages that TabsOf reads from the main page. The defaulted operator== lets
// one EXPECT_EQ compare a whole expected row at once.
struct Tabs {
    bool backup, rele, rpu;
    bool operator==(const Tabs&) const = default;
};

// gtest finds PrintTo by argument-dependent lookup, so a failed comparison of Tabs prints the
// three flags by name instead of raw bytes.
void PrintTo(const Tabs& t, std::ostream* os) {
    *os << "{backup " << t.backup << ", rele " << t.rele << ", rpu " << t.rpu << "}";
}

// Reads whether the page control shows the backup, relay-settings and RPU-settings tabs, in that
// order, matching the field order of Tabs.
Tabs TabsOf(const SimulatedWindow& w) {
    const MainWindow& m = *w.window;
    return {m.MainPageC->IsTabShown(m.RegistBackupTabSh),
            m.MainPageC->IsTabShown(m.ReleSettingsTabSh),
            m.MainPageC->IsTabShown(m.ReleSettingsTabRPU)};
}

TEST(OperatingMode, ModeButtonsOfferThePagesThatFitTheUnit) {
    // Each row gives the firmware version the simulated unit reports, the radio button clicked,
    // the tabs expected afterwards, the family of the chosen firmware and whether a box must
    // appear. For example, version 104 with MRO_rb expects no tabs, family 1 and a box, while
    // version 39 with MRO_rb expects only the relay tab, family 1 and no box.
    const struct {
        std::uint8_t version;
        const char* button;
        Tabs tabs;
        int catalogue;
        bool mismatch;
    } cases[] = {
        {104, "RTR_rb", {true, true, false}, 0, false},
        {104, "RPU_rb", {true, false, true}, 0, false},
        {104, "MRO_rb", {false, false, false}, 1, true},
        {105, "RTR_rb", {true, true, false}, 0, false},
        {39, "RPU_rb", {false, false, false}, 0, true},
        {39, "MRO_rb", {false, true, false}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + c.button);
        // Each row gets a new window, so a mode chosen in one row cannot carry over into the next.
        SimulatedWindow w(c.version);
        w.Connect();
        // From a button other than the one in the case, so the click changes it.
        if (std::string(c.button) == "MRO_rb" && c.version < 100)
            w.Click("RPU_rb");
        // Drains the boxes raised while connecting, so the TakeBoxes after the click sees only
        // what the click raised.
        w.TakeBoxes();
        w.Click(c.button);
        EXPECT_EQ(TabsOf(w), c.tabs);
        EXPECT_EQ(FirmwareFamilyOf(w.window->Session().State().firmware.chosen), c.catalogue);
        // On a mismatch exactly one box with text 10025 is expected; otherwise there must be none
        // at all.
        EXPECT_EQ(w.TakeBoxes(), c.mismatch ? QStringList{Text(10025)} : QStringList{});
        if (c.mismatch) {
            EXPECT_EQ(w.dialogs.Messages().back().caption, Text(10013));
            EXPECT_EQ(w.dialogs.Messages().back().icon, MessageIcon::Information);
        }
        // Whatever mode is clicked, the firmware update group must stay hidden.
        EXPECT_FALSE(w.window->MainTabSh->SoftUpdateGrB->isVisible());
    }
}

TEST(OperatingMode, UnitBelowTheSettingsVersionHasOnlyTheBackupPage) {
    SimulatedWindow w(103);
    w.Connect();
    // At version 103 the RTR button is hidden as soon as the unit connects. MRO then shows no
    // tabs, and RPU shows only the backup page.
    EXPECT_TRUE(w.window->MainTabSh->RTR_rb->isHidden());
    w.Click("MRO_rb");
    EXPECT_EQ(TabsOf(w), (Tabs{false, false, false}));
    w.Click("RPU_rb");
    EXPECT_EQ(TabsOf(w), (Tabs{true, false, false}));
}

TEST(OperatingMode, SwitchingBetweenRpuAndRtrChangesTheSettingsTab) {
    SimulatedWindow w;
    w.Connect();
    w.Click("RTR_rb");
    // Opening the relay page sets status text 10064, and the RPU page after the switch must set
    // the same text.
    w.ChoosePage(w.window->ReleSettingsTabSh);
    EXPECT_EQ(w.window->StatusText(), Text(10064));
    w.ChoosePage(w.window->MainTabSh);
    w.Click("RPU_rb");
    EXPECT_EQ(TabsOf(w), (Tabs{true, false, true}));
    w.ChoosePage(w.window->ReleSettingsTabRPU);
    EXPECT_EQ(w.window->StatusText(), Text(10064));
}

// A receiver that gets partner-brand firmware (version 45) is identified anew
// and the mode button the receiver had checked is unchecked with the others.
TEST(OperatingMode, APartnerBrandUnitUnchecksTheButtonThatWasChecked) {
    SimulatedWindow w;
    // Puts a firmware file reporting version 45 where the update list can offer it, before
    // connecting.
    w.PutFirmwareFile("klt-rpu_4_5.bin", 45);
    w.Connect();
    MainPage* main = w.window->MainTabSh;
    // The unit starts in RPU mode, so a checked button exists that the later identification has to
    // clear.
    ASSERT_TRUE(main->RPU_rb->isChecked());
    QListWidget* list = main->SoftUpdatesListBox;
    ASSERT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    // Sets the current row and then emits itemClicked, as a mouse click on the row would.
    emit list->itemClicked(list->item(0));
    w.Click("WriteSWButton");
    // Confirms that the write really reflashed the simulated unit before the window's reaction is
    // checked.
    ASSERT_EQ(w.unit.Version(), 45);

    // The label shows the new version written with an underscore.
    EXPECT_EQ(main->CurrentSoftVerLabel2->text(), "4_5");
    for (QRadioButton* button : {main->RPU_rb, main->RTR_rb, main->MRO_rb})
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
    EXPECT_EQ(TabsOf(w), (Tabs{false, false, false}));
}

} // namespace
} // namespace tunbox

// What the window shows of the safe changes: a write the unit holds otherwise
// than written, a unit whose settings fail their range test, and the safety
// copy's question after a firmware upload.
#include "app/MessageIds.h"
#include "model/FactoryDefaults.h"
#include "model/MessageText.h"
#include "settings/PageTestSupport.h"
#include "support/SimulatedWindow.h"
#include "ui/commands/CommandColumn.h"
#include "ui/common/PageControl.h"
#include "ui/firmware/MainPage.h"
#include "ui/settings/SettingsPages.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace tunbox {
namespace {

// The settings block starts at word 7 × 256 = 1792 of the simulated unit's memory.
constexpr std::size_t SettingsAt = 7 * 256;

// True only while the window shows the given page and is connected, with connect disabled and
// disconnect enabled.
bool ConnectedOnThePage(const SimulatedWindow& w, QWidget* page) {
    const CommandColumn* c = w.window->Commands();
    return w.window->MainPageC->isVisible() && w.window->MainPageC->ActivePage() == page &&
           c->DisconnectButton->isEnabled() && !c->ConnectButton->isEnabled();
}

TEST(SafeChanges, AByteTheUnitHoldsOtherwiseIsShownAndTheWindowStaysConnected) {
    SimulatedWindow w;
    w.Connect();
    w.ChoosePage(w.window->ReleSettingsTabRPU);
    w.TakeBoxes();
    // The simulated unit will hold byte 60 of the written block differently from what was written.
    w.unit.Faults().corruptWriteByte = 60;

    w.Click("WriteButton");

    const quint32 held = w.unit.Memory()[SettingsAt + 60];
    // The box names the written value as (held + 255) % 256, one below the held value modulo 256:
    // held 0 gives 255, held 10 gives 9.
    const QString differs = FormatMessage(
        Text(msg::DataDiffers), {Text(msg::SettingsBlockName), 60, (held + 255) % 256, held});
    EXPECT_EQ(w.TakeBoxes(), QStringList{differs});
    EXPECT_EQ(w.dialogs.Messages().back().caption, Text(msg::ErrorCaption));
    EXPECT_EQ(w.window->StatusText(), differs);
    // The failed comparison leaves the window connected on the same page, with writing still
    // possible.
    EXPECT_TRUE(ConnectedOnThePage(w, w.window->ReleSettingsTabRPU));
    EXPECT_TRUE(w.window->Commands()->WriteButton->isEnabled());
}

TEST(SafeChanges, BadSettingsInTheUnitKeepThePageAndOfferItsFactorySettings) {
    for (const bool mend : {false, true}) {
        SCOPED_TRACE(mend ? "mended" : "left");
        SimulatedWindow w;
        // Word 42 of the settings block is set to 255 before connecting, so the page reads it from
        // the unit.
        w.unit.Memory()[SettingsAt + 42] = 255;
        w.Connect();
        w.Click("RTR_rb");
        const auto pageBefore = pagetest::Snapshot(w.window->ReleSettingsTabSh);
        w.TakeBoxes();
        // The answer to the factory-settings question: Yes writes them, No leaves the page alone.
        w.dialogs.QueueAnswer(mend ? MessageAnswer::Yes : MessageAnswer::No);

        w.ChoosePage(w.window->ReleSettingsTabSh);

        QStringList expected{FormatMessage(Text(msg::BadUnitData), {42, 255}),
                             Text(msg::WriteFactorySettings)};
        if (mend)
            expected.append(Text(msg::SettingsWritten));
        EXPECT_EQ(w.TakeBoxes(), expected);
        EXPECT_TRUE(ConnectedOnThePage(w, w.window->ReleSettingsTabSh));
        // When mended, the unit holds the factory value at word 42; otherwise the page shows what
        // it showed before it was entered.
        if (mend)
            EXPECT_EQ(w.unit.Memory()[SettingsAt + 42], FactoryDefaults()[42]);
        else
            EXPECT_EQ(pagetest::Snapshot(w.window->ReleSettingsTabSh), pageBefore);
    }
}

TEST(SafeChanges, AnUploadThatWipedTheUnitOffersToWriteTheSafetyCopyBack) {
    SimulatedWindow w;
    w.PutFirmwareFile("klt-rpu_10_4.bin", 105);
    w.Connect();
    QListWidget* list = w.window->MainTabSh->SoftUpdatesListBox;
    list->setCurrentRow(0);
    // setCurrentRow does not emit itemClicked, so the signal is emitted by hand as a user's click
    // would.
    emit list->itemClicked(list->item(0));
    const auto memoryBefore = w.unit.Memory();
    w.unit.Faults().wipeOnUpload = true;
    w.TakeBoxes();
    w.dialogs.QueueAnswer(MessageAnswer::Yes);

    w.Click("WriteSWButton");

    const QStringList boxes = w.TakeBoxes();
    ASSERT_EQ(boxes.size(), 4);
    EXPECT_EQ(boxes[0], Text(msg::FirmwareWritten));
    // Only the first 30 characters of the question are compared.
    EXPECT_TRUE(boxes[1].startsWith(Text(msg::WriteCopyBack).left(30)));
    EXPECT_EQ(boxes[2], Text(msg::BackupWritten));
    EXPECT_EQ(boxes[3], Text(msg::SettingsWritten));
    // Memory up to the end of the 96 settings words, 1792 + 96 = 1888 words, must be as it was
    // before the upload.
    EXPECT_TRUE(std::equal(memoryBefore.begin(), memoryBefore.begin() + SettingsAt + 96,
                           w.unit.Memory().begin()));
    EXPECT_TRUE(ConnectedOnThePage(w, w.window->MainTabSh));
    EXPECT_EQ(w.window->MainTabSh->CurrentSoftVerLabel2->text(), "10_5");
}

} // namespace
} // namespace tunbox

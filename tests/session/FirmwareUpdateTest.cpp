// What follows an upload of firmware: the unit's verdict, the message, and
// the state the session is left in for the next Connect.
#include "SessionTestSupport.h"

#include "app/MessageIds.h"
#include "app/MessageTable.h"

#include <gtest/gtest.h>

namespace tunbox {
namespace {

class FirmwareUpdate : public ::testing::Test {
  protected:
    void SetUp() override {
        s.PutFirmwareFile(QStringLiteral("klt-rpu_10_4.bin"), 105);
        ASSERT_TRUE(s.session.Connect().Ok());
        ASSERT_TRUE(s.session.ReadFirmwareFile(0).Ok());
        ASSERT_TRUE(s.session.Offered().upload);
        s.prompts.boxes.clear();
        s.prompts.statuses.clear();
        s.prompts.progress.clear();
    }

    SessionUnderTest s;
};

TEST_F(FirmwareUpdate, FailedUploadShowsItsMessageAndLeavesTheSessionReadyToConnect) {
    // The safety copy before the upload opens the link for the pages, reads the
    // registration memory and the settings block and opens the link for the
    // main page again: 48 writes and 56 reads.
    const struct {
        const char* what;
        std::function<void(SessionUnderTest&)> fault;
        int message;
    } cases[] = {
        {"a write fails", [](SessionUnderTest& t) { t.transport.FailWrite(48 + 9); },
         msg::UnitWriteFailed},
        {"the unit refuses", [](SessionUnderTest& t) { t.unit.Faults().answerStatus = 2; },
         msg::FirmwareRefused},
        {"the verdict is not read", [](SessionUnderTest& t) { t.transport.FailRead(56 + 1); },
         msg::NoDataFromUnit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SessionUnderTest t;
        t.PutFirmwareFile(QStringLiteral("klt-rpu_10_4.bin"), 105);
        ASSERT_TRUE(t.session.Connect().Ok());
        ASSERT_TRUE(t.session.ReadFirmwareFile(0).Ok());
        const std::vector<quint32> image = t.session.Image().Values();
        t.prompts.boxes.clear();
        t.prompts.progress.clear();

        c.fault(t);
        const Outcome outcome = t.session.UpdateFirmware();

        EXPECT_EQ(outcome.failure, Failure::Unit);
        ASSERT_EQ(t.prompts.boxes.size(), 1u);
        EXPECT_EQ(t.prompts.boxes[0].text, Message(c.message));
        EXPECT_EQ(t.prompts.boxes[0].icon, MessageIcon::Error);
        EXPECT_EQ(t.prompts.statuses.back(), Message(c.message));
        ASSERT_FALSE(t.prompts.progress.empty());
        EXPECT_EQ(t.prompts.progress.back(), 0);
        const SessionState& state = t.session.State();
        EXPECT_EQ(state.connection, Connection::NotConnected);
        EXPECT_EQ(state.firmware.work, FirmwareWork::None);
        const Offers offers = t.session.Offered();
        EXPECT_TRUE(offers.connect && offers.pages && offers.modeChoice);
        EXPECT_FALSE(offers.upload);
        EXPECT_EQ(t.session.Image().Values(), image) << "the file stays the working image";
        EXPECT_EQ(t.unit.Version(), 104) << "the unit keeps its firmware";

        // The next Connect finds the unit as before.
        EXPECT_TRUE(t.session.Connect().Ok());
        EXPECT_EQ(t.session.State().versionText, "10_4");
    }
}

TEST_F(FirmwareUpdate, AcceptedUploadConnectsAgainAndShowsTheNewFirmware) {
    const Outcome outcome = s.session.UpdateFirmware();

    EXPECT_TRUE(outcome.Ok());
    EXPECT_EQ(s.prompts.boxes.at(0).text, Message(msg::FirmwareWritten));
    EXPECT_EQ(s.prompts.boxes.at(0).icon, MessageIcon::Information);
    const SessionState& state = s.session.State();
    EXPECT_EQ(state.connection, Connection::Connected);
    EXPECT_EQ(state.versionText, "10_5");
    EXPECT_EQ(state.unit.DeviceVersion, 105);
    EXPECT_EQ(s.prompts.statuses.back(), Message(msg::Connected));
    EXPECT_TRUE(s.session.Offered().disconnect);
}

} // namespace
} // namespace tunbox

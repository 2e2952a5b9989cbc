// Every session operation that talks to the unit, with a fault at every
// transport call its exchanges make (the n-th write, and apart from that the
// n-th read) and with the unit's own faults: a wrong header or CRC, a
// refusal, silence, a bad mark or changed data. The cases come from the call
// counts of a clean run of each operation. Each case checks the outcome, the
// session's state and what it offers, and that a failed read changed neither
// the working image nor a settings page.
#include "SessionTestSupport.h"

#include "link/LinkFaults.h"

#include "app/MessageIds.h"
#include "model/SettingsPageModel.h"
#include "model/WorkingImage.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace tunbox {
namespace {

struct Operation {
    const char* name;
    // Brings the session to where the operation starts; the unit is clean.
    std::function<void(SessionUnderTest&)> prepare;
    std::function<Outcome(SessionUnderTest&)> act;
    // Whether the operation reads the unit into the image or a page.
    bool reads;
};

void Connect(SessionUnderTest& s) {
    ASSERT_TRUE(s.session.Connect().Ok());
}

void ToPage(SessionUnderTest& s, Page page) {
    Connect(s);
    if (page == Page::ReleSettings)
        s.session.ChooseOperatingMode(OperatingMode::Rtr);
    ASSERT_TRUE(s.session.EnterPage(page).Ok());
}

std::vector<Operation> Operations() {
    return {
        {"Connect", [](SessionUnderTest&) {},
         [](SessionUnderTest& s) { return s.session.Connect(); }, false},
        {"Disconnect", Connect, [](SessionUnderTest& s) { return s.session.Disconnect(); }, false},
        {"entering the backup page", Connect,
         [](SessionUnderTest& s) { return s.session.EnterPage(Page::Backup); }, false},
        {"entering the relay settings page",
         [](SessionUnderTest& s) {
             Connect(s);
             s.session.ChooseOperatingMode(OperatingMode::Rtr);
         },
         [](SessionUnderTest& s) { return s.session.EnterPage(Page::ReleSettings); }, true},
        {"entering the receiver settings page", Connect,
         [](SessionUnderTest& s) { return s.session.EnterPage(Page::RpuSettings); }, true},
        {"reading the registration memory",
         [](SessionUnderTest& s) {
             ToPage(s, Page::Backup);
             s.session.ChooseBackupAction(BackupAction::Create);
         },
         [](SessionUnderTest& s) { return s.session.ReadUnit(); }, true},
        {"writing the registration memory",
         [](SessionUnderTest& s) {
             ToPage(s, Page::Backup);
             s.session.Image().Refill(std::vector<quint32>(1792, 17));
         },
         [](SessionUnderTest& s) { return s.session.WriteUnit(); }, false},
        {"reading the settings", [](SessionUnderTest& s) { ToPage(s, Page::RpuSettings); },
         [](SessionUnderTest& s) { return s.session.ReadUnit(); }, true},
        {"writing the settings", [](SessionUnderTest& s) { ToPage(s, Page::ReleSettings); },
         [](SessionUnderTest& s) { return s.session.WriteUnit(); }, false},
        {"uploading the chosen firmware file",
         [](SessionUnderTest& s) {
             s.PutFirmwareFile(QStringLiteral("klt-rpu_10_4.bin"), 104);
             Connect(s);
             ASSERT_TRUE(s.session.ReadFirmwareFile(0).Ok());
         },
         [](SessionUnderTest& s) { return s.session.UpdateFirmware(); }, false},
        {"updating to the firmware offered on connecting",
         [](SessionUnderTest& s) {
             s.PutFirmwareFile(QStringLiteral("klt-rpu_10_5.bin"), 105);
             s.prompts.QueueAnswer(MessageAnswer::Yes);
         },
         [](SessionUnderTest& s) { return s.session.Connect(); }, false},
    };
}

struct Calls {
    unsigned writes = 0;
    unsigned reads = 0;
};

Calls CleanCalls(const Operation& op) {
    SessionUnderTest s;
    op.prepare(s);
    const Calls before{s.transport.Writes(), s.transport.Reads()};
    EXPECT_TRUE(op.act(s).Ok()) << op.name << " fails without a fault";
    return {s.transport.Writes() - before.writes, s.transport.Reads() - before.reads};
}

struct Case {
    Fault fault;
    unsigned call = 0;
    std::string label;
};

std::vector<Case> CasesOf(const Operation& op) {
    const Calls calls = CleanCalls(op);
    std::vector<Case> cases;
    for (unsigned n = 1; n <= calls.writes; ++n)
        cases.push_back({Fault::Write, n, "write call " + std::to_string(n)});
    for (unsigned n = 1; n <= calls.reads; ++n)
        cases.push_back({Fault::Read, n, "read call " + std::to_string(n)});
    const std::pair<Fault, const char*> unitFaults[] = {
        {Fault::BadHeader, "bad header"}, {Fault::BadCrc, "bad CRC"},
        {Fault::Refusal, "refusal"},      {Fault::Silence, "silence"},
        {Fault::BadMark, "bad mark"},     {Fault::BadData, "changed data"},
    };
    for (const auto& [fault, label] : unitFaults)
        cases.push_back({fault, 0, label});
    return cases;
}

bool Shows(const Outcome& outcome, int id) {
    for (const Shown& shown : outcome.shown)
        if (shown.note.id == id)
            return true;
    return false;
}

class SessionFaultMatrix : public ::testing::TestWithParam<std::size_t> {
  protected:
    const Operation& Op() const {
        static const std::vector<Operation> ops = Operations();
        return ops.at(GetParam());
    }
};

TEST_P(SessionFaultMatrix, EveryFaultFailsTheOperationAndLeavesNoHalfState) {
    const Operation& op = Op();
    for (const Case& c : CasesOf(op)) {
        SCOPED_TRACE(std::string(op.name) + ", " + c.label);
        SessionUnderTest s;
        op.prepare(s);
        const std::vector<quint32> imageBefore = s.session.Image().Values();
        const PageState releBefore = s.session.PageModel(Page::ReleSettings).State();
        const PageState rpuBefore = s.session.PageModel(Page::RpuSettings).State();
        s.prompts.boxes.clear();
        s.prompts.busy.clear();

        ArmFault(s.transport, s.unit.Faults(), c.fault, c.call);
        const Outcome outcome = op.act(s);
        const SessionState& state = s.session.State();
        const bool writeFault = c.fault == Fault::Write || c.fault == Fault::Read;
        if (!writeFault && outcome.Ok())
            continue; // a unit fault this operation's exchanges never meet

        EXPECT_EQ(outcome.failure, Failure::Unit);
        ASSERT_FALSE(s.prompts.boxes.empty());
        EXPECT_EQ(s.prompts.boxes.back().icon, MessageIcon::Error);
        // A failed link initialisation leaves the link failed (or, when the
        // main page's own entry then lost the link, not connected); every
        // other failed exchange ends not connected.
        // A failed exchange followed by a new connection (after an upload, the
        // link break fails, then Connect finds the unit) ends connected.
        const bool connectedAnew = outcome.shown.back().note.id == msg::Connected;
        if (connectedAnew)
            continue;
        if (Shows(outcome, msg::ConnectFailed))
            EXPECT_NE(state.connection, Connection::Connected);
        else
            EXPECT_EQ(state.connection, Connection::NotConnected);
        if (state.connection == Connection::NotConnected) {
            EXPECT_FALSE(state.pages.shown);
            EXPECT_EQ(state.pages.active, Page::Main);
            EXPECT_EQ(state.unit.DeviceMode, DeviceModeNone);
        }
        const Offers offers = s.session.Offered();
        EXPECT_TRUE(offers.connect);
        EXPECT_FALSE(offers.disconnect);
        EXPECT_TRUE(offers.pages && offers.modeChoice) << "the choices come back";
        EXPECT_TRUE(s.prompts.busy.empty() || !s.prompts.busy.back()) << "the hourglass stays";
        if (op.reads) {
            EXPECT_EQ(s.session.Image().Values(), imageBefore) << "a failed read changed the image";
            EXPECT_EQ(s.session.PageModel(Page::ReleSettings).State(), releBefore);
            EXPECT_EQ(s.session.PageModel(Page::RpuSettings).State(), rpuBefore);
        }
    }
}

std::string OperationName(const ::testing::TestParamInfo<std::size_t>& info) {
    std::string name = Operations().at(info.param).name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Operations, SessionFaultMatrix,
                         ::testing::Range<std::size_t>(0, Operations().size()), OperationName);

} // namespace
} // namespace tunbox

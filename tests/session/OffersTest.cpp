// What the session offers the user in each state: the window enables exactly
// these controls.
#include "session/SessionState.h"

#include <gtest/gtest.h>

namespace tunbox {
namespace {

// Builds a state from just a connection and an active page; the backup and firmware parts keep
// their defaults, so each test sets only what it varies.
SessionState StateOf(Connection connection, Page page) {
    SessionState state;
    state.connection = connection;
    state.pages.active = page;
    // Pages count as shown for Demo, Connected and LinkFailed alike, so the "not connected, backup
    // page" row below checks offers with the pages hidden.
    state.pages.shown = connection != Connection::NotConnected;
    return state;
}

// read, write, save, load, defaults
struct Shared {
    bool read, write, save, load, defaults;
    // The defaulted comparison checks all five flags member by member, so one EXPECT_EQ compares a
    // whole row and prints its label on a mismatch.
    bool operator==(const Shared&) const = default;
};

// The braces fill Shared in declaration order, so the flags must stay listed here in the same
// order as the struct's members.
Shared SharedOf(const Offers& o) {
    return {o.read, o.write, o.save, o.load, o.defaults};
}

// Each row gives the expected connect, disconnect and work-mode offers for one connection; Demo is
// the one state offering neither connect nor disconnect.
TEST(Offers, TheLinkControlsFollowTheConnection) {
    const struct {
        Connection connection;
        bool connect, disconnect, workMode;
    } cases[] = {
        {Connection::NotConnected, true, false, true},
        {Connection::Demo, false, false, true},
        {Connection::Connected, false, true, false},
        {Connection::LinkFailed, true, false, false},
    };
    for (const auto& c : cases) {
        // The page is held at Main so only the connection decides these offers.
        const Offers offers = OffersOf(StateOf(c.connection, Page::Main));
        EXPECT_EQ(offers.connect, c.connect);
        EXPECT_EQ(offers.disconnect, c.disconnect);
        EXPECT_EQ(offers.workMode, c.workMode);
        // The language choice is expected to follow the work-mode offer exactly, so no separate
        // column is kept for it.
        EXPECT_EQ(offers.language, c.workMode);
        // Backup actions are expected only while connected, including none in Demo.
        EXPECT_EQ(offers.backupActions, c.connection == Connection::Connected);
    }
}

// Rows trace the backup page's steps, e.g. on a connected unit Create offers only read until the
// registration memory is read, after which save joins it; Restore offers load, and write only once
// a file is loaded.
TEST(Offers, TheSharedCommandsServeTheActivePage) {
    const struct {
        const char* what;
        Connection connection;
        Page page;
        BackupAction action;
        bool registrationRead, fileLoaded;
        Shared shared;
    } cases[] = {
        {"connected, main page",
         Connection::Connected,
         Page::Main,
         BackupAction::None,
         false,
         false,
         {false, false, false, false, false}},
        {"connected, settings page",
         Connection::Connected,
         Page::RpuSettings,
         BackupAction::None,
         false,
         false,
         {true, true, true, true, true}},
        {"connected, backup page entered",
         Connection::Connected,
         Page::Backup,
         BackupAction::None,
         false,
         false,
         {false, false, false, false, false}},
        {"connected, create",
         Connection::Connected,
         Page::Backup,
         BackupAction::Create,
         false,
         false,
         {true, false, false, false, false}},
        {"connected, create, read",
         Connection::Connected,
         Page::Backup,
         BackupAction::Create,
         true,
         false,
         {true, false, true, false, false}},
        {"connected, restore",
         Connection::Connected,
         Page::Backup,
         BackupAction::Restore,
         false,
         false,
         {false, false, false, true, false}},
        {"connected, restore, loaded",
         Connection::Connected,
         Page::Backup,
         BackupAction::Restore,
         false,
         true,
         {false, true, false, true, false}},
        {"connected, delete",
         Connection::Connected,
         Page::Backup,
         BackupAction::Delete,
         false,
         true,
         {false, false, false, false, false}},
        {"demo, settings page",
         Connection::Demo,
         Page::ReleSettings,
         BackupAction::None,
         false,
         false,
         {false, false, true, true, true}},
        {"demo, backup page",
         Connection::Demo,
         Page::Backup,
         BackupAction::None,
         false,
         false,
         {false, false, false, true, false}},
        {"demo, backup page, loaded",
         Connection::Demo,
         Page::Backup,
         BackupAction::Restore,
         false,
         true,
         {false, false, true, true, false}},
        {"demo, create",
         Connection::Demo,
         Page::Backup,
         BackupAction::Create,
         false,
         true,
         {false, false, false, false, false}},
        {"link failed, settings page",
         Connection::LinkFailed,
         Page::RpuSettings,
         BackupAction::None,
         false,
         false,
         {false, false, false, false, false}},
        {"not connected, backup page",
         Connection::NotConnected,
         Page::Backup,
         BackupAction::Create,
         true,
         true,
         {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        // Every row starts from the base state and then sets the three backup fields, so fields a
        // row leaves false stay false.
        SessionState state = StateOf(c.connection, c.page);
        state.backup.action = c.action;
        state.backup.registrationRead = c.registrationRead;
        state.backup.fileLoaded = c.fileLoaded;
        EXPECT_EQ(SharedOf(OffersOf(state)), c.shared) << c.what;
    }
}

TEST(Offers, FirmwareWorkLocksThePagesTheChoiceAndForUpdatesTheLink) {
    SessionState state = StateOf(Connection::Connected, Page::Main);
    state.firmware.fileReady = true;
    EXPECT_TRUE(OffersOf(state).upload);
    // The same state runs both kinds of work, and fileReady stays true throughout, so a false
    // upload offer here comes from the work alone.
    for (const FirmwareWork work : {FirmwareWork::ReadingFile, FirmwareWork::Updating}) {
        state.firmware.work = work;
        const Offers offers = OffersOf(state);
        EXPECT_FALSE(offers.pages);
        EXPECT_FALSE(offers.modeChoice);
        EXPECT_FALSE(offers.upload);
        // While a firmware file is read the link may still be dropped, but not during an update.
        EXPECT_EQ(offers.disconnect, work == FirmwareWork::ReadingFile);
    }
}

} // namespace
} // namespace tunbox

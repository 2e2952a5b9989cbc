/*
 * Derives page-area changes and the enabled controls from a SessionState; OffersOf reads only the
 * state, so the window can recompute it after every publish.
 */
#include "session/SessionState.h"

namespace tunbox {

bool IsSettingsPage(Page page) {
    return page == Page::ReleSettings || page == Page::RpuSettings;
}

void ShowPageAndTab(PageArea& area, Page page) {
    area.shown = true;
    area.active = page;
    // Tabs are only ever switched on here, so showing Main leaves an already shown Backup tab
    // visible.
    area.backupTab = area.backupTab || page == Page::Backup;
    area.releTab = area.releTab || page == Page::ReleSettings;
    area.rpuTab = area.rpuTab || page == Page::RpuSettings;
}

Offers OffersOf(const SessionState& state) {
    Offers offers;
    const Connection connection = state.connection;
    const FirmwareWork work = state.firmware.work;
    const bool connected = connection == Connection::Connected;
    const bool demo = connection == Connection::Demo;
    offers.connect = connection == Connection::NotConnected || connection == Connection::LinkFailed;
    // Disconnect stays off while a firmware update runs, but not while a file is only being read.
    offers.disconnect = connected && work != FirmwareWork::Updating;
    offers.workMode = connection == Connection::NotConnected || demo;
    offers.language = offers.workMode;
    offers.backupActions = connected;
    offers.pages = work == FirmwareWork::None;
    offers.modeChoice = work == FirmwareWork::None;
    offers.upload = state.firmware.fileReady && work == FirmwareWork::None;

    // The shared commands serve the active page.
    const Page page = state.pages.active;
    const BackupState& backup = state.backup;
    // In demo work, settings pages offer save, load and defaults, but read and write only with a
    // connected unit.
    if (IsSettingsPage(page) && (connected || demo)) {
        offers.read = offers.write = connected;
        offers.save = offers.load = offers.defaults = true;
    } else if (page == Page::Backup && connected) {
        if (backup.action == BackupAction::Create) {
            offers.read = true;
            offers.save = backup.registrationRead;
        } else if (backup.action == BackupAction::Restore) {
            offers.load = true;
            offers.write = backup.fileLoaded;
        }
    } else if (page == Page::Backup && demo && backup.action != BackupAction::Create) {
        // Without a unit a backup file is loaded, then saved under another name.
        offers.load = true;
        // This branch also covers action None and Delete, so in demo work Load is offered before
        // any action is chosen.
        offers.save = backup.fileLoaded;
    }
    return offers;
}

} // namespace tunbox

#pragma once

#include "link/UnitIdentity.h"
#include "model/OperatingMode.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tunbox {

// How the session works with a unit.
enum class Connection {
    NotConnected, // no unit in work: Connect is offered, the page area hidden
    Demo,         // demo work: the pages without a unit
    Connected,    // the unit's pipes are open and the session works with it
    LinkFailed,   // a link initialisation failed: Connect is offered again, the pages stay
};

// The pages of the page area, in their order.
enum class Page {
    Main = 0,         // "Главная": identity, operating mode, firmware
    Backup = 1,       // "Резервная копия": the registration memory
    ReleSettings = 2, // "Режимы реле и выхода ОК": repeater and relay-module units
    RpuSettings = 3, // "... (РПУ в автономном режиме)": the receiver in autonomous work
};

bool IsSettingsPage(Page page);

// The page area: whether it is shown (it covers the welcome area), which page
// is active and which of the three extra pages have their tab shown.
struct PageArea {
    bool shown = false;
    Page active = Page::Main;
    bool backupTab = false;
    bool releTab = false;
    bool rpuTab = false;

    bool operator==(const PageArea&) const = default;
};

// The area shown with page active and its tab shown beside the others.
void ShowPageAndTab(PageArea& area, Page page);

// What the firmware work of the main page is busy with: reading a file chosen
// in the list, or updating the unit (its file read, then uploaded).
enum class FirmwareWork { None, ReadingFile, Updating };

// The label of a firmware file's details, each set by the file read that
// reached it: a file of the wrong type still shows its name, size and date.
struct FirmwareFileShown {
    QString name;
    QString size;
    QString date;
    int typeTextId = 0; // 10019 "ПО для KLT-RPU", 10020 "ПО для KLT-MRO"
    QString version;

    bool operator==(const FirmwareFileShown&) const = default;
};

// The main page: the operating mode chosen, the firmware files of its family
// and the file read last.
struct FirmwareState {
    OperatingMode chosen = OperatingMode::None; // RPU_rb, RTR_rb, MRO_rb
    bool rtrOffered = true;                     // RTR_rb shown
    bool listShown = true;  // the file list and its update button (hidden in demo work)
    QStringList files;      // the list, the candidate last
    int scans = 0;          // counts the scans: every scan refills the list
    bool fileReady = false; // a file of the list was read and may be uploaded
    bool detailsShown = false;
    FirmwareFileShown details;
    FirmwareWork work = FirmwareWork::None;

    bool operator==(const FirmwareState&) const = default;
};

// Which action of the backup page the shared commands serve.
enum class BackupAction { None, Create, Restore, Delete };

// The backup page.
struct BackupState {
    int typeTextId = 0; // the unit's type text (Dev2TypeLabel2); 0 for none
    BackupAction action = BackupAction::None;
    bool registrationRead = false;            // the registration memory was read for a backup
    bool fileLoaded = false;                  // a backup file was loaded, or its dialog cancelled
    OperatingMode mode = OperatingMode::None; // RPU_RTRRadioGr: Rpu, Rtr or None
    bool modeEnabled = false;
    bool fieldsEnabled = false; // the object number and the module address
    QString objectNumber;
    QString moduleAddress;
    QStringList moduleAddresses; // the address list of the mode
    QString fileName;
    QString confCode;

    bool operator==(const BackupState&) const = default;
};

// Everything the session knows of its work. The window shows it; no control
// holds state of its own beyond what the user is typing.
struct SessionState {
    Connection connection = Connection::NotConnected;
    // The unit that answered the last link initialisation; DeviceMode -1 while
    // none is known (before every link initialisation and when not connected).
    UnitIdentity unit;
    // The page whose entry last initialised the link, none before the first.
    std::optional<Page> linkPage;
    PageArea pages;
    // The identity labels: the type text and the version text of the unit last
    // identified, kept until cleared.
    int typeTextId = 0;
    QString versionText;
    FirmwareState firmware;
    BackupState backup;
    // Units on the USB bus when the session last looked; -1 before it did.
    int unitsOnBus = -1;

    bool operator==(const SessionState&) const = default;
};

// What the user may do in a state: the controls the window enables.
struct Offers {
    bool connect = false;
    bool disconnect = false;
    bool workMode = false; // the choice between demo and on-line work
    bool language = false; // "Select language"
    bool read = false;
    bool write = false;
    bool save = false;
    bool load = false;
    bool defaults = false;
    bool backupActions = false; // "Создать" and "Восстановить" ("Удалить" always)
    bool pages = false;         // choosing a page (the page control)
    bool modeChoice = false; // the operating mode buttons and the file list
    bool upload = false;     // "Обновить ПО устройства"

    bool operator==(const Offers&) const = default;
};

Offers OffersOf(const SessionState& state);

} // namespace tunbox

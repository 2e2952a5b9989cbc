/*
 * Drives the session's link to the unit: choosing demo or on-line work, connecting, disconnecting,
 * watching the bus and the work done on entering a page. In on-line work every page entry closes
 * the link and initialises it anew: CmdLink for the main page, CmdLinkPages for the backup and
 * settings pages. A failed initialisation on another page shows its error and re-enters the main
 * page. All state lives in core_.state, where InitialiseLink copies the unit's identity before the
 * main page reads it. firmware_ chooses operating modes and offers updates, and transfers_ reads
 * the settings.
 */
#include "session/ConnectionFlow.h"

#include "app/MessageIds.h"
#include "link/CommandFrame.h"
#include "session/FirmwareFlow.h"
#include "session/ResultMessages.h"
#include "session/SessionCore.h"
#include "session/TransferFlow.h"

namespace tunbox {

// Demo work clears the identity and runs the demo main-page entry. On-line work only hides the
// page area; Connect does the rest.
void ConnectionFlow::ChooseWorkMode(bool demo) {
    SessionState& state = core_.state;
    if (demo) {
        state.connection = Connection::Demo;
        core_.ClearIdentity();
        firmware_.OperatingModeChosen();
        state.pages.active = Page::Main;
        state.pages.shown = true;
        EnterActivePage();
        return;
    }
    state.connection = Connection::NotConnected;
    state.pages.active = Page::Main;
    state.pages.shown = false;
}

void ConnectionFlow::Connect() {
    const bool opened = core_.unit.OpenUnit();
    // The transport could not look for units (USB could not start) or the one
    // unit found would not open: the system's reason, in its own words, before
    // the usual warning.
    const std::string openError = core_.transport.OpenErrorText();
    // The system's reason is shown whenever the transport gives one, whether or not the unit
    // opened.
    if (!openError.empty())
        core_.ShowBox({Note{0, QStringLiteral("Error")},
                       Note{0, QString::fromLocal8Bit(openError.c_str())}, MessageIcon::Error,
                       MessageButtons::Ok});
    if (opened) {
        core_.state.connection = Connection::Connected;
        core_.Status(msg::UnitFound);
        core_.state.pages.active = Page::Main;
        core_.state.pages.shown = true;
        EnterActivePage();
        return;
    }
    // On failure the number of devices decides the warning.
    ReportUnitCount(core_.transport.DeviceCount());
}

void ConnectionFlow::ReportUnitCount(unsigned count) {
    // A count of 0 picks NoUnit; every other count picks SeveralUnits. Either way the session
    // fails with NoUnit.
    const int message = count == 0 ? msg::NoUnit : msg::SeveralUnits;
    core_.Status(message);
    core_.ShowBox(
        {Message(msg::WarningCaption), Message(message), MessageIcon::Error, MessageButtons::Ok});
    core_.Fail(Failure::NoUnit);
}

void ConnectionFlow::Disconnect() {
    // The session returns to not connected whether or not the close succeeded; only a failed close
    // is reported as an error.
    if (core_.unit.CloseLink()) {
        core_.Status(msg::LinkBroken);
    } else {
        core_.ReportError(msg::BreakSendFailed);
        core_.Fail(Failure::Unit);
    }
    core_.ResetToDisconnected();
}

void ConnectionFlow::EnterActivePage() {
    if (core_.Demo())
        EnterDemoPage();
    else
        EnterOnLinePage();
}

void ConnectionFlow::FollowBus() {
    SessionState& state = core_.state;
    const int count = static_cast<int>(core_.transport.PresentUnits());
    const int before = state.unitsOnBus;
    state.unitsOnBus = count;
    // The first look only learns what is there.
    if (before < 0 || count == before)
        return;
    switch (state.connection) {
    case Connection::Connected:
        // A connected session reacts only when the count drops to zero; any other change is
        // ignored.
        if (count == 0) {
            core_.ReportError(msg::LinkLost);
            core_.Fail(Failure::Unit);
            core_.ResetToDisconnected();
        }
        break;
    case Connection::NotConnected:
    case Connection::LinkFailed:
        // Example: a change from 1 to 2 units reports UnitPluggedIn, and one from 2 to 1 reports
        // UnitRemoved.
        core_.Status(count > before ? msg::UnitPluggedIn : msg::UnitRemoved);
        break;
    case Connection::Demo:
        break;
    }
}

// Demo work: no traffic with a unit; the settings pages show the factory settings.
void ConnectionFlow::EnterDemoPage() {
    SessionState& state = core_.state;
    const Page page = state.pages.active;
    // The main page hides the firmware list and details, and every other page forgets the backup
    // page's state.
    if (page == Page::Main) {
        state.firmware.listShown = false;
        state.firmware.detailsShown = false;
    } else {
        state.backup.action = BackupAction::None;
        state.backup.fileLoaded = false;
        state.backup.typeTextId = 0;
    }
    if (IsSettingsPage(page))
        core_.ApplyFactorySettings();
}

// On-line work: every page entry breaks the link and initialises it anew; the
// result of the last initialisation this call attempted decides how it ends.
void ConnectionFlow::EnterOnLinePage() {
    SessionState& state = core_.state;
    // When the link cannot be closed it cannot be reinitialised, so the session is reset.
    if (!core_.unit.CloseLink()) {
        core_.ReportError(msg::LinkLost);
        core_.Fail(Failure::Unit);
        core_.ResetToDisconnected();
        return;
    }
    core_.Status(msg::Connecting);
    core_.SetProgress(0);
    // The device mode is cleared before initialisation so that a stale identity cannot steer the
    // mode choice.
    state.unit.DeviceMode = DeviceModeNone;

    OpenLinkResult result = OpenLinkResult::Ok;
    if (state.pages.active == Page::Main) {
        const std::optional<OpenLinkResult> entered = EnterMainPage();
        // An empty result means an update failed and the session has already been reset, so this
        // call ends without status.
        if (!entered)
            return;
        result = *entered;
    }

    // The page checks are separate ifs. After a fallback, the nested entry has already run for the
    // main page, and this call still ends with the failed result it got.
    if (state.pages.active == Page::Backup) {
        result = InitialiseLink(CmdLinkPages);
        if (result == OpenLinkResult::Ok) {
            // A successful backup entry clears every trace of a previous visit: file, codes, mode
            // and addresses.
            BackupState& backup = state.backup;
            backup.action = BackupAction::None;
            backup.registrationRead = false;
            backup.fileLoaded = false;
            backup.fileName.clear();
            backup.confCode.clear();
            backup.mode = OperatingMode::None;
            backup.modeEnabled = false;
            backup.fieldsEnabled = false;
            backup.objectNumber.clear();
            backup.moduleAddress.clear();
            backup.moduleAddresses.clear();
        } else {
            FallBackToMainPage(result);
        }
    }

    if (IsSettingsPage(state.pages.active)) {
        // A settings page reads the unit's settings right after connecting, except in unattended
        // work.
        result = InitialiseLink(CmdLinkPages);
        if (result != OpenLinkResult::Ok)
            FallBackToMainPage(result);
        else if (!unattended_)
            transfers_.ReadUnit();
    }

    if (result == OpenLinkResult::Ok) {
        core_.Status(msg::Connected);
        return;
    }
    // The page area stays visible and the work mode locked; Connect is offered.
    core_.ErrorBox(Message(msg::ConnectFailed));
    core_.Status(msg::ConnectFailed);
    core_.Fail(Failure::Unit);
    // Only Connected becomes LinkFailed; other states are left as they were.
    if (state.connection == Connection::Connected)
        state.connection = Connection::LinkFailed;
}

std::optional<OpenLinkResult> ConnectionFlow::EnterMainPage() {
    SessionState& state = core_.state;
    // The firmware list is shown before initialisation, so it stays shown whether or not
    // initialisation succeeds.
    state.firmware.listShown = true;

    const OpenLinkResult result = InitialiseLink(CmdLink);
    if (result != OpenLinkResult::Ok) {
        ShowLinkError(result);
        return result;
    }

    // A copy taken right after initialisation; both switches below decide on it.
    const UnitIdentity unit = state.unit;
    // Scans are quiet while the modes change and are restored after the tab decisions.
    firmware_.SetScansQuiet(true);
    // A receiver selects Rpu, a relay module selects Mro and a partner unchecks the modes; other
    // device modes change nothing.
    switch (unit.DeviceMode) {
    case DeviceModeReceiver:
        firmware_.ChooseOperatingMode(OperatingMode::Rpu);
        break;
    case DeviceModeRelayModule:
        firmware_.ChooseOperatingMode(OperatingMode::Mro);
        break;
    case DeviceModePartner:
        firmware_.UncheckModes();
        break;
    default:
        break;
    }
    state.firmware.detailsShown = false;

    switch (unit.DeviceMode) {
    case DeviceModeReceiver:
        state.pages.backupTab = true;
        // A receiver gets the backup tab either way. Below SettingsPagesVersion it loses the relay
        // and receiver tabs and no rtr is offered.
        if (unit.DeviceVersion < SettingsPagesVersion) {
            state.pages.releTab = false;
            state.pages.rpuTab = false;
            state.firmware.rtrOffered = false;
        } else {
            state.firmware.rtrOffered = true;
            firmware_.OperatingModeChosen();
        }
        break;
    case DeviceModeRelayModule:
        core_.ShowTabs(false, true, false);
        break;
    case DeviceModePartner:
        core_.ShowTabs(false, false, false);
        break;
    default:
        break;
    }
    firmware_.SetScansQuiet(false);

    // With a newer firmware found, attended work asks first. A declined offer or a successful
    // update keeps the link result.
    if (!firmware_.ScanFirmwareFolder())
        core_.Status(msg::NoNewFirmware);
    else if (!unattended_ && core_.Ask(Message(msg::UpdateQuestion)) && !UpdateOffered())
        return std::nullopt;
    return result;
}

OpenLinkResult ConnectionFlow::InitialiseLink(std::uint8_t command) {
    SessionState& state = core_.state;
    // OpenLink works on a copy, so a failure leaves state.unit untouched. Only success records the
    // identity, the page linked, the type and the version text.
    UnitIdentity identity = state.unit;
    const OpenLinkResult result = core_.unit.OpenLink(command, identity);
    if (result != OpenLinkResult::Ok)
        return result;
    state.unit = identity;
    state.linkPage = state.pages.active;
    state.typeTextId = identity.TypeTextId;
    state.versionText = QString::fromStdString(FormatDeviceVersion(identity.DeviceVersion));
    state.backup.typeTextId = identity.TypeTextId;
    return result;
}

// In on-line work this re-entry runs the whole main-page entry, including its own link
// initialisation.
void ConnectionFlow::FallBackToMainPage(OpenLinkResult result) {
    ShowLinkError(result);
    core_.state.pages.active = Page::Main;
    core_.state.pages.shown = true;
    EnterActivePage();
}

void ConnectionFlow::ShowLinkError(OpenLinkResult result) {
    core_.ErrorBox(Message(MessageOf(result)));
}

bool ConnectionFlow::UpdateOffered() {
    FirmwareState& firmware = core_.state.firmware;
    core_.image.Clear();
    firmware.work = FirmwareWork::Updating;
    core_.SetBusy(true);

    // A firmware file that cannot be read is not a failed update: the method returns true and the
    // page stays usable.
    if (!firmware_.ReadFirmwareFile(core_.newFirmwareFile)) {
        // The page is usable again at once: the list, the mode buttons and
        // "Разорвать" come back with the page control.
        firmware.work = FirmwareWork::None;
        core_.SetBusy(false);
        return true;
    }
    firmware.detailsShown = true;
    // The upload is given a callback that disconnects and reconnects. Any end other than Failed
    // counts as success.
    const FirmwareFlow::UpdateEnd end = firmware_.UploadWithSafetyCopy([&] {
        Disconnect();
        Connect();
    });
    firmware.work = FirmwareWork::None;
    return end != FirmwareFlow::UpdateEnd::Failed;
}

} // namespace tunbox

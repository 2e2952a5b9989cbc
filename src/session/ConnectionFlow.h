#pragma once

#include "link/LinkInit.h"
#include "session/SessionState.h"

#include <cstdint>
#include <optional>

namespace tunbox {

class FirmwareFlow;
class SessionCore;
class TransferFlow;

// The session's link to the unit: demo or on-line work, connecting and
// disconnecting, and the work done on entering each page, which breaks the
// link and initialises it anew, identifies the unit, decides which pages and
// operating modes fit it, offers a newer firmware and reads the settings.
class ConnectionFlow {
  public:
    ConnectionFlow(SessionCore& core, FirmwareFlow& firmware, TransferFlow& transfers)
        : core_(core), firmware_(firmware), transfers_(transfers) {}

    // "демо" (demo true) or "on-line" chosen.
    void ChooseWorkMode(bool demo);
    // Opens the single attached unit and enters the main page.
    void Connect();
    // Breaks the link and returns to not connected; the pipes stay open.
    void Disconnect();
    // The page-entry work for the active page.
    void EnterActivePage();
    // Looks at the units on the bus: one that arrives or leaves while none is
    // connected is told on the status line; a connected unit that leaves ends
    // the connection at once, as the next exchange would have.
    void FollowBus();
    // Unattended work (the command line's jobs): a page entry asks no question
    // and reads no settings by itself; the job offers and reads what it needs.
    void SetUnattended(bool unattended) { unattended_ = unattended; }
    // After looking for units: count units (0 or several) were found where one
    // is needed; the status line and a warning box say so.
    void ReportUnitCount(unsigned count);

  private:
    void EnterDemoPage();
    void EnterOnLinePage();
    // The main page's part of an on-line page entry: the link result, or
    // nothing when an offered firmware update failed and the session is reset.
    std::optional<OpenLinkResult> EnterMainPage();
    // A link initialisation whose success identifies the unit.
    OpenLinkResult InitialiseLink(std::uint8_t command);
    // After a failed link initialisation on another page: its box, then the
    // whole on-line main-page entry once more.
    void FallBackToMainPage(OpenLinkResult result);
    void ShowLinkError(OpenLinkResult result);
    // The update offered after connecting, once the user agreed; false when it
    // failed and the session went back to not connected.
    bool UpdateOffered();

    SessionCore& core_;
    FirmwareFlow& firmware_;
    TransferFlow& transfers_;
    bool unattended_ = false;
};

} // namespace tunbox

#pragma once

#include "model/OperatingMode.h"
#include "session/SafetyCopy.h"

#include <QString>

#include <functional>

namespace tunbox {

class SessionCore;
class TransferFlow;

// The main page's operating mode and firmware: which pages the chosen mode
// offers, the firmware files of its family, reading one of them into the
// working image and uploading it to the unit. What follows a failed upload is
// decided here: its message, the progress bar back to 0, and the session not
// connected with the mode choice usable again.
class FirmwareFlow {
  public:
    FirmwareFlow(SessionCore& core, TransferFlow& transfers)
        : core_(core), safetyCopy_(core, transfers) {}

    // The user checked the button of mode: the mode rule runs when the choice
    // changed (a button already checked stays quiet).
    void ChooseOperatingMode(OperatingMode mode);
    // No button checked (a partner-brand unit); no rule runs.
    void UncheckModes();
    // The mode rule for the chosen mode (DevOperModeGrB_rbClick): the tabs that
    // fit it and the unit, the message when the unit's firmware does not serve
    // it, and the file list of its family.
    void OperatingModeChosen();

    // Refills the file list for the chosen mode and withdraws a file read
    // before; true, with the candidate in newFirmwareFile, when the newest file
    // is newer firmware of the unit's kind. A candidate whose name gives no
    // version is reported unless the scans are quiet.
    bool ScanFirmwareFolder();
    // While the main page's entry checks the mode buttons, their rescans show no
    // box: the entry's own scan follows and reports once.
    void SetScansQuiet(bool quiet) { quietScans_ = quiet; }

    // Checks one firmware file of "base" (or the file at an absolute path),
    // shows its details and makes its bytes the working image; false after
    // reporting why not (the image untouched).
    bool ReadFirmwareFile(const QString& fileName);
    // A click in the file list on entry index: reads that file, if any.
    void ReadListEntry(int index);

    // How an update ended.
    enum class UpdateEnd {
        Done,     // uploaded and connected anew (or the new connection reported why not)
        Declined, // no safety copy could be made and the user kept the firmware
        Failed,   // an exchange failed; the session is not connected
    };
    using Reconnect = std::function<void()>;

    // "Обновить ПО устройства": uploads the file last read, then reconnect runs
    // (it breaks the link and connects again to identify the new firmware).
    UpdateEnd UpdateFromChosenFile(const Reconnect& reconnect);
    // The working image uploaded with a safety copy before it; when the unit
    // accepted it, reconnect runs and the unit is checked against the copy.
    UpdateEnd UploadWithSafetyCopy(const Reconnect& reconnect);
    // Sends the working image and reports the unit's verdict. A failure leaves
    // the session not connected.
    bool UploadWorkingImage();

    // The files of the safety copy the last update made (none when it made none).
    const QStringList& SafetyCopyFiles() const { return safetyCopy_.Files(); }

  private:
    SessionCore& core_;
    SafetyCopy safetyCopy_;
    bool quietScans_ = false;
};

} // namespace tunbox

#pragma once

#include "model/ProcessEnd.h"

#include <QtGlobal>

#include <optional>
#include <span>
#include <vector>

namespace tunbox {

class SessionCore;

// "Считать" and "Записать": the registration memory between the unit and the
// working image on the backup page, the settings block between the unit and
// both settings pages on a settings page. Every failed exchange leaves the
// session not connected; a failed read changes neither the image nor a page.
class TransferFlow {
  public:
    explicit TransferFlow(SessionCore& core) : core_(core) {}

    void ReadUnit();
    void WriteUnit();

    // The settings block as the unit has it; nothing after a failed exchange,
    // which is reported and leaves the session not connected.
    std::optional<std::vector<quint32>> ReadSettingsBlock();
    // The active settings page takes its bytes of a block read from the unit,
    // as "Считать" shows them; the other page keeps what it showed. A cell
    // outside its range goes to end; false when end was told.
    bool TakeSettings(std::span<const quint32> block, ProcessEnd& end);

  private:
    void ReadRegistration();
    void ReadSettings();
    void WriteRegistration();
    void WriteSettings();
    void ExchangeFailed(int messageId);

    SessionCore& core_;
};

} // namespace tunbox

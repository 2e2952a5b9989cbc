#pragma once

#include "link/BlockTransfer.h"
#include "model/RejectedCell.h"
#include "session/SessionState.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tunbox {

class SessionCore;

// "Считать" and "Записать": the registration memory between the unit and the
// working image on the backup page, the settings block between the unit and
// both settings pages on a settings page. Every write is read back and
// compared. Every failed exchange leaves the session not connected; a failed
// read changes neither the image nor a page.
class TransferFlow {
  public:
    explicit TransferFlow(SessionCore& core) : core_(core) {}

    void ReadUnit();
    void WriteUnit();

    // Reads count blocks at address into values (only on Ok), the status line
    // showing statusId with the percentage in place of the read's own texts
    // (0: no text, the progress bar alone). Nothing else is shown.
    BlockResult Read(std::uint8_t count, std::uint8_t address, std::vector<quint32>& values,
                     int statusId);
    // The same; a failure shows its message and leaves the session not
    // connected (false).
    bool ReadArea(std::uint8_t count, std::uint8_t address, std::vector<quint32>& values,
                  int statusId);
    // Writes count blocks at address, reads them back and compares the first
    // compared bytes. True, after successId (status and notice), when the unit
    // holds what was written. A failed write or read back is reported as any
    // failed exchange; a difference names blockNameId, the first differing byte
    // and both values in an error box and leaves the session connected.
    bool WriteVerified(std::uint8_t count, std::uint8_t address, const std::vector<quint32>& values,
                       std::size_t compared, int blockNameId, int successId);

    // The settings block with the bytes of page's layout replaced by the
    // factory settings of that page; the other page's bytes as in block.
    static std::vector<quint32> WithFactorySettings(std::vector<quint32> block, Page page);
    // Writes block as the settings block, verified (successId when it holds).
    bool WriteSettingsBlock(const std::vector<quint32>& block, int successId);

    // The settings block as the unit has it; nothing after a failed exchange,
    // which is reported and leaves the session not connected.
    std::optional<std::vector<quint32>> ReadSettingsBlock();
    // The active settings page takes its bytes of a block read from the unit,
    // as "Считать" shows them, but only when every one passes its range test;
    // otherwise the page keeps what it showed and the first refused cell is
    // returned. The other page keeps what it showed in any case.
    std::optional<RejectedCell> TakeSettings(std::span<const quint32> block);

  private:
    void ReadRegistration();
    void ReadSettings();
    void WriteRegistration();
    void WriteSettings();
    // The unit's settings block failed the active page's range test: the page
    // stays, the unit stays connected, and its factory settings are offered.
    void OfferFactorySettings(const std::vector<quint32>& block, int byte, quint32 value);
    void ExchangeFailed(int messageId);

    SessionCore& core_;
};

} // namespace tunbox

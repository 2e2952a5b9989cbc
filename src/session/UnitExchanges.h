#pragma once

#include "link/BlockTransfer.h"
#include "link/FirmwareUpload.h"
#include "link/LinkInit.h"

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace tunbox {

class SessionCore;

// Every exchange the session has with the unit, each run through the
// session's exchange runner and entered in its exchange log with its result,
// the message that result is shown with, its duration and the bytes it moved
// (and, in the log's detail level, every event on the link). Nothing is shown
// to the user here: the workflows decide that.
class UnitExchanges {
  public:
    explicit UnitExchanges(SessionCore& core) : core_(core) {}

    // Looks for the single unit and opens its pipes.
    bool OpenUnit();
    bool CloseLink();
    OpenLinkResult OpenLink(std::uint8_t command, UnitIdentity& identity);
    // A read whose percentages the status line shows as statusId (0: none)
    // in place of the read's own texts; what names it in the log ("read-blocks",
    // "verify-blocks" for a write read back, "copy-blocks" for a safety copy).
    BlockResult ReadBlocks(std::uint8_t count, std::uint8_t address, std::vector<quint32>& values,
                           int statusId, const char* what = "read-blocks");
    BlockResult WriteBlocks(std::uint8_t count, std::uint8_t address,
                            const std::vector<quint32>& values);
    UploadResult Upload(const std::vector<quint32>& image, std::size_t size);
    // Drops what either pipe still holds.
    void FlushPipes();

  private:
    SessionCore& core_;
};

} // namespace tunbox

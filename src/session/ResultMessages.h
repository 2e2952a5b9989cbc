#pragma once

#include "link/BlockTransfer.h"
#include "link/FirmwareUpload.h"
#include "link/LinkInit.h"

namespace tunbox {

// The catalogue message the user sees for a failed exchange; 0 for Ok.

// A link initialisation: 10002, 10084, 10003 or 10004.
int MessageOf(OpenLinkResult result);
// A block read: 10054, 10084, 10056 or 10058.
int ReadMessageOf(BlockResult result);
// A block write: 10050, 10084, 10053 or 10085.
int WriteMessageOf(BlockResult result);
// A firmware upload: 10085, 10024 or 10084.
int MessageOf(UploadResult result);

} // namespace tunbox

#pragma once

#include "link/UsbIds.h"

#include <functional>
#include <memory>
#include <vector>

namespace tunbox {

// Tells when a device with one of the ids arrives on the USB bus or leaves it,
// through libusb's hot-plug events, on a thread of its own that lives as long
// as the watcher. Only where libusb can report such events; Start says so.
class UsbPresenceWatcher {
  public:
    UsbPresenceWatcher(std::vector<UsbId> ids, std::function<void()> changed);
    ~UsbPresenceWatcher();
    UsbPresenceWatcher(const UsbPresenceWatcher&) = delete;
    UsbPresenceWatcher& operator=(const UsbPresenceWatcher&) = delete;

    // Registers for the events and starts listening; false when libusb has no
    // hot-plug events here or cannot start (the caller then looks at the bus
    // now and then itself).
    bool Start();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The version of the libusb the program runs with, as "1.0.26.11724".
std::string LibusbVersion();

} // namespace tunbox

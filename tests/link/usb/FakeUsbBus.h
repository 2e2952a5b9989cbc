#pragma once

#include "ScriptedUsbDevice.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace tunbox::test {

// An open handle of the fake libusb.
struct FakeHandle {
    ScriptedUsbDevice* device = nullptr;
    unsigned generation = 0; // of the device when opened; a pulled cable ends it
    std::set<int> claimed;
    bool autoDetach = false;
    std::set<int> detached; // interfaces whose kernel driver we detached
};

// The USB bus the fake libusb shows: the devices plugged in, failures of
// libusb itself, and the count of everything the host took and must give
// back.
class FakeUsbBus {
  public:
    static FakeUsbBus& Instance();

    // No devices, no failures, nothing outstanding.
    void Reset();
    ScriptedUsbDevice& Plug(UsbId id, std::vector<FakeInterfaceSetting> settings,
                            std::uint8_t version = 104);
    const std::vector<std::unique_ptr<ScriptedUsbDevice>>& Devices() const { return devices_; }

    // libusb_init and libusb_get_device_list fail with these results when
    // not 0.
    int initResult = 0;
    int listResult = 0;
    // A device manager tells libusb about devices coming and going. Without
    // one a context's device list stays as the bus was when the context
    // started: devices plugged in since are missing, and a device pulled out
    // (or plugged in again, which gives it a new address) is still listed but
    // no longer opens, until a transfer on it fails for want of the device.
    bool hotplug = true;
    // Whether libusb says it has hot-plug events here.
    bool hotplugEvents = true;

    // Announces a device's arrival or leaving to the hot-plug callbacks: they
    // run on the thread that handles libusb's events, once it next does.
    void Announce(ScriptedUsbDevice& device, bool arrived);
    // The announcements not yet handled, taken by the thread handling events;
    // waits up to timeoutMs for one when there are none.
    std::vector<std::pair<ScriptedUsbDevice*, bool>> TakeAnnouncements(int timeoutMs);

    // Outstanding resources, changed by the fake libusb.
    int contexts = 0;
    int deviceLists = 0;
    int configDescriptors = 0;
    std::set<FakeHandle*> handles;
    int closedWhileClaimed = 0;
    int claims = 0; // libusb_claim_interface calls that succeeded

    // Empty when the host gave back everything it took; otherwise what it kept.
    std::string Leaks() const;

  private:
    std::vector<std::unique_ptr<ScriptedUsbDevice>> devices_;
    std::mutex announcementsMutex_;
    std::condition_variable announced_;
    std::deque<std::pair<ScriptedUsbDevice*, bool>> announcements_;
};

} // namespace tunbox::test

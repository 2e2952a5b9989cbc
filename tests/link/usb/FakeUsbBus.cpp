/*
 * Holds the one process-wide bus that the fake libusb reads. Plug adds devices the bus owns. Reset
 * puts everything back to its defaults between tests. Leaks turns the counters the fake libusb
 * raises and lowers into a report. Announcements pass from the test's thread to the thread
 * handling libusb events through a queue guarded by a mutex and a condition variable.
 */
#include "FakeUsbBus.h"

namespace tunbox::test {

FakeUsbBus& FakeUsbBus::Instance() {
    static FakeUsbBus bus;
    return bus;
}

void FakeUsbBus::Reset() {
    // Deletes the handles a test left open before dropping the devices they point at, so no handle
    // outlives its device.
    for (FakeHandle* handle : handles)
        delete handle;
    handles.clear();
    devices_.clear();
    initResult = listResult = 0;
    hotplug = true;
    hotplugEvents = true;
    {
        const std::lock_guard lock(announcementsMutex_);
        announcements_.clear();
    }
    contexts = deviceLists = configDescriptors = closedWhileClaimed = claims = 0;
}

ScriptedUsbDevice& FakeUsbBus::Plug(UsbId id, std::vector<FakeInterfaceSetting> settings,
                                    std::uint8_t version) {
    devices_.push_back(std::make_unique<ScriptedUsbDevice>(id, std::move(settings), version));
    return *devices_.back();
}

void FakeUsbBus::Announce(ScriptedUsbDevice& device, bool arrived) {
    {
        const std::lock_guard lock(announcementsMutex_);
        announcements_.emplace_back(&device, arrived);
    }
    announced_.notify_all();
}

std::vector<std::pair<ScriptedUsbDevice*, bool>> FakeUsbBus::TakeAnnouncements(int timeoutMs) {
    std::unique_lock lock(announcementsMutex_);
    // Returns at once when announcements wait. Otherwise it waits up to timeoutMs and returns an
    // empty vector if none came. All waiting announcements are taken together, oldest first.
    announced_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                        [this] { return !announcements_.empty(); });
    std::vector<std::pair<ScriptedUsbDevice*, bool>> taken(announcements_.begin(),
                                                           announcements_.end());
    announcements_.clear();
    return taken;
}

std::string FakeUsbBus::Leaks() const {
    std::string leaks;
    auto note = [&leaks](int count, const char* what) {
        // Only nonzero counts are written, so the report is empty exactly when nothing is
        // outstanding. claims is not checked: it counts successes, not things held.
        if (count != 0)
            leaks += std::to_string(count) + " " + what + "; ";
    };
    note(contexts, "contexts");
    note(deviceLists, "device lists");
    note(configDescriptors, "config descriptors");
    note(static_cast<int>(handles.size()), "open handles");
    note(closedWhileClaimed, "handles closed with a claimed interface");
    for (const auto& device : devices_)
        note(device->refs, "device references");
    return leaks;
}

} // namespace tunbox::test

/*
 * Reports when a device with one of the given vendor/product ids arrives on the USB bus or leaves
 * it, using libusb hot-plug callbacks. The constructor only stores the ids and the callback. Start
 * checks for hot-plug support, opens a private libusb context, registers one callback for every
 * device, and starts a thread that drives libusb's event handling; OnEvent runs during that
 * handling and filters by id. The destructor stops and joins that thread before deregistering and
 * closing the context.
 */
#include "link/UsbPresenceWatcher.h"

#include <libusb.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

namespace tunbox {

// Shared by the watcher and its listener thread; ids and changed are set before the thread starts,
// and only stopping is written while it runs.
struct UsbPresenceWatcher::Impl {
    std::vector<UsbId> ids;
    std::function<void()> changed;
    libusb_context* context = nullptr;
    // Meaningful only while registered is true; the destructor deregisters only then.
    libusb_hotplug_callback_handle registration = 0;
    bool registered = false;
    std::atomic<bool> stopping{false};
    std::thread listener;

    // Runs on the listener thread for every arrival or departure of any device, so changed is
    // called on that thread and only for listed ids; a device whose descriptor cannot be read is
    // ignored.
    static int LIBUSB_CALL OnEvent(libusb_context*, libusb_device* device, libusb_hotplug_event,
                                   void* self) {
        auto* impl = static_cast<Impl*>(self);
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(device, &descriptor) != LIBUSB_SUCCESS)
            return 0;
        const UsbId id{descriptor.idVendor, descriptor.idProduct};
        if (std::find(impl->ids.begin(), impl->ids.end(), id) != impl->ids.end())
            impl->changed();
        return 0; // stay registered
    }
};

UsbPresenceWatcher::UsbPresenceWatcher(std::vector<UsbId> ids, std::function<void()> changed)
    : impl_(std::make_unique<Impl>()) {
    impl_->ids = std::move(ids);
    impl_->changed = std::move(changed);
}

UsbPresenceWatcher::~UsbPresenceWatcher() {
    // Set first so the listener's loop ends within about one 200 ms wait. Joining before
    // deregistering means libusb is no longer handling events when the registration and context go
    // away.
    impl_->stopping = true;
    if (impl_->listener.joinable())
        impl_->listener.join();
    if (impl_->registered)
        libusb_hotplug_deregister_callback(impl_->context, impl_->registration);
    if (impl_->context)
        libusb_exit(impl_->context);
}

bool UsbPresenceWatcher::Start() {
    // The capability check needs no context. The thread starts only after registration succeeded.
    if (!libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG))
        return false;
    if (libusb_init(&impl_->context) != LIBUSB_SUCCESS) {
        // Cleared so the destructor does not exit a context that never started.
        impl_->context = nullptr;
        return false;
    }
    const int events = LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT;
    // With flags 0, libusb sends no arrival events for devices already plugged in, only later
    // changes. If registration fails, the context stays set and the destructor still exits it,
    // while registered stays false.
    if (libusb_hotplug_register_callback(impl_->context, static_cast<libusb_hotplug_event>(events),
                                         static_cast<libusb_hotplug_flag>(0),
                                         LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY,
                                         LIBUSB_HOTPLUG_MATCH_ANY, &Impl::OnEvent, impl_.get(),
                                         &impl_->registration) != LIBUSB_SUCCESS)
        return false;
    impl_->registered = true;
    // A raw pointer is enough here because the destructor joins the thread before impl_ is
    // destroyed.
    Impl* impl = impl_.get();
    impl_->listener = std::thread([impl] {
        // Events are delivered while libusb handles them; a short wait lets
        // the watcher end soon after it is told to.
        timeval wait{0, 200 * 1000};
        while (!impl->stopping)
            libusb_handle_events_timeout_completed(impl->context, &wait, nullptr);
    });
    return true;
}

std::string LibusbVersion() {
    // libusb_get_version reports the libusb loaded at run time, not the headers the program was
    // built with.
    const libusb_version* version = libusb_get_version();
    return std::to_string(version->major) + '.' + std::to_string(version->minor) + '.' +
           std::to_string(version->micro) + '.' + std::to_string(version->nano);
}

} // namespace tunbox

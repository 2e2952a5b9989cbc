// The libusb calls LibusbTransport makes, over the devices of FakeUsbBus, so
// that the real backend can be tested without a unit. The opaque libusb types
// stand for the fake's own objects: a libusb_device* is a ScriptedUsbDevice*,
// a libusb_device_handle* a FakeHandle*, a libusb_context* a FakeContext*.
#include "FakeUsbBus.h"

#include <libusb.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

using tunbox::test::FakeEndpoint;
using tunbox::test::FakeHandle;
using tunbox::test::FakeInterfaceSetting;
using tunbox::test::FakeUsbBus;
using tunbox::test::ScriptedUsbDevice;

namespace {

// What the bus held when the context started, each device with its plug-in.
struct FakeContext {
    // Each device that was present at libusb_init, paired with its Generation then. Without
    // hotplug, libusb_get_device_list returns exactly these pairs, even for a device pulled since.
    // ForgetDevice is the only thing that removes entries.
    std::vector<std::pair<ScriptedUsbDevice*, unsigned>> devicesAtStart;
};

// Every FakeContext made by libusb_init that libusb_exit has not yet destroyed. ForgetDevice walks
// this set, so a lost device leaves the snapshot of each live context, not just one.
std::set<FakeContext*>& Contexts() {
    static std::set<FakeContext*> contexts;
    return contexts;
}

// libusb learns that a device is gone when a transfer on it fails so, and
// takes it off its list even where nothing announces devices to it.
void ForgetDevice(ScriptedUsbDevice* device) {
    // Only the contexts' snapshots lose the device. It stays in the bus's own list, so a later
    // PlugIn can still bring it back.
    for (FakeContext* context : Contexts()) {
        std::erase_if(context->devicesAtStart,
                      [device](const auto& listed) { return listed.first == device; });
    }
}

// A registered hot-plug callback. Registered and called on different threads.
struct HotplugCallback {
    // Compared with the context passed to libusb_handle_events_timeout_completed, so a callback
    // only hears events handled on its own context.
    libusb_context* context;
    // A bitmask tested against each announced event with a bitwise and.
    int events;
    libusb_hotplug_callback_fn callback;
    void* userData;
    // The number given back to the caller; libusb_hotplug_deregister_callback looks entries up by
    // it alone.
    libusb_hotplug_callback_handle handle;
};

// Guards Hotplugs(): callbacks are registered and deregistered on the caller's thread while the
// event-handling thread copies the list.
std::mutex& HotplugMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<HotplugCallback>& Hotplugs() {
    static std::vector<HotplugCallback> callbacks;
    return callbacks;
}

// Valid only for pointers that AsLibusb made from a ScriptedUsbDevice; libusb_get_device_list
// hands out only such pointers.
ScriptedUsbDevice* DeviceOf(libusb_device* device) {
    return reinterpret_cast<ScriptedUsbDevice*>(device);
}

libusb_device* AsLibusb(ScriptedUsbDevice* device) {
    return reinterpret_cast<libusb_device*>(device);
}

FakeHandle* HandleOf(libusb_device_handle* handle) {
    return reinterpret_cast<FakeHandle*>(handle);
}

// A handle works while its device stays plugged in since it was opened.
bool Live(const FakeHandle* handle) {
    // Present alone is not enough. A device pulled and plugged in again is present but has a
    // different Generation, so a handle opened before the replug stays dead.
    return handle->device->Present() && handle->device->Generation() == handle->generation;
}

// A config descriptor and the arrays it points into.
struct ConfigHolder {
    // The descriptor handed out. Its interface pointer points into interfaces, whose altsetting
    // pointers point into settings, whose endpoint pointers point into endpoints. The holder owns
    // all of them, so every pointer stays valid until the descriptor is freed.
    libusb_config_descriptor config{};
    std::vector<libusb_interface> interfaces;
    std::vector<std::vector<libusb_interface_descriptor>> settings;
    std::vector<std::vector<std::vector<libusb_endpoint_descriptor>>> endpoints;
};

// Keyed by the address handed to the caller, so libusb_free_config_descriptor can find the owning
// holder. The unique_ptr keeps each holder at a fixed address however the map changes.
std::map<const libusb_config_descriptor*, std::unique_ptr<ConfigHolder>>& Configs() {
    static std::map<const libusb_config_descriptor*, std::unique_ptr<ConfigHolder>> configs;
    return configs;
}

// Groups the settings by interface number, in the order each number first appears; each group
// becomes that interface's alternate settings. Example: settings (0,0), (0,1), (1,0) give numbers
// [0, 1], interface 0 with two altsettings and interface 1 with one.
std::unique_ptr<ConfigHolder> BuildConfig(const std::vector<FakeInterfaceSetting>& settings) {
    auto holder = std::make_unique<ConfigHolder>();
    // A number seen again is skipped, so each interface appears once even when it has several
    // alternate settings.
    std::vector<std::uint8_t> numbers;
    for (const FakeInterfaceSetting& setting : settings) {
        if (std::find(numbers.begin(), numbers.end(), setting.number) == numbers.end())
            numbers.push_back(setting.number);
    }
    // Sized up front so that index i exists for every interface before the per-interface loop
    // fills it.
    holder->settings.resize(numbers.size());
    holder->endpoints.resize(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (const FakeInterfaceSetting& setting : settings) {
            if (setting.number != numbers[i])
                continue;
            std::vector<libusb_endpoint_descriptor> endpoints;
            for (const FakeEndpoint& endpoint : setting.endpoints) {
                libusb_endpoint_descriptor e{};
                e.bLength = LIBUSB_DT_ENDPOINT_SIZE;
                e.bDescriptorType = LIBUSB_DT_ENDPOINT;
                e.bEndpointAddress = endpoint.address;
                // Only two transfer types are ever produced: interrupt when the endpoint is marked
                // so, bulk otherwise.
                e.bmAttributes =
                    endpoint.interrupt ? LIBUSB_TRANSFER_TYPE_INTERRUPT : LIBUSB_TRANSFER_TYPE_BULK;
                e.wMaxPacketSize = endpoint.maxPacket;
                endpoints.push_back(e);
            }
            // The endpoints of the a-th setting of interface i end up at endpoints[i][a], the same
            // index as the setting in settings[i].
            holder->endpoints[i].push_back(std::move(endpoints));
            libusb_interface_descriptor d{};
            d.bLength = LIBUSB_DT_INTERFACE_SIZE;
            d.bDescriptorType = LIBUSB_DT_INTERFACE;
            d.bInterfaceNumber = setting.number;
            d.bAlternateSetting = setting.alternate;
            d.bNumEndpoints = static_cast<std::uint8_t>(setting.endpoints.size());
            // Every interface is reported with the vendor-specific class.
            d.bInterfaceClass = LIBUSB_CLASS_VENDOR_SPEC;
            holder->settings[i].push_back(d);
        }
        // Pointers are taken only after all settings of this interface are pushed. An earlier
        // push_back could have moved the descriptors, and the endpoint vectors are no longer added
        // to.
        for (std::size_t a = 0; a < holder->settings[i].size(); ++a)
            holder->settings[i][a].endpoint = holder->endpoints[i][a].data();
    }
    // A second pass, run once all settings vectors are complete, so the altsetting pointers taken
    // here stay valid.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        libusb_interface interface {};
        interface.altsetting = holder->settings[i].data();
        interface.num_altsetting = static_cast<int>(holder->settings[i].size());
        holder->interfaces.push_back(interface);
    }
    holder->config.bLength = LIBUSB_DT_CONFIG_SIZE;
    holder->config.bDescriptorType = LIBUSB_DT_CONFIG;
    holder->config.bNumInterfaces = static_cast<std::uint8_t>(numbers.size());
    // The only configuration, matching bNumConfigurations = 1 in the device descriptor.
    holder->config.bConfigurationValue = 1;
    holder->config.interface = holder->interfaces.data();
    return holder;
}

// Shared by the bulk and interrupt calls. Failures are checked in this order: a dead handle gives
// NO_DEVICE; an endpoint on no claimed interface gives NOT_FOUND; the wrong call for the
// endpoint's type gives IO. Only then does the device's Transfer run. The byte count is zeroed
// first, so every early failure reports 0 bytes.
int DoTransfer(libusb_device_handle* handle, unsigned char endpoint, unsigned char* data,
               int length, int* transferred, unsigned timeout, bool interruptCall) {
    *transferred = 0;
    FakeHandle* fake = HandleOf(handle);
    if (!Live(fake))
        return LIBUSB_ERROR_NO_DEVICE;
    const FakeEndpoint* found = nullptr;
    // Walks the claimed interface numbers in ascending order; the first claimed interface that has
    // the endpoint supplies it.
    for (int number : fake->claimed) {
        if ((found = fake->device->FindEndpoint(endpoint, number)) != nullptr)
            break;
    }
    // No transfers on an interface the host has not claimed.
    if (found == nullptr)
        return LIBUSB_ERROR_NOT_FOUND;
    // Each endpoint type has its own call.
    if (found->interrupt != interruptCall)
        return LIBUSB_ERROR_IO;
    const int rc = fake->device->Transfer(*found, data, length, transferred, timeout);
    // A transfer failing for want of the device, such as a cable pulled mid-stream, removes the
    // device from every context's snapshot. A later list without hotplug then no longer shows it.
    if (rc == LIBUSB_ERROR_NO_DEVICE)
        ForgetDevice(fake->device);
    return rc;
}

} // namespace

extern "C" {

// A nonzero initResult fails the call before anything is allocated or counted. Otherwise it
// snapshots the present devices with their generations, and raises the context counter that
// libusb_exit lowers.
int LIBUSB_CALL libusb_init(libusb_context** context) {
    FakeUsbBus& bus = FakeUsbBus::Instance();
    if (bus.initResult != 0)
        return bus.initResult;
    auto* fake = new FakeContext;
    for (const auto& device : bus.Devices()) {
        if (device->Present())
            fake->devicesAtStart.emplace_back(device.get(), device->Generation());
    }
    *context = reinterpret_cast<libusb_context*>(fake);
    Contexts().insert(fake);
    ++bus.contexts;
    return LIBUSB_SUCCESS;
}

// Removed from the set before deletion, so ForgetDevice never reaches a freed context.
void LIBUSB_CALL libusb_exit(libusb_context* context) {
    Contexts().erase(reinterpret_cast<FakeContext*>(context));
    delete reinterpret_cast<FakeContext*>(context);
    --FakeUsbBus::Instance().contexts;
}

// Fixed texts. The tests compare OpenErrorText with some of them word for word, for example
// "Resource busy", so changing one breaks those tests. Any code not listed gives "Other error".
const char* LIBUSB_CALL libusb_strerror(int code) {
    switch (code) {
    case LIBUSB_SUCCESS:
        return "Success";
    case LIBUSB_ERROR_IO:
        return "Input/Output Error";
    case LIBUSB_ERROR_INVALID_PARAM:
        return "Invalid parameter";
    case LIBUSB_ERROR_ACCESS:
        return "Access denied (insufficient permissions)";
    case LIBUSB_ERROR_NO_DEVICE:
        return "No such device (it may have been disconnected)";
    case LIBUSB_ERROR_NOT_FOUND:
        return "Entity not found";
    case LIBUSB_ERROR_BUSY:
        return "Resource busy";
    case LIBUSB_ERROR_TIMEOUT:
        return "Operation timed out";
    case LIBUSB_ERROR_OVERFLOW:
        return "Overflow";
    case LIBUSB_ERROR_PIPE:
        return "Pipe error";
    case LIBUSB_ERROR_NO_MEM:
        return "Insufficient memory";
    case LIBUSB_ERROR_NOT_SUPPORTED:
        return "Operation not supported or unimplemented on this platform";
    default:
        return "Other error";
    }
}

// A nonzero listResult fails before allocating. With hotplug the list is the devices present now;
// without it, the list is the context's snapshot. Either way each listed device records the
// generation it was listed at, which libusb_open later checks.
ssize_t LIBUSB_CALL libusb_get_device_list(libusb_context* context, libusb_device*** list) {
    FakeUsbBus& bus = FakeUsbBus::Instance();
    if (bus.listResult != 0)
        return bus.listResult;
    std::vector<ScriptedUsbDevice*> present;
    if (bus.hotplug) {
        for (const auto& device : bus.Devices()) {
            if (device->Present()) {
                present.push_back(device.get());
                device->listedGeneration = device->Generation();
            }
        }
    } else {
        for (auto [device, generation] : reinterpret_cast<FakeContext*>(context)->devicesAtStart) {
            present.push_back(device);
            device->listedGeneration = generation;
        }
    }
    *list = new libusb_device*[present.size() + 1];
    for (std::size_t i = 0; i < present.size(); ++i) {
        ++present[i]->refs;
        (*list)[i] = AsLibusb(present[i]);
    }
    (*list)[present.size()] = nullptr;
    ++bus.deviceLists;
    return static_cast<ssize_t>(present.size());
}

// A null list is ignored and not counted. References are dropped only when unrefDevices is
// nonzero. Otherwise each device keeps the reference the list gave it, and Leaks reports it unless
// it is unreferenced some other way.
void LIBUSB_CALL libusb_free_device_list(libusb_device** list, int unrefDevices) {
    if (list == nullptr)
        return;
    for (libusb_device** device = list; *device != nullptr; ++device) {
        if (unrefDevices)
            --DeviceOf(*device)->refs;
    }
    delete[] list;
    --FakeUsbBus::Instance().deviceLists;
}

libusb_device* LIBUSB_CALL libusb_ref_device(libusb_device* device) {
    ++DeviceOf(device)->refs;
    return device;
}

void LIBUSB_CALL libusb_unref_device(libusb_device* device) {
    --DeviceOf(device)->refs;
}

// Only the vendor and product come from the device; every other field is fixed. The descriptor is
// zeroed first, so unset fields read 0.
int LIBUSB_CALL libusb_get_device_descriptor(libusb_device* device,
                                             libusb_device_descriptor* descriptor) {
    *descriptor = {};
    descriptor->bLength = LIBUSB_DT_DEVICE_SIZE;
    descriptor->bDescriptorType = LIBUSB_DT_DEVICE;
    descriptor->bcdUSB = 0x0200;
    descriptor->bMaxPacketSize0 = 64;
    descriptor->idVendor = DeviceOf(device)->Id().vendor;
    descriptor->idProduct = DeviceOf(device)->Id().product;
    descriptor->bNumConfigurations = 1;
    return LIBUSB_SUCCESS;
}

// Builds a new holder on every call, so two calls give two descriptors. Each needs its own free,
// or the counter stays raised.
int LIBUSB_CALL libusb_get_active_config_descriptor(libusb_device* device,
                                                    libusb_config_descriptor** config) {
    auto holder = BuildConfig(DeviceOf(device)->Settings());
    *config = &holder->config;
    Configs()[*config] = std::move(holder);
    ++FakeUsbBus::Instance().configDescriptors;
    return LIBUSB_SUCCESS;
}

// The erase finds only a descriptor this fake handed out and has not yet freed. A second free of
// the same pointer leaves the counter alone.
void LIBUSB_CALL libusb_free_config_descriptor(libusb_config_descriptor* config) {
    if (config == nullptr)
        return;
    if (Configs().erase(config) == 1)
        --FakeUsbBus::Instance().configDescriptors;
}

// Fails with NO_DEVICE when the device is gone, or when its generation changed since it was
// listed. That second case is a replugged device that a stale list still names. openResult, such
// as LIBUSB_ERROR_ACCESS, is checked only after presence.
int LIBUSB_CALL libusb_open(libusb_device* device, libusb_device_handle** handle) {
    ScriptedUsbDevice* scripted = DeviceOf(device);
    if (!scripted->Present() || scripted->Generation() != scripted->listedGeneration)
        return LIBUSB_ERROR_NO_DEVICE;
    if (scripted->openResult != 0)
        return scripted->openResult;
    // A new handle remembers the current generation and starts with nothing claimed, autoDetach
    // off and nothing detached. It holds a device reference, and it is registered with the bus so
    // that Reset can delete it and Leaks can count it.
    auto* fake = new FakeHandle{scripted, scripted->Generation(), {}, false, {}};
    ++scripted->refs;
    FakeUsbBus::Instance().handles.insert(fake);
    *handle = reinterpret_cast<libusb_device_handle*>(fake);
    return LIBUSB_SUCCESS;
}

// Closing with interfaces still claimed is not refused, but it is counted, so Leaks reports it.
// The reference libusb_open took is dropped.
void LIBUSB_CALL libusb_close(libusb_device_handle* handle) {
    if (handle == nullptr)
        return;
    FakeHandle* fake = HandleOf(handle);
    FakeUsbBus& bus = FakeUsbBus::Instance();
    if (!fake->claimed.empty())
        ++bus.closedWhileClaimed;
    --fake->device->refs;
    bus.handles.erase(fake);
    delete fake;
}

// When the device cannot detach its driver, autoDetach stays as it was. A later claim on a device
// whose kernel driver is attached then fails with BUSY.
int LIBUSB_CALL libusb_set_auto_detach_kernel_driver(libusb_device_handle* handle, int enable) {
    FakeHandle* fake = HandleOf(handle);
    if (!fake->device->canDetachKernelDriver)
        return LIBUSB_ERROR_NOT_SUPPORTED;
    fake->autoDetach = enable != 0;
    return LIBUSB_SUCCESS;
}

// Failures are checked in this order: a dead handle gives NO_DEVICE, an interface number no
// setting has gives NOT_FOUND, and an attached kernel driver without autoDetach gives BUSY. The
// driver flag belongs to the whole device, so only the claim that detached it records its number
// for reattaching.
int LIBUSB_CALL libusb_claim_interface(libusb_device_handle* handle, int number) {
    FakeHandle* fake = HandleOf(handle);
    if (!Live(fake))
        return LIBUSB_ERROR_NO_DEVICE;
    bool exists = false;
    for (const FakeInterfaceSetting& setting : fake->device->Settings())
        exists = exists || setting.number == number;
    if (!exists)
        return LIBUSB_ERROR_NOT_FOUND;
    if (fake->device->kernelDriverAttached) {
        if (!fake->autoDetach)
            return LIBUSB_ERROR_BUSY;
        fake->device->kernelDriverAttached = false;
        fake->detached.insert(number);
    }
    fake->claimed.insert(number);
    // Counts successful claims only; tests compare it before and after a call to prove the call
    // claimed nothing.
    ++FakeUsbBus::Instance().claims;
    return LIBUSB_SUCCESS;
}

// An interface that was not claimed gives NOT_FOUND and changes nothing. The kernel driver comes
// back only when this interface's claim detached it. The bookkeeping is undone even on a dead
// handle, which then reports NO_DEVICE.
int LIBUSB_CALL libusb_release_interface(libusb_device_handle* handle, int number) {
    FakeHandle* fake = HandleOf(handle);
    if (fake->claimed.erase(number) == 0)
        return LIBUSB_ERROR_NOT_FOUND;
    if (fake->detached.erase(number) == 1)
        fake->device->kernelDriverAttached = true;
    return Live(fake) ? LIBUSB_SUCCESS : LIBUSB_ERROR_NO_DEVICE;
}

// The alternate number is not looked at: a live handle with the interface claimed always succeeds.
int LIBUSB_CALL libusb_set_interface_alt_setting(libusb_device_handle* handle, int number,
                                                 int /*alternate*/) {
    FakeHandle* fake = HandleOf(handle);
    if (!Live(fake))
        return LIBUSB_ERROR_NO_DEVICE;
    return fake->claimed.count(number) == 1 ? LIBUSB_SUCCESS : LIBUSB_ERROR_NOT_FOUND;
}

// Needs no claim. ClearHalt is passed to the device even when the endpoint was not halted.
int LIBUSB_CALL libusb_clear_halt(libusb_device_handle* handle, unsigned char endpoint) {
    FakeHandle* fake = HandleOf(handle);
    if (!Live(fake))
        return LIBUSB_ERROR_NO_DEVICE;
    fake->device->ClearHalt(endpoint);
    return LIBUSB_SUCCESS;
}

int LIBUSB_CALL libusb_bulk_transfer(libusb_device_handle* handle, unsigned char endpoint,
                                     unsigned char* data, int length, int* transferred,
                                     unsigned int timeout) {
    return DoTransfer(handle, endpoint, data, length, transferred, timeout, false);
}

int LIBUSB_CALL libusb_interrupt_transfer(libusb_device_handle* handle, unsigned char endpoint,
                                          unsigned char* data, int length, int* transferred,
                                          unsigned int timeout) {
    return DoTransfer(handle, endpoint, data, length, transferred, timeout, true);
}

int LIBUSB_CALL libusb_has_capability(uint32_t capability) {
    // && binds tighter than ?:, so only the hot-plug capability can report 1, and only while the
    // bus's hotplugEvents is set.
    return capability == LIBUSB_CAP_HAS_HOTPLUG && FakeUsbBus::Instance().hotplugEvents ? 1 : 0;
}

const libusb_version* LIBUSB_CALL libusb_get_version(void) {
    static const libusb_version version{1, 0, 26, 11724, "", "fake libusb"};
    return &version;
}

// The flags, vendor, product and class arguments are ignored. No callback fires for devices
// already present, and none is filtered by id, so every announced device reaches every matching
// callback. Handles start at 1 and are taken under the mutex.
int LIBUSB_CALL libusb_hotplug_register_callback(libusb_context* context, int events, int, int, int,
                                                 int, libusb_hotplug_callback_fn callback,
                                                 void* userData,
                                                 libusb_hotplug_callback_handle* handle) {
    static int next = 1;
    const std::lock_guard lock(HotplugMutex());
    Hotplugs().push_back({context, events, callback, userData, next});
    *handle = next++;
    return LIBUSB_SUCCESS;
}

void LIBUSB_CALL libusb_hotplug_deregister_callback(libusb_context*,
                                                    libusb_hotplug_callback_handle handle) {
    const std::lock_guard lock(HotplugMutex());
    // Removes every entry with that handle; the context argument plays no part.
    std::erase_if(Hotplugs(), [handle](const HotplugCallback& c) { return c.handle == handle; });
}

int LIBUSB_CALL libusb_handle_events_timeout_completed(libusb_context* context, struct timeval* tv,
                                                       int*) {
    // tv is turned into milliseconds for TakeAnnouncements, for example 1 s and 500000 µs give
    // 1500 ms. A null tv gives 0, so the call does not wait.
    const int timeoutMs = tv ? static_cast<int>(tv->tv_sec * 1000 + tv->tv_usec / 1000) : 0;
    for (const auto& [device, arrived] : FakeUsbBus::Instance().TakeAnnouncements(timeoutMs)) {
        const int event =
            arrived ? LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED : LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT;
        std::vector<HotplugCallback> callbacks;
        {
            // The callbacks are copied under the lock and called without it, so a callback may
            // register or deregister without deadlocking on HotplugMutex.
            const std::lock_guard lock(HotplugMutex());
            callbacks = Hotplugs();
        }
        for (const HotplugCallback& c : callbacks)
            if (c.context == context && (c.events & event))
                c.callback(context, AsLibusb(device), static_cast<libusb_hotplug_event>(event),
                           c.userData);
    }
    // Succeeds whether or not any announcement came within the wait.
    return LIBUSB_SUCCESS;
}

} // extern "C"

/*
 * Runs one USB gadget function through the Linux FunctionFS filesystem. Start writes the
 * descriptor and string blobs, which Bytes builds little-endian, to ep0 and only then opens the
 * two endpoint files. ReadEvent turns each ep0 event into an Event and refuses every setup request
 * by stalling it. ReadOut and WriteIn carry the data, and HaltOut and HaltIn stall an endpoint by
 * doing I/O against its direction. A failing step stores its errno text through Fail and returns
 * false.
 */
#include "FunctionFs.h"

#include <linux/usb/ch9.h>
#include <linux/usb/functionfs.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace tunbox::usbvm {
namespace {

// Endpoint numbers as declared; the endpoint files are ep1 and ep2 in this
// order.
constexpr std::uint8_t OutNumber = 1;
constexpr std::uint8_t InNumber = 2;
// Interrupt endpoints use 64-byte packets at both speeds; bulk endpoints take the size
// AddInterface is given.
constexpr std::uint16_t InterruptPacket = 64;

class Bytes {
  public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    // Little-endian: U32(0x12345678) appends 78 56 34 12.
    void U16(std::uint16_t value) {
        U8(static_cast<std::uint8_t>(value & 0xFF));
        U8(static_cast<std::uint8_t>(value >> 8));
    }
    void U32(std::uint32_t value) {
        U16(static_cast<std::uint16_t>(value & 0xFFFF));
        U16(static_cast<std::uint16_t>(value >> 16));
    }
    // The terminating NUL is written too.
    void Text(const char* text) { bytes_.insert(bytes_.end(), text, text + std::strlen(text) + 1); }
    // Writes the total length into the 32-bit field at `offset`.
    void PatchLength(std::size_t offset) {
        // Must run after the last byte is appended, since it stores the size as it is at that
        // moment.
        const auto length = static_cast<std::uint32_t>(bytes_.size());
        for (int i = 0; i < 4; ++i)
            bytes_[offset + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(length >> (8 * i));
    }
    const std::vector<std::uint8_t>& All() const { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
};

// The interface and its two endpoints for one speed.
void AddInterface(Bytes& out, bool interrupt, std::uint16_t bulkPacket) {
    // Three descriptors per speed, matching the counts in Descriptors: this 9-byte interface and
    // two 7-byte endpoints.
    out.U8(USB_DT_INTERFACE_SIZE);
    out.U8(USB_DT_INTERFACE);
    out.U8(0); // bInterfaceNumber
    out.U8(0); // bAlternateSetting
    out.U8(2); // bNumEndpoints
    out.U8(USB_CLASS_VENDOR_SPEC);
    out.U8(0);
    out.U8(0);
    out.U8(1); // iInterface: the first string
    for (std::uint8_t address :
         {std::uint8_t(OutNumber | USB_DIR_OUT), std::uint8_t(InNumber | USB_DIR_IN)}) {
        out.U8(USB_DT_ENDPOINT_SIZE);
        out.U8(USB_DT_ENDPOINT);
        out.U8(address);
        out.U8(interrupt ? USB_ENDPOINT_XFER_INT : USB_ENDPOINT_XFER_BULK);
        // Bulk endpoints get 64 at full speed and 512 at high speed, as Descriptors passes them.
        out.U16(interrupt ? InterruptPacket : bulkPacket);
        out.U8(interrupt ? 1 : 0); // bInterval: every (micro)frame
    }
}

std::vector<std::uint8_t> Descriptors(bool interrupt) {
    Bytes out;
    out.U32(FUNCTIONFS_DESCRIPTORS_MAGIC_V2);
    out.U32(0); // length, patched below
    out.U32(FUNCTIONFS_HAS_FS_DESC | FUNCTIONFS_HAS_HS_DESC);
    out.U32(3); // full-speed descriptors
    out.U32(3); // high-speed descriptors
    AddInterface(out, interrupt, 64);
    AddInterface(out, interrupt, 512);
    // The total here is 20 header bytes plus two sets of 9 + 7 + 7, which makes 66.
    out.PatchLength(4);
    return out.All();
}

// Laid out as a header, then for each language its code and its NUL-ended strings; the total here
// is 16 + 2 + 17 = 35.
std::vector<std::uint8_t> Strings() {
    Bytes out;
    out.U32(FUNCTIONFS_STRINGS_MAGIC);
    out.U32(0);
    out.U32(1); // strings per language
    out.U32(1); // languages
    out.U16(0x0409);
    out.Text("Tunbox test unit");
    out.PatchLength(4);
    return out.All();
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    // A short write counts as a failure, and nothing is retried.
    return write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

} // namespace

FunctionFs::~FunctionFs() {
    // A negative descriptor was never opened and is skipped.
    for (int fd : {in_, out_, ep0_}) {
        if (fd >= 0)
            close(fd);
    }
}

bool FunctionFs::Fail(const std::string& what) {
    // errno is read at once, before anything else can change it; returning false lets callers
    // write return Fail(...).
    error_ = what + ": " + std::strerror(errno);
    return false;
}

bool FunctionFs::Start(const std::string& mountPoint, bool interrupt) {
    ep0_ = open((mountPoint + "/ep0").c_str(), O_RDWR);
    if (ep0_ < 0)
        return Fail(mountPoint + "/ep0");
    // The endpoint files can only be opened once the descriptors and strings have been written.
    if (!WriteAll(ep0_, Descriptors(interrupt)))
        return Fail("descriptors");
    if (!WriteAll(ep0_, Strings()))
        return Fail("strings");
    // If a later step fails, the files already opened stay open until the destructor.
    out_ = open((mountPoint + "/ep" + std::to_string(OutNumber)).c_str(), O_RDWR);
    if (out_ < 0)
        return Fail("OUT endpoint file");
    in_ = open((mountPoint + "/ep" + std::to_string(InNumber)).c_str(), O_RDWR);
    if (in_ < 0)
        return Fail("IN endpoint file");
    return true;
}

bool FunctionFs::ReadEvent(Event& event) {
    usb_functionfs_event raw{};
    const ssize_t n = read(ep0_, &raw, sizeof raw);
    if (n != static_cast<ssize_t>(sizeof raw)) {
        // An interrupted read is not treated as an error: it reports Other and succeeds.
        if (n < 0 && errno == EINTR) {
            event = Event::Other;
            return true;
        }
        return Fail("ep0 event");
    }
    switch (raw.type) {
    case FUNCTIONFS_BIND:
        event = Event::Bind;
        break;
    case FUNCTIONFS_UNBIND:
        event = Event::Unbind;
        break;
    case FUNCTIONFS_ENABLE:
        event = Event::Enable;
        break;
    case FUNCTIONFS_DISABLE:
        event = Event::Disable;
        break;
    case FUNCTIONFS_SETUP:
        event = Event::Setup;
        // The direction decides how the request is refused.
        StallSetup((raw.u.setup.bRequestType & USB_DIR_IN) == 0);
        break;
    case FUNCTIONFS_SUSPEND:
        event = Event::Suspend;
        break;
    case FUNCTIONFS_RESUME:
        event = Event::Resume;
        break;
    default:
        event = Event::Other;
    }
    return true;
}

void FunctionFs::StallSetup(bool hostToDevice) {
    // I/O against the request's direction stalls the control endpoint; the
    // call fails, as it must.
    char none = 0;
    const ssize_t n = hostToDevice ? write(ep0_, &none, 0) : read(ep0_, &none, 0);
    // The result is ignored because the call is expected to fail.
    static_cast<void>(n);
}

long FunctionFs::ReadOut(unsigned char* buffer, std::size_t size) {
    const ssize_t n = read(out_, buffer, size);
    // Errors come back as -1; any other result is the number of bytes read.
    return n < 0 ? -1 : static_cast<long>(n);
}

bool FunctionFs::WriteIn(const unsigned char* bytes, std::size_t size) {
    return write(in_, bytes, size) == static_cast<ssize_t>(size);
}

void FunctionFs::HaltOut() {
    // A write on an OUT endpoint file halts the endpoint (and fails).
    unsigned char none = 0;
    const ssize_t n = write(out_, &none, 1);
    static_cast<void>(n);
}

void FunctionFs::HaltIn() {
    // A read on an IN endpoint file halts the endpoint (and fails).
    unsigned char none = 0;
    const ssize_t n = read(in_, &none, 1);
    static_cast<void>(n);
}

std::size_t FunctionFs::OutPacketSize() {
    usb_endpoint_descriptor descriptor{};
    if (ioctl(out_, FUNCTIONFS_ENDPOINT_DESC, &descriptor) != 0)
        return 0;
    // The low 11 bits hold the packet size; the higher bits of wMaxPacketSize carry the
    // extra-transactions count at high speed. A result of zero means the ioctl failed.
    return descriptor.wMaxPacketSize & 0x7FF;
}

} // namespace tunbox::usbvm

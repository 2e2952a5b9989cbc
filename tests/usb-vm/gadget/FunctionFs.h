#pragma once

#include <cstddef>
#include <string>

namespace tunbox::usbvm {

// One FunctionFS instance serving one interface with an OUT and an IN
// endpoint: bulk (64 bytes at full speed, 512 at high speed), or interrupt of
// 64 bytes. The host sees other endpoint addresses than the ones declared
// here; it reads them from the descriptors.
//
// Every call reports failure by its result; `Error` says what failed.
class FunctionFs {
  public:
    FunctionFs() = default;
    ~FunctionFs();
    FunctionFs(const FunctionFs&) = delete;
    FunctionFs& operator=(const FunctionFs&) = delete;

    // Opens `mountPoint`/ep0, writes the descriptors and strings and opens
    // the two endpoint files that then appear.
    bool Start(const std::string& mountPoint, bool interrupt);

    // The control endpoint's events, for ReadEvent.
    enum class Event { Bind, Unbind, Enable, Disable, Setup, Suspend, Resume, Other };
    // Waits for the next event; false when ep0 fails.
    bool ReadEvent(Event& event);
    // Refuses a control request (the function has none of its own).
    void StallSetup(bool hostToDevice);

    // Waits for one OUT transfer (it ends with a short packet or fills a
    // max-size one); the number of bytes, or -1 when the endpoint is not
    // enabled or the transfer was cut off.
    long ReadOut(unsigned char* buffer, std::size_t size);
    // Sends `size` bytes on IN; returns when the host has taken them all.
    bool WriteIn(const unsigned char* bytes, std::size_t size);
    // Halts an endpoint: the host's transfers on it stall until it clears
    // the halt.
    void HaltOut();
    void HaltIn();
    // The OUT endpoint's max packet size at the speed the host enabled it
    // with; 0 when not enabled.
    std::size_t OutPacketSize();

    const std::string& Error() const { return error_; }

  private:
    bool Fail(const std::string& what);

    int ep0_ = -1;
    int out_ = -1;
    int in_ = -1;
    std::string error_;
};

} // namespace tunbox::usbvm

#pragma once

#include "link/LinkEventLog.h"
#include "link/Transport.h"

#include <cstdint>

namespace tunbox {

// Passes every call on to another transport and counts the bytes that went
// over the pipes; given an event log, it also writes there what went over the
// pipes and whether it succeeded. Opening, closing, the device count and the
// count of units present are passed on without an entry.
class TracingTransport final : public Transport {
  public:
    TracingTransport(Transport& inner, LinkEventLog& log);
    // Counting only.
    explicit TracingTransport(Transport& inner);

    bool OpenUnit() override;
    void CloseUnit() override;
    bool WriteByte(std::uint8_t byte) override;
    bool WritePacket(const std::uint8_t (&packet)[PacketLength]) override;
    bool ReadByte(std::uint8_t& byte) override;
    bool ReadPacket(std::uint8_t (&packet)[PacketLength]) override;
    void FlushWritePipe() override;
    void FlushReadPipe() override;
    unsigned DeviceCount() const override;
    unsigned PresentUnits() override;
    bool WatchPresence(std::function<void()> changed) override;
    std::string OpenErrorText() const override;

    // Bytes written and read by the calls that succeeded.
    std::uint64_t BytesWritten() const { return written_; }
    std::uint64_t BytesRead() const { return read_; }

  private:
    void Note(const char* mnemonic, bool ok, std::span<const std::uint8_t> bytes);

    Transport& inner_;
    LinkEventLog* log_;
    std::uint64_t written_ = 0;
    std::uint64_t read_ = 0;
};

} // namespace tunbox

/*
 * Wraps another transport: each pipe call is forwarded first, then counted when it succeeded and,
 * when a log was given, written as W, WP, R or RP with its bytes in hex, or " !" on failure.
 * Flushes add FW or FR after forwarding, and the other calls pass through with no entry.
 */
#include "link/TracingTransport.h"

namespace tunbox {

TracingTransport::TracingTransport(Transport& inner, LinkEventLog& log)
    : inner_(inner), log_(&log) {}

// With no log, Note and the flushes record nothing and only the byte counts move.
TracingTransport::TracingTransport(Transport& inner) : inner_(inner), log_(nullptr) {}

// A failed call shows no bytes, so a read buffer the inner transport left untouched is never
// printed.
void TracingTransport::Note(const char* mnemonic, bool ok, std::span<const std::uint8_t> bytes) {
    if (log_)
        log_->push_back(std::string(mnemonic) + (ok ? " " + HexBytes(bytes) : " !"));
}

bool TracingTransport::OpenUnit() {
    return inner_.OpenUnit();
}

void TracingTransport::CloseUnit() {
    inner_.CloseUnit();
}

bool TracingTransport::WriteByte(std::uint8_t byte) {
    const bool ok = inner_.WriteByte(byte);
    written_ += ok ? 1 : 0;
    Note("W", ok, {&byte, 1});
    return ok;
}

bool TracingTransport::WritePacket(const std::uint8_t (&packet)[PacketLength]) {
    const bool ok = inner_.WritePacket(packet);
    written_ += ok ? PacketLength : 0;
    Note("WP", ok, packet);
    return ok;
}

// The byte is noted after the inner call, so the entry shows what arrived.
bool TracingTransport::ReadByte(std::uint8_t& byte) {
    const bool ok = inner_.ReadByte(byte);
    read_ += ok ? 1 : 0;
    Note("R", ok, {&byte, 1});
    return ok;
}

bool TracingTransport::ReadPacket(std::uint8_t (&packet)[PacketLength]) {
    const bool ok = inner_.ReadPacket(packet);
    read_ += ok ? PacketLength : 0;
    Note("RP", ok, packet);
    return ok;
}

void TracingTransport::FlushWritePipe() {
    inner_.FlushWritePipe();
    if (log_)
        log_->push_back("FW");
}

void TracingTransport::FlushReadPipe() {
    inner_.FlushReadPipe();
    if (log_)
        log_->push_back("FR");
}

unsigned TracingTransport::DeviceCount() const {
    return inner_.DeviceCount();
}

unsigned TracingTransport::PresentUnits() {
    return inner_.PresentUnits();
}

bool TracingTransport::WatchPresence(std::function<void()> changed) {
    return inner_.WatchPresence(std::move(changed));
}

std::string TracingTransport::OpenErrorText() const {
    return inner_.OpenErrorText();
}

} // namespace tunbox

/*
 * Plays the unit's end of the link in memory. Bytes written go to Receive, which reads them as
 * command frames, block data or a firmware image depending on state_; HandleCommand and Answer
 * queue replies in outgoing_, and the read calls take them from there. Every pipe call first
 * passes Plugged, which counts transport calls so that the options in faults_ can pull the cable
 * after a given call or fail one numbered write or read. Block writes and uploads end with a
 * verdict answer and set verdictDue_, so the next read waits the optional delay.
 */
#include "link/SimulatedUnit.h"

#include "link/BlockTransfer.h"
#include "link/Crc16.h"
#include "link/UnitMemoryFile.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace tunbox {

// ApplyOptions assigns the memory file's array straight to memory_, which only works while both
// sizes match.
static_assert(SimulatedUnit::MemorySize == UnitMemoryFileSize);

namespace {

// Default for verdictWait_: blocks the calling thread.
void Sleep(unsigned ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

// created_ is declared after clock_, so clock_ is already set when it is called here.
SimulatedUnit::SimulatedUnit(std::uint8_t version)
    : version_(version), verdictWait_(Sleep), clock_(std::chrono::steady_clock::now),
      created_(clock_()) {}

SimulatedUnit::SimulatedUnit(std::uint8_t version, std::span<const std::uint8_t> settings)
    : SimulatedUnit(version) {
    // Fills bytes 0..RegistrationSize-2 with k mod 251, so byte 251 holds 0 and byte 300 holds 49.
    for (std::size_t k = 0; k + 1 < RegistrationSize; ++k)
        memory_[k] = static_cast<std::uint8_t>(k % 251);
    memory_[RegistrationSize - 1] = StartingConfigurationCode;
    const auto settingsBlock = memory_.begin() + SettingsBlockAddress * BlockLength;
    // Settings longer than one block are cut at BlockLength; shorter ones leave the rest of the
    // block zero from memory_'s zero start.
    std::copy_n(settings.begin(), std::min(settings.size(), BlockLength), settingsBlock);
}

// The memory file replaces all of memory first, so the settings bytes below win over it; a file
// without a version keeps the current one.
void SimulatedUnit::ApplyOptions(const SimulatedFaults& faults) {
    faults_ = faults;
    if (faults_.memoryFileContents) {
        memory_ = faults_.memoryFileContents->memory;
        version_ = faults_.memoryFileContents->version.value_or(version_);
    }
    for (const SettingsByte& byte : faults_.settingsBytes)
        memory_[SettingsBlockAddress * BlockLength + byte.index] = byte.value;
}

// Restarting created_ on the new clock makes plugAtMs and unplugAtMs count from this call.
void SimulatedUnit::SetClock(Clock clock) {
    clock_ = std::move(clock);
    created_ = clock_();
}

// The pulled cable wins over the time window. With plugAtMs 100 and unplugAtMs 500 the unit is on
// the bus for ages 100..499 ms and off at 99 and at 500.
bool SimulatedUnit::OnBus() const {
    if (faults_.unplugAfterCall && transportCalls_ >= *faults_.unplugAfterCall)
        return false;
    if (!faults_.plugAtMs && !faults_.unplugAtMs)
        return true;
    const auto age =
        std::chrono::duration_cast<std::chrono::milliseconds>(clock_() - created_).count();
    return (!faults_.plugAtMs || age >= *faults_.plugAtMs) &&
           (!faults_.unplugAtMs || age < *faults_.unplugAtMs);
}

// Counts one transport call; false when the unit is off the bus.
bool SimulatedUnit::Plugged() {
    // OnBus is asked before counting, so with unplugAfterCall 3 the calls that see counts 0, 1 and
    // 2 succeed and the fourth finds the cable pulled.
    const bool onBus = OnBus();
    ++transportCalls_;
    return onBus;
}

unsigned SimulatedUnit::PresentUnits() {
    return OnBus() ? faults_.unitCount : 0;
}

// Only a count of exactly one opens; then a half-received frame and any unread answers from before
// are dropped.
bool SimulatedUnit::OpenUnit() {
    if (!Plugged()) {
        deviceCount_ = 0;
        return false;
    }
    deviceCount_ = faults_.unitCount;
    if (deviceCount_ >= 2)
        open_ = false;
    if (deviceCount_ != 1)
        return false;
    open_ = true;
    ResetReceiver();
    outgoing_.clear();
    return true;
}

void SimulatedUnit::CloseUnit() {
    open_ = false;
}

unsigned SimulatedUnit::DeviceCount() const {
    return deviceCount_;
}

// The counter moves even when unplugged, so failWriteCall names the Nth write call overall,
// counting from 1.
bool SimulatedUnit::CountWrite() {
    const bool plugged = Plugged();
    ++writeCalls_;
    return plugged && open_ && writeCalls_ != faults_.failWriteCall;
}

// The verdict wait runs once per verdict, since exchange clears verdictDue_; an upload verdict
// decided just above is waited for in this same call.
bool SimulatedUnit::CountRead() {
    const bool plugged = Plugged();
    ++readCalls_;
    if (!plugged)
        return false;
    // A unit that has taken a whole image answers once the program starts
    // listening; it does so even if that read then fails.
    if (state_ == State::Firmware)
        FinishFirmware();
    if (std::exchange(verdictDue_, false) && faults_.verdictDelayMs > 0)
        verdictWait_(std::min(faults_.verdictDelayMs, MaxVerdictDelayMs));
    return open_ && readCalls_ != faults_.failReadCall;
}

bool SimulatedUnit::WriteByte(std::uint8_t byte) {
    if (!CountWrite())
        return false;
    Receive(byte);
    return true;
}

bool SimulatedUnit::WritePacket(const std::uint8_t (&packet)[PacketLength]) {
    if (!CountWrite())
        return false;
    for (std::uint8_t byte : packet)
        Receive(byte);
    return true;
}

// Nothing queued means failure at once instead of a wait.
bool SimulatedUnit::ReadByte(std::uint8_t& byte) {
    if (!CountRead() || outgoing_.empty())
        return false;
    byte = outgoing_.front();
    outgoing_.pop_front();
    return true;
}

// With fewer than PacketLength bytes queued, nothing is taken and the bytes stay for later reads.
bool SimulatedUnit::ReadPacket(std::uint8_t (&packet)[PacketLength]) {
    if (!CountRead() || outgoing_.size() < PacketLength)
        return false;
    for (std::uint8_t& byte : packet) {
        byte = outgoing_.front();
        outgoing_.pop_front();
    }
    return true;
}

// Written bytes are handled at once, so flushing only counts as a transport call.
void SimulatedUnit::FlushWritePipe() {
    Plugged();
}

void SimulatedUnit::FlushReadPipe() {
    if (Plugged())
        outgoing_.clear();
}

void SimulatedUnit::ResetReceiver() {
    state_ = State::Command;
    received_.clear();
    verdictDue_ = false;
}

// Each byte is added to received_ first; the state decides when enough has arrived.
void SimulatedUnit::Receive(std::uint8_t byte) {
    received_.push_back(byte);
    switch (state_) {
    case State::Command:
        // Look for a frame: skip bytes until 0x55 0x55, ignore frames whose
        // CRC is wrong.
        if (received_.size() == 1 && byte != FrameHeaderByte) {
            received_.clear();
        } else if (received_.size() == 2 && byte != FrameHeaderByte) {
            received_.clear();
        } else if (received_.size() == 8) {
            CommandFrame frame;
            std::copy(received_.begin(), received_.end(), frame.begin());
            received_.clear();
            if (FrameCrcValid(frame))
                HandleCommand(frame);
        }
        break;
    case State::BlockData:
        // Two mark bytes, the data and two CRC bytes: two 256-byte blocks take 516 bytes before
        // the write is judged.
        if (received_.size() == blockCount_ * BlockLength + 4)
            FinishBlockWrite();
        break;
    case State::Firmware:
        // Image bytes go to firmware_; received_ is cleared so it does not grow, and the image
        // only ends at the next read.
        firmware_.push_back(byte);
        received_.clear();
        break;
    }
}

// Frame byte 2 is the command, byte 3 the block count (or parameter), byte 4 the first block. With
// first 6, count 2 fits; first 7, count 2 gets no answer.
void SimulatedUnit::HandleCommand(const CommandFrame& frame) {
    const std::uint8_t command = frame[2];
    const std::size_t first = frame[4];
    const std::size_t count = frame[3];
    const bool inMemory = count > 0 && first + count <= BlockCount;

    if ((command == CmdLink || command == CmdLinkPages) && frame[3] == LinkInitParam) {
        Answer(command, version_);
    } else if (command == CmdReadBlocks && inMemory) {
        if (faults_.silent)
            return;
        std::vector<std::uint8_t> stream{DataMarkByte, DataMarkByte};
        const auto begin = memory_.begin() + static_cast<std::ptrdiff_t>(first * BlockLength);
        stream.insert(stream.end(), begin,
                      begin + static_cast<std::ptrdiff_t>(count * BlockLength));
        // The CRC covers the two marks and the data and is sent low byte first.
        const std::uint16_t crc = Crc16Of(stream);
        stream.push_back(static_cast<std::uint8_t>(crc & 0xFF));
        stream.push_back(static_cast<std::uint8_t>(crc >> 8));
        if (faults_.wrongMarkByte == 0 || faults_.wrongMarkByte == 1)
            stream[static_cast<std::size_t>(faults_.wrongMarkByte)] = FrameHeaderByte;
        // Flips the low bit of one data byte; the +2 skips the marks, and an index past the data
        // is ignored.
        if (faults_.changedStreamByte >= 0 &&
            static_cast<std::size_t>(faults_.changedStreamByte) < count * BlockLength)
            stream[static_cast<std::size_t>(faults_.changedStreamByte) + 2] ^= 0x01;
        outgoing_.insert(outgoing_.end(), stream.begin(), stream.end());
    } else if (command == CmdWriteBlocks && count > 0) {
        state_ = State::BlockData;
        blockStart_ = first;
        blockCount_ = count;
    } else if (command == CmdFirmware) {
        state_ = State::Firmware;
        firmwareVersion_ = frame[3];
        // The frame's own bytes begin the image, so its byte 3 is the version recorded above.
        firmware_.assign(frame.begin(), frame.end());
    }
    // A link break, and anything the unit does not know, gets no answer.
}

void SimulatedUnit::FinishBlockWrite() {
    // Back in Command before judging, so the next bytes are read as a new frame.
    const std::vector<std::uint8_t> stream = std::exchange(received_, {});
    state_ = State::Command;

    const std::size_t n = blockCount_ * BlockLength;
    const std::uint16_t crc = Crc16Of(std::span(stream).first(n + 2));
    const bool intact = stream[0] == DataMarkByte && stream[1] == DataMarkByte &&
                        stream[n + 2] == (crc & 0xFF) && stream[n + 3] == (crc >> 8) &&
                        blockStart_ + blockCount_ <= BlockCount;
    // A damaged stream always gets 1; an intact one gets answerStatus, which can refuse it too.
    std::uint8_t status = intact ? faults_.answerStatus : 1;
    if (status == 0) {
        const auto at = memory_.begin() + static_cast<std::ptrdiff_t>(blockStart_ * BlockLength);
        std::copy(stream.begin() + 2, stream.begin() + 2 + static_cast<std::ptrdiff_t>(n), at);
        // After the copy one stored byte is raised by one, so memory no longer matches what was
        // sent although status 0 is answered.
        if (faults_.corruptWriteByte && *faults_.corruptWriteByte < n)
            ++at[static_cast<std::ptrdiff_t>(*faults_.corruptWriteByte)];
        SaveMemory();
    }
    Answer(CmdWriteBlocks, status);
    verdictDue_ = true;
}

// The verdict is answered and marked due even when answerStatus refuses the image; only acceptance
// changes version and memory.
void SimulatedUnit::FinishFirmware() {
    state_ = State::Command;
    received_.clear();
    if (faults_.answerStatus == 0) {
        version_ = faults_.reportVersion.value_or(firmwareVersion_);
        if (faults_.wipeOnUpload)
            memory_.fill(0xFF);
        SaveMemory();
    }
    Answer(CmdFirmware, faults_.answerStatus);
    verdictDue_ = true;
}

// An empty memoryFile means no file; the write's result is not looked at.
void SimulatedUnit::SaveMemory() {
    // A file that cannot be written leaves the unit working from memory; the
    // file keeps what it held.
    if (!faults_.memoryFile.empty())
        WriteUnitMemoryFile(faults_.memoryFile, memory_, version_);
}

// silent drops every answer, block reads included; the header and CRC options only touch link
// answers.
void SimulatedUnit::Answer(std::uint8_t command, std::uint8_t value) {
    if (faults_.silent)
        return;
    CommandFrame answer = BuildCommandFrame(command, value, 0);
    if (command == CmdLink || command == CmdLinkPages) {
        // The CRC is stored again so that only the header is wrong.
        if (faults_.badHeader) {
            answer[0] = DataMarkByte;
            StoreFrameCrc(answer);
        }
        if (faults_.badCrc) {
            std::swap(answer[6], answer[7]);
            // Equal bytes would survive the swap unchanged, so byte 7 is inverted to keep the CRC
            // wrong.
            if (answer[6] == answer[7])
                answer[7] ^= 0xFF;
        }
    }
    outgoing_.insert(outgoing_.end(), answer.begin(), answer.end());
}

} // namespace tunbox

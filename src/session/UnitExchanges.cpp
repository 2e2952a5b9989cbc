/*
 * Runs each exchange the session has with the unit through the core's runner and enters one log
 * entry for it. Every method hands Logged an exchange lambda and a function that maps the
 * exchange's result to a catalogue id or a whole note. Logged wraps the runner's transport in a
 * TracingTransport and its host in a PauseRecordingHost, times the call and counts the bytes moved
 * each way. When the log is detailed, the traced link events and pauses become the entry's detail.
 * Reads reported under another status id go through RenamedRead, which rewrites or drops the
 * read's own status texts before they reach the host.
 */
#include "session/UnitExchanges.h"

#include "app/MessageIds.h"
#include "link/CommandFrame.h"
#include "link/TracingTransport.h"
#include "session/LogHeader.h"
#include "session/ResultMessages.h"
#include "session/SessionCore.h"

#include <chrono>

namespace tunbox {
namespace {

// The host an exchange runs with, recording its pauses in the detail.
class PauseRecordingHost final : public LinkHost {
  public:
    PauseRecordingHost(LinkHost& inner, LinkEventLog* detail) : inner_(inner), detail_(detail) {}

    void SetProgress(int percent) override { inner_.SetProgress(percent); }
    void ShowStatus(int messageId, int percent) override { inner_.ShowStatus(messageId, percent); }
    void Pause(int ms) override {
        // detail_ is null unless the log is detailed, so pauses are recorded only then; the pause
        // itself always reaches the inner host.
        if (detail_)
            detail_->push_back("PAUSE " + std::to_string(ms));
        inner_.Pause(ms);
    }
    void ProcessEvents() override { inner_.ProcessEvents(); }

  private:
    LinkHost& inner_;
    LinkEventLog* detail_;
};

// A read's reports under another name: the read's percentages as statusId
// (none for 0, the progress bar alone moving), its success text left out (the
// caller says what the read was for).
class RenamedRead final : public LinkHost {
  public:
    RenamedRead(LinkHost& host, int statusId) : host_(host), statusId_(statusId) {}

    void SetProgress(int percent) override { host_.SetProgress(percent); }
    void ShowStatus(int messageId, int percent) override {
        // The read's progress text appears as statusId, or is dropped when statusId is 0 so only
        // SetProgress moves the bar; its success text is always dropped, and any other message
        // passes unchanged.
        if (messageId == MsgReadingParameters && statusId_ != 0)
            host_.ShowStatus(statusId_, percent);
        else if (messageId != MsgReadingParameters && messageId != MsgParametersRead)
            host_.ShowStatus(messageId, percent);
    }
    void Pause(int ms) override { host_.Pause(ms); }
    void ProcessEvents() override { host_.ProcessEvents(); }

  private:
    LinkHost& host_;
    int statusId_;
};

// Runs exchange(transport, host) through the core's runner and enters it in
// the log as operation, with result's code and the message messageOf gives
// (a catalogue id, or a whole note).
template <typename Exchange, typename MessageOfResult>
auto Logged(SessionCore& core, const QString& operation, Exchange&& exchange,
            MessageOfResult&& messageOf) {
    const bool detailed = core.log.Detailed();
    LinkEventLog detail;
    std::uint64_t written = 0;
    std::uint64_t read = 0;
    const QDateTime started = QDateTime::currentDateTime();
    const auto clockStarted = std::chrono::steady_clock::now();
    // written and read are captured by reference so the wrappers' byte counts outlive them. The
    // entry's time comes from the wall clock, its duration from steady_clock so that a clock
    // change cannot skew it.
    const auto result = core.Run([&](Transport& transport, LinkHost& host) {
        // Without a detail log the tracer only counts bytes.
        TracingTransport observed =
            detailed ? TracingTransport(transport, detail) : TracingTransport(transport);
        PauseRecordingHost paced(host, detailed ? &detail : nullptr);
        const auto r = exchange(observed, paced);
        written = observed.BytesWritten();
        read = observed.BytesRead();
        return r;
    });
    LogEntry entry;
    entry.time = started;
    entry.operation = operation;
    entry.result = static_cast<int>(result);
    // A messageOf returning a Note is taken whole, as OpenLink does to name the unit; otherwise it
    // returns a catalogue id, and 0 leaves the entry's message empty.
    if constexpr (std::is_same_v<decltype(messageOf(result)), Note>) {
        entry.message = messageOf(result);
    } else if (const int id = messageOf(result)) {
        entry.message = Message(id);
    }
    entry.durationUs = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - clockStarted)
                           .count();
    entry.bytesOut = written;
    entry.bytesIn = read;
    for (const std::string& line : detail)
        entry.detail.append(QString::fromStdString(line));
    core.log.Add(std::move(entry));
    return result;
}

QString Blocks(const char* what, std::uint8_t count, std::uint8_t address) {
    // For example, Blocks("write-blocks", 4, 16) gives "write-blocks 4 16".
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(what)).arg(count).arg(address);
}

} // namespace

bool UnitExchanges::OpenUnit() {
    // The transport's bool becomes 0 on success and 1 on failure, so messageOf can tell them
    // apart.
    const int opened = Logged(
        core_, QStringLiteral("open-unit"),
        [](Transport& transport, LinkHost&) { return transport.OpenUnit() ? 0 : 1; },
        [this](int failed) {
            if (!failed)
                return 0;
            // A failed open is explained by the device count read after the exchange: no unit
            // gives NoUnit, any other count SeveralUnits.
            return core_.transport.DeviceCount() == 0 ? msg::NoUnit : msg::SeveralUnits;
        });
    return opened == 0;
}

bool UnitExchanges::CloseLink() {
    return Logged(
               core_, QStringLiteral("close-link"),
               [](Transport& transport, LinkHost&) { return tunbox::CloseLink(transport) ? 0 : 1; },
               [](int failed) { return failed ? msg::BreakSendFailed : 0; }) == 0;
}

OpenLinkResult UnitExchanges::OpenLink(std::uint8_t command, UnitIdentity& identity) {
    // Any command other than CmdLink is logged as opening the pages link.
    const QString page = command == CmdLink ? QStringLiteral("main") : QStringLiteral("pages");
    return Logged(
        core_, QStringLiteral("open-link ") + page,
        [&](Transport& transport, LinkHost&) {
            return tunbox::OpenLink(transport, command, identity);
        },
        [&identity](OpenLinkResult result) {
            // A link that opens names the unit it found.
            if (result == OpenLinkResult::Ok)
                return Note{0, UnitDescription(identity)};
            // A failed link is wrapped as the Message of its catalogue id, so both branches return
            // a Note.
            return Message(MessageOf(result));
        });
}

BlockResult UnitExchanges::ReadBlocks(std::uint8_t count, std::uint8_t address,
                                      std::vector<quint32>& values, int statusId,
                                      const char* what) {
    return Logged(
        core_, Blocks(what, count, address),
        [&](Transport& transport, LinkHost& host) {
            // The default status id needs no renaming, so the host sees the read's own texts.
            if (statusId == MsgReadingParameters)
                return tunbox::ReadBlocks(transport, host, count, address, values);
            RenamedRead renamed(host, statusId);
            return tunbox::ReadBlocks(transport, renamed, count, address, values);
        },
        [](BlockResult result) { return ReadMessageOf(result); });
}

BlockResult UnitExchanges::WriteBlocks(std::uint8_t count, std::uint8_t address,
                                       const std::vector<quint32>& values) {
    return Logged(
        core_, Blocks("write-blocks", count, address),
        [&](Transport& transport, LinkHost& host) {
            return tunbox::WriteBlocks(transport, host, count, address, values);
        },
        [](BlockResult result) { return WriteMessageOf(result); });
}

UploadResult UnitExchanges::Upload(const std::vector<quint32>& image, std::size_t size) {
    return Logged(
        core_, QStringLiteral("upload %1").arg(size),
        [&](Transport& transport, LinkHost& host) {
            return UploadFirmware(transport, host, image, size);
        },
        [](UploadResult result) { return MessageOf(result); });
}

void UnitExchanges::FlushPipes() {
    Logged(
        core_, QStringLiteral("flush"),
        [](Transport& transport, LinkHost&) {
            // The write pipe is flushed before the read pipe; the exchange reports 0 and enters no
            // message.
            transport.FlushWritePipe();
            transport.FlushReadPipe();
            return 0;
        },
        [](int) { return 0; });
}

} // namespace tunbox

#include "session/TransferFlow.h"

#include "app/MessageIds.h"
#include "files/BackupFile.h"
#include "files/FileMessages.h"
#include "link/BlockTransfer.h"
#include "model/SettingsLayout.h"
#include "session/ResultMessages.h"
#include "session/SessionCore.h"

#include <optional>
#include <type_traits>
#include <vector>

// The working arrays of the session and of the link are one type, so blocks
// move between them without copies.
static_assert(std::is_same_v<quint32, std::uint32_t>);

namespace tunbox {
namespace {

constexpr std::size_t RegistrationLength = RegistrationBlockCount * BlockLength;
static_assert(RegistrationLength == std::size_t{RegistrationImageLength});

} // namespace

void TransferFlow::ReadUnit() {
    if (core_.state.pages.active == Page::Backup)
        ReadRegistration();
    // Asked again: a failed read above has returned to the main page.
    if (IsSettingsPage(core_.state.pages.active))
        ReadSettings();
}

void TransferFlow::WriteUnit() {
    if (core_.state.pages.active == Page::Backup)
        WriteRegistration();
    if (IsSettingsPage(core_.state.pages.active))
        WriteSettings();
}

void TransferFlow::ExchangeFailed(int messageId) {
    core_.ReportError(messageId);
    core_.Fail(Failure::Unit);
    core_.ResetToDisconnected();
}

void TransferFlow::ReadRegistration() {
    std::vector<quint32> values(RegistrationLength, 0);
    const BlockResult result = core_.Run([&](Transport& transport, LinkHost& host) {
        return ReadBlocks(transport, host, RegistrationBlockCount, RegistrationBlockAddress,
                          values);
    });
    if (result != BlockResult::Ok) {
        // The image and the page keep what they showed; the progress bar too.
        ExchangeFailed(ReadMessageOf(result));
        return;
    }
    const quint32 code = values.back();
    core_.image.Refill(std::move(values));
    core_.state.backup.confCode = QString::number(code);
    core_.SetProgress(0);
    core_.ReportNotice(msg::BackupRead);
    core_.state.backup.registrationRead = true;
}

void TransferFlow::ReadSettings() {
    if (const std::optional<std::vector<quint32>> block = ReadSettingsBlock())
        TakeSettings(*block, core_.badDataEnd);
}

std::optional<std::vector<quint32>> TransferFlow::ReadSettingsBlock() {
    std::vector<quint32> values(SettingsBlockLength, 0);
    const BlockResult result = core_.Run([&](Transport& transport, LinkHost& host) {
        return ReadBlocks(transport, host, SettingsBlockCount, SettingsBlockAddress, values);
    });
    if (result != BlockResult::Ok) {
        ExchangeFailed(ReadMessageOf(result));
        return std::nullopt;
    }
    return values;
}

bool TransferFlow::TakeSettings(std::span<const quint32> block, ProcessEnd& end) {
    // Only the active page takes its bytes; the other keeps what it showed.
    if (core_.PageModel(core_.state.pages.active).Unpack(block, end) != UnpackResult::Ok)
        return false;
    core_.SetProgress(0);
    core_.Status(msg::SettingsRead);
    return true;
}

void TransferFlow::WriteRegistration() {
    // Nothing goes to the unit from a working image that is no registration image:
    // too short, or a value that is no byte (its low byte would corrupt the memory).
    const std::optional<std::vector<quint32>> values =
        RegistrationImageFromValues(core_.image.Values());
    if (!values) {
        core_.ReportError(BackupImageErrorId);
        core_.Fail(Failure::File);
        return;
    }
    const BlockResult result = core_.Run([&](Transport& transport, LinkHost& host) {
        return WriteBlocks(transport, host, RegistrationBlockCount, RegistrationBlockAddress,
                           *values);
    });
    core_.SetProgress(0);
    if (result == BlockResult::Ok)
        core_.ReportNotice(msg::BackupWritten);
    else
        ExchangeFailed(WriteMessageOf(result));
}

void TransferFlow::WriteSettings() {
    core_.Status(msg::WritingSettings);
    // Both pages go into one block, whichever is active.
    std::vector<quint32> block(SettingsBlockLength, 0);
    core_.relePage.Pack(block);
    core_.rpuPage.Pack(block);
    const BlockResult result = core_.Run([&](Transport& transport, LinkHost& host) {
        return WriteBlocks(transport, host, SettingsBlockCount, SettingsBlockAddress, block);
    });
    core_.SetProgress(0);
    if (result == BlockResult::Ok)
        core_.ReportNotice(msg::SettingsWritten);
    else
        ExchangeFailed(WriteMessageOf(result));
}

} // namespace tunbox

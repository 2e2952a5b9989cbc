#include "session/TransferFlow.h"

#include "app/MessageIds.h"
#include "app/MessageTable.h"
#include "files/BackupFile.h"
#include "files/FileMessages.h"
#include "model/FactoryDefaults.h"
#include "model/MessageText.h"
#include "model/SettingsLayout.h"
#include "session/ResultMessages.h"
#include "session/SessionCore.h"

#include <type_traits>

// The working arrays of the session and of the link are one type, so blocks
// move between them without copies.
static_assert(std::is_same_v<quint32, std::uint32_t>);

namespace tunbox {
namespace {

constexpr std::size_t RegistrationLength = RegistrationBlockCount * BlockLength;
static_assert(RegistrationLength == std::size_t{RegistrationImageLength});

// The bytes of the settings block a page's layout covers, with the unused
// bytes before the receiver's layout going with the relay page.
constexpr std::size_t RpuLayoutStart = 49;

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

BlockResult TransferFlow::Read(std::uint8_t count, std::uint8_t address,
                               std::vector<quint32>& values, int statusId) {
    return core_.unit.ReadBlocks(count, address, values, statusId,
                                 statusId == msg::VerifyingData      ? "verify-blocks"
                                 : statusId == msg::SavingSafetyCopy ? "copy-blocks"
                                                                     : "read-blocks");
}

bool TransferFlow::ReadArea(std::uint8_t count, std::uint8_t address, std::vector<quint32>& values,
                            int statusId) {
    const BlockResult result = Read(count, address, values, statusId);
    if (result == BlockResult::Ok)
        return true;
    // The image and the pages keep what they showed; the progress bar too.
    ExchangeFailed(ReadMessageOf(result));
    return false;
}

bool TransferFlow::WriteVerified(std::uint8_t count, std::uint8_t address,
                                 const std::vector<quint32>& values, std::size_t compared,
                                 int blockNameId, int successId) {
    const BlockResult result = core_.unit.WriteBlocks(count, address, values);
    if (result != BlockResult::Ok) {
        core_.SetProgress(0);
        ExchangeFailed(WriteMessageOf(result));
        return false;
    }
    // The unit accepted the data: what does it hold now?
    std::vector<quint32> held(values.size(), 0);
    if (!ReadArea(count, address, held, msg::VerifyingData))
        return false;
    core_.SetProgress(0);
    for (std::size_t byte = 0; byte < compared && byte < values.size(); ++byte) {
        const quint32 written = values[byte] & 0xFF;
        if (held[byte] == written)
            continue;
        const Note differs{
            msg::DataDiffers,
            FormatMessage(Msg(msg::DataDiffers),
                          {Msg(blockNameId), static_cast<qulonglong>(byte), written, held[byte]})};
        // The link works: the unit stays connected and may be written again.
        core_.Status(differs);
        core_.ErrorBox(differs);
        core_.Fail(Failure::Unit);
        return false;
    }
    core_.ReportNotice(successId);
    return true;
}

void TransferFlow::ReadRegistration() {
    std::vector<quint32> values(RegistrationLength, 0);
    if (!ReadArea(RegistrationBlockCount, RegistrationBlockAddress, values, MsgReadingParameters))
        return;
    const quint32 code = values.back();
    core_.image.Refill(std::move(values));
    core_.state.backup.confCode = QString::number(code);
    core_.SetProgress(0);
    core_.ReportNotice(msg::BackupRead);
    core_.state.backup.registrationRead = true;
}

void TransferFlow::ReadSettings() {
    const std::optional<std::vector<quint32>> block = ReadSettingsBlock();
    if (!block)
        return;
    if (const std::optional<RejectedCell> refused = TakeSettings(*block))
        OfferFactorySettings(*block, refused->byte, refused->value);
}

std::optional<std::vector<quint32>> TransferFlow::ReadSettingsBlock() {
    std::vector<quint32> values(SettingsBlockLength, 0);
    if (!ReadArea(SettingsBlockCount, SettingsBlockAddress, values, MsgReadingParameters))
        return std::nullopt;
    return values;
}

std::optional<RejectedCell> TransferFlow::TakeSettings(std::span<const quint32> block) {
    // Only the active page takes its bytes, and only when all of them pass;
    // the other page keeps what it showed.
    const std::optional<RejectedCell> refused =
        core_.PageModel(core_.state.pages.active).UnpackWhole(block);
    core_.SetProgress(0);
    if (!refused)
        core_.Status(msg::SettingsRead);
    return refused;
}

void TransferFlow::OfferFactorySettings(const std::vector<quint32>& block, int byte,
                                        quint32 value) {
    const Note bad{msg::BadUnitData,
                   FormatMessage(Msg(msg::BadUnitData), {byte, static_cast<qlonglong>(value)})};
    core_.Status(bad);
    core_.ErrorBox(bad);
    core_.Fail(Failure::Unit);
    if (!core_.Ask(Message(msg::WriteFactorySettings)))
        return;
    const Page page = core_.state.pages.active;
    if (WriteSettingsBlock(WithFactorySettings(block, page), msg::SettingsWritten))
        core_.PageModel(page).ApplyFactoryDefaults();
}

std::vector<quint32> TransferFlow::WithFactorySettings(std::vector<quint32> block, Page page) {
    const auto& defaults = FactoryDefaults();
    const bool rele = page == Page::ReleSettings;
    const std::size_t first = rele ? 0 : RpuLayoutStart;
    const std::size_t end = rele ? RpuLayoutStart : std::size_t{SettingsImageLength};
    block.resize(std::max<std::size_t>(block.size(), SettingsBlockLength), 0);
    for (std::size_t byte = first; byte < end; ++byte)
        block[byte] = defaults[byte];
    return block;
}

bool TransferFlow::WriteSettingsBlock(const std::vector<quint32>& block, int successId) {
    return WriteVerified(SettingsBlockCount, SettingsBlockAddress, block, SettingsImageLength,
                         msg::SettingsBlockName, successId);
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
    WriteVerified(RegistrationBlockCount, RegistrationBlockAddress, *values, RegistrationLength,
                  msg::RegistrationName, msg::BackupWritten);
}

void TransferFlow::WriteSettings() {
    core_.Status(msg::WritingSettings);
    // Both pages go into one block, whichever is active.
    std::vector<quint32> block(SettingsBlockLength, 0);
    core_.relePage.Pack(block);
    core_.rpuPage.Pack(block);
    WriteSettingsBlock(block, msg::SettingsWritten);
}

} // namespace tunbox

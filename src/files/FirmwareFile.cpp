/*
 * Checks a firmware file's layout and reads it into the image the upload sends. FirmwareSizeFits
 * holds the size rule and FormatFirmwareVersion turns the version byte into text. ReadFirmwareFile
 * applies both after opening and reading the file. It fills the details before the type check, so
 * a WrongType refusal still carries the name, size and date.
 */
#include "files/FirmwareFile.h"

#include <QFile>
#include <QFileInfo>

namespace tunbox {
namespace {

constexpr unsigned char FrameStart = 0x55;
constexpr unsigned char CmdFirmware = 0x12;
// Bytes the upload sends on their own: the opening frame and the two closing bytes.
constexpr std::uint32_t SingleBytes = 10;
constexpr int ReceiverTypeTextId = 10019;    // "ПО для KLT-RPU"
constexpr int RelayModuleTypeTextId = 10020; // "ПО для KLT-MRO"

} // namespace

bool FirmwareSizeFits(qint64 size) {
    // 138 (10 + 64 × 2) fits and 137 does not. The largest size that fits is 10 + 64 × 262143 =
    // 16777162.
    return size >= MinFirmwareFileSize && size <= MaxFirmwareFileSize &&
           (size - SingleBytes) % FirmwarePacketSize == 0;
}

QString FormatFirmwareVersion(unsigned v, OperatingMode mode) {
    switch (mode) {
    case OperatingMode::Rpu:
    case OperatingMode::Rtr:
        // Receiver version byte 105 gives "10_5".
        return QString::number(v / 10) + u'_' + QString::number(v % 10);
    case OperatingMode::Mro:
        if (v < 100)
            return QString::number(v / 10) + u'_' + QString::number(v % 10);
        // Relay-module 99 gives "9_9", while 123 gives "1_3": the tens digit is not shown from 100
        // on.
        return QString::number(v / 100) + u'_' + QString::number(v % 10);
    case OperatingMode::None:
        break;
    }
    return {};
}

FirmwareRead ReadFirmwareFile(const QString& path, OperatingMode mode) {
    FirmwareRead read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.result = FirmwareReadResult::Unreadable;
        read.file = {FileStatus::OpenFailed, file.errorString()};
        return read;
    }
    const qint64 size = file.size();
    // Refused before any allocation, so an oversized file is never read into memory.
    if (size > MaxFirmwareFileSize) {
        read.result = FirmwareReadResult::BadFormat;
        return read;
    }

    // One byte more than the size tells a file that grew meanwhile.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size) + 1);
    const qint64 got = file.read(reinterpret_cast<char*>(bytes.data()), size + 1);
    // got is -1 on a read error, less than size on a short read and size + 1 when the file grew;
    // each is refused as Unreadable.
    if (got != size) {
        read.result = FirmwareReadResult::Unreadable;
        read.file = {FileStatus::ReadFailed, file.errorString()};
        return read;
    }
    // The size test comes first and guarantees at least 10 bytes, so bytes[1] here and bytes[2]
    // and bytes[3] below lie inside the buffer.
    if (size < MinFirmwareFileSize || bytes[0] != FrameStart || bytes[1] != FrameStart ||
        !FirmwareSizeFits(size)) {
        read.result = FirmwareReadResult::BadFormat;
        return read;
    }

    // Filled before the type check so that WrongType can still show the name, size and date.
    read.details.fileName = QFileInfo(path).fileName();
    read.details.FirmwareSize = static_cast<std::uint32_t>(size);
    read.details.modified = file.fileTime(QFileDevice::FileModificationTime);
    if (bytes[2] != CmdFirmware) {
        read.result = FirmwareReadResult::WrongType;
        return read;
    }
    // A family other than 0 or 1 leaves typeTextId at 0.
    if (FirmwareFamilyOf(mode) == 0)
        read.details.typeTextId = ReceiverTypeTextId;
    else if (FirmwareFamilyOf(mode) == 1)
        read.details.typeTextId = RelayModuleTypeTextId;
    read.details.versionText = FormatFirmwareVersion(bytes[3], mode);

    // Drops the extra probe byte, so the image holds exactly size bytes.
    bytes.pop_back();
    read.image = std::move(bytes);
    return read;
}

} // namespace tunbox

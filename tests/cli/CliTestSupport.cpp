/*
 * Test helpers shared by the command-line tests. ScriptedPrompts records every status, box and
 * question and answers from a queue, and UnitBench runs a simulated unit on the test's thread with
 * a fake clock. The builders make settings files, firmware images and a changed settings image
 * that each page packs back unchanged. FolderSnapshot and RestoreSnapshot let a test check, or
 * undo, what a job left in a folder, using ReadBytes and WriteBytes.
 */
#include "CliTestSupport.h"

#include "link/CommandFrame.h"
#include "model/FactoryDefaults.h"
#include "model/PageRules.h"
#include "model/SettingsPageModel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace tunbox::test {

// Every box is recorded. A box with only Ok returns Ok and uses none of the script; any other box
// counts as a question and takes the next scripted answer.
MessageAnswer ScriptedPrompts::ShowBox(const Box& box) {
    boxes.push_back(box);
    if (box.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    questions.push_back(box.text);
    if (answers.empty())
        return MessageAnswer::No;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

QString ScriptedPrompts::ChooseFile(const FileChoice&) {
    ++fileDialogs;
    return chosenFile;
}

UnitBench::UnitBench(std::uint8_t version)
    : unit(version, FactorySettingsBytes()), runner(unit, {}, [this](int ms) {
          pauses.push_back(ms);
          now_ += std::chrono::milliseconds(ms);
      }) {
    // The unit reads its time from now_, so its clock only moves through the runner's pauses.
    unit.SetClock([this] { return now_; });
}

std::vector<std::uint8_t> FactorySettingsBytes() {
    const auto& defaults = FactoryDefaults();
    return {defaults.begin(), defaults.end()};
}

std::vector<quint32> SettingsBlockOf(const SimulatedUnit& unit) {
    const auto& memory = unit.Memory();
    // Blocks are 256 values long, so block 7 starts at value 1792.
    const auto first = memory.begin() + 7 * 256;
    return {first, first + SettingsBlockLength};
}

QByteArray FirmwareImage(std::uint8_t version, int packets) {
    const CommandFrame frame = BuildCommandFrame(CmdFirmware, version, 0, 0);
    QByteArray image(reinterpret_cast<const char*>(frame.data()),
                     static_cast<qsizetype>(frame.size()));
    // Filler byte i is (i * 7 + version) % 256; for version 104 that gives 104, 111, 118 and so
    // on. The default of 4 packets makes 256 filler bytes.
    for (int i = 0; i < packets * 64; ++i)
        image.append(static_cast<char>((i * 7 + version) % 256));
    image.append('\x01');
    image.append('\x02');
    return image;
}

QByteArray SettingsFileText(std::span<const quint32> values) {
    QByteArray text;
    // For example, {3, 0} becomes "3\r\n0\r\n", and an empty span gives empty text.
    for (const quint32 value : values)
        text += QByteArray::number(value) + "\r\n";
    return text;
}

std::vector<quint32> ChangedSettings() {
    std::vector<quint32> image(FactoryDefaults().begin(), FactoryDefaults().end());
    for (int p = 0; p < 16; ++p)
        image[p] = static_cast<quint32>(p % 8); // partition bindings
    image[32] = 3;                              // relays inverted
    for (int k = 0; k < 24; ++k)                // source bindings, both nibbles 0..7
        image[50 + k] = static_cast<quint32>(((k % 8) << 4) | ((k + 3) % 8));
    image[93] = 1; // receiver outputs in modes 0, 1 and 2
    image[94] = 2;
    image[95] = 3;
    // As the pages pack it, each in the mode that shows it.
    UnexpectedBadData end;
    // packed starts as zeros, and each page in turn unpacks the whole image in its own mode and
    // packs its part into it.
    std::vector<quint32> packed(SettingsImageLength, 0);
    for (const auto& [rules, mode] : {std::pair{&ReleRules(), OperatingMode::Rtr},
                                      std::pair{&RpuRules(), OperatingMode::Rpu}}) {
        SettingsPageModel page(*rules);
        page.SetContextSource([mode] { return UnitContext{false, 0, mode}; });
        EXPECT_EQ(page.Unpack(image, end), UnpackResult::Ok);
        page.Pack(packed);
    }
    return packed;
}

QMap<QString, QByteArray> FolderSnapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), ReadBytes(path));
    }
    // Folders count too: a job must not leave an empty one behind.
    QDirIterator dirs(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    // Each folder is stored under its path with a trailing '/' and no contents, so an empty folder
    // left behind shows up as a difference.
    while (dirs.hasNext())
        files.insert(QDir(folder).relativeFilePath(dirs.next()) + QLatin1Char('/'), {});
    return files;
}

void RestoreSnapshot(const QString& folder, const QMap<QString, QByteArray>& snapshot) {
    const QMap<QString, QByteArray> now = FolderSnapshot(folder);
    // Only files are removed: a folder the snapshot did not have stays, though it changes the next
    // snapshot.
    for (const QString& path : now.keys())
        if (!snapshot.contains(path) && !path.endsWith(QLatin1Char('/')))
            QFile::remove(QDir(folder).filePath(path));
    for (const auto& [path, bytes] : snapshot.asKeyValueRange())
        if (!path.endsWith(QLatin1Char('/')))
            WriteBytes(QDir(folder).filePath(path), bytes);
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, just like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Parent folders are made first, so only the file's own open can fail; the ASSERT then ends
    // this function, not the whole test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

} // namespace tunbox::test

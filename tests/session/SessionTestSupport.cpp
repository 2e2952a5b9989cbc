/*
 * Sets up the session tests. A global environment creates the QCoreApplication and activates the
 * built-in language once for the whole run. RecordingPrompts logs each box and answers questions
 * and file dialogs from its queues. SessionUnderTest gives its simulated unit the factory settings
 * bytes and can write synthetic firmware files into its temporary folder.
 */
#include "SessionTestSupport.h"

#include "app/BuiltInMessages.h"
#include "app/LanguageState.h"
#include "link/CommandFrame.h"
#include "model/FactoryDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace tunbox {
namespace {

std::vector<std::uint8_t> FactorySettingsBytes() {
    const auto& defaults = FactoryDefaults();
    return {defaults.begin(), defaults.end()};
}

// The application object and the built-in catalogue the session's texts come
// from, for the whole test run.
class SessionTestEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        // argc_ and argv_ are members because QCoreApplication keeps references to them, so they
        // must outlive app_.
        app_ = std::make_unique<QCoreApplication>(argc_, argv_);
        ActivateLanguage(QString::fromLatin1(BuiltInLanguage));
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[16] = "session_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new SessionTestEnvironment);

} // namespace

MessageAnswer RecordingPrompts::ShowBox(const Box& box) {
    boxes.push_back(box);
    // A box with only an Ok button gets Ok without using a queued answer, so the queue holds only
    // answers to questions.
    if (box.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    // When the queue is empty, the question is answered No.
    if (answers_.empty())
        return MessageAnswer::No;
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

QString RecordingPrompts::ChooseFile(const FileChoice&) {
    if (files_.empty())
        return {};
    const QString path = files_.front();
    files_.pop_front();
    return path;
}

SessionUnderTest::SessionUnderTest(std::uint8_t version)
    : unit(version, FactorySettingsBytes()),
      session(SessionServices{transport, runner, prompts, dir.path(), QDate(2026, 12, 8)}) {}

QString SessionUnderTest::PutFirmwareFile(const QString& name, std::uint8_t version,
                                          std::size_t size) {
    // Creates "base" first, so the file can be written into it.
    QDir(dir.path()).mkpath(QStringLiteral("base"));
    const QString path = dir.filePath(QStringLiteral("base/") + name);
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    const CommandFrame head = BuildCommandFrame(CmdFirmware, version, 0);
    // Bytes inside the frame's length are copied from it, and every later byte i is (i * 37) %
    // 256. For example, a filler byte at index 20 is 740 % 256 = 228.
    for (std::size_t i = 0; i < size; ++i)
        bytes[static_cast<qsizetype>(i)] =
            static_cast<char>(i < head.size() ? head[i] : (i * 37) % 256);
    QFile file(path);
    // A failed open records a test failure, but the path is still returned.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace tunbox

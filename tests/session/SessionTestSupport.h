#pragma once

#include "link/FaultingTransport.h"
#include "link/SimulatedUnit.h"
#include "session/ExchangeRunner.h"
#include "session/Prompts.h"
#include "session/Session.h"

#include <QDate>
#include <QTemporaryDir>

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace tunbox {

// A front end that records what the session shows and answers its questions
// and file dialogs from a script: a question with no scripted answer is
// answered No, a file dialog with no scripted path is cancelled.
class RecordingPrompts final : public Prompts {
  public:
    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    void QueueFile(const QString& path) { files_.push_back(path); }
    void ClearScript() {
        answers_.clear();
        files_.clear();
    }

    std::vector<Note> statuses;
    std::vector<Box> boxes;
    std::vector<int> progress;
    std::vector<bool> busy;

    void ShowStatus(const Note& text) override { statuses.push_back(text); }
    void SetProgress(int percent) override { progress.push_back(percent); }
    MessageAnswer ShowBox(const Box& box) override;
    QString ChooseFile(const FileChoice& choice) override;
    void SetBusy(bool on) override { busy.push_back(on); }

  private:
    std::deque<MessageAnswer> answers_;
    std::deque<QString> files_;
};

// A session over a simulated unit that starts as the program's does (factory
// settings, filled registration memory), in a temporary program folder, with
// its exchanges run on the test's thread and the unit's pauses counted.
struct SessionUnderTest {
    explicit SessionUnderTest(std::uint8_t version = 104);

    // Writes a synthetic firmware file into the folder "base": a valid opening
    // frame of version, then filler up to size bytes. Returns its path.
    QString PutFirmwareFile(const QString& name, std::uint8_t version, std::size_t size = 74);
    QString Path(const QString& relative) const { return dir.filePath(relative); }

    QTemporaryDir dir;
    SimulatedUnit unit;
    FaultingTransport transport{unit};
    RecordingPrompts prompts;
    std::vector<int> pauses;
    // The status texts the exchanges reported: message id and percentage.
    std::vector<std::pair<int, int>> exchangeStatuses;
    BlockingExchangeRunner runner{
        transport,
        {[](int) {}, [this](int id, int percent) { exchangeStatuses.emplace_back(id, percent); }},
        [this](int ms) { pauses.push_back(ms); }};
    Session session;
};

} // namespace tunbox

#pragma once

#include "session/Prompts.h"

#include <functional>
#include <utility>

namespace tunbox {

class Dialogs;

// The session's texts and questions as the window shows them: its status line
// and progress bar, and its dialogs.
class WindowPrompts final : public Prompts {
  public:
    using ShowStatusText = std::function<void(const QString& text)>;
    using ShowProgress = std::function<void(int percent)>;

    WindowPrompts(Dialogs& dialogs, ShowStatusText status, ShowProgress progress)
        : dialogs_(dialogs), status_(std::move(status)), progress_(std::move(progress)) {}

    void ShowStatus(const Note& text) override;
    void SetProgress(int percent) override;
    MessageAnswer ShowBox(const Box& box) override;
    QString ChooseFile(const FileChoice& choice) override;
    void SetBusy(bool on) override;

  private:
    Dialogs& dialogs_;
    ShowStatusText status_;
    ShowProgress progress_;
};

} // namespace tunbox

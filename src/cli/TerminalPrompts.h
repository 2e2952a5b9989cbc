#pragma once

#include "session/Prompts.h"

#include <QString>

#include <cstdio>

namespace tunbox::cli {

// The session's texts and questions on a terminal. Progress, with the status
// text beside it, is one line on the error stream that redraws itself while
// a job runs (only where that stream is a terminal); the texts a job ends
// with are printed from its outcome afterwards, not here. Questions are
// answered Yes with --yes, else asked on the terminal, else (input not a
// terminal) answered No. File dialogs are never opened: every job is given
// its files.
class TerminalPrompts final : public Prompts {
  public:
    struct Behaviour {
        bool yes = false;           // --yes: every question answered Yes but one
        bool noSafetyCopy = false;  // --no-safety-copy: an upload goes on without its copy
        bool progress = false;      // draw the progress line
        bool askOnTerminal = false; // the input is a terminal the user answers on
        bool tellDeclined = false;  // print a question answered No unasked
    };

    TerminalPrompts(Behaviour behaviour, std::FILE* terminal, std::FILE* input);

    void ShowStatus(const Note& text) override;
    void SetProgress(int percent) override;
    MessageAnswer ShowBox(const Box& box) override;
    QString ChooseFile(const FileChoice& choice) override;
    void SetBusy(bool on) override;

    // A status text an exchange reports while it runs (its progress message).
    void ShowExchangeStatus(const QString& text);
    // Takes the progress line off the terminal; the next drawing starts anew.
    void ClearProgress();

  private:
    void Draw();
    bool AskOnTerminal(const QString& question);

    Behaviour behaviour_;
    std::FILE* terminal_;
    std::FILE* input_;
    QString status_;
    int percent_ = 0;
    QString drawn_; // the line on the terminal now; empty when none
};

// Whether stream is a terminal.
bool IsTerminal(std::FILE* stream);

} // namespace tunbox::cli

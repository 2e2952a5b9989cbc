#pragma once

#include "files/FileDialogSetup.h"

#include <QString>

namespace tunbox {

enum class MessageIcon { Error, Warning, Question, Information };

enum class MessageButtons { Ok, YesNo };

enum class MessageAnswer { Ok, Yes, No };

// A text shown to the user and the catalogue message it came from; id 0 for a
// text from elsewhere (the system's own reason, a fixed caption).
struct Note {
    int id = 0;
    QString text;

    bool operator==(const Note&) const = default;
};

// A message box: its caption, text and icon; OK only, or Yes and No for a
// question.
struct Box {
    Note caption;
    Note text;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
};

// A file the user is asked to choose: to save into or to open. The folder is
// where the dialog opens.
struct FileChoice {
    bool save = false;
    FileDialogSetup setup;
    QString folder;
};

// What the session shows and asks while an operation runs, in the order the
// operation reaches it. The window answers with its status line, progress bar
// and dialogs; the command line prints and answers from its options.
class Prompts {
  public:
    virtual ~Prompts() = default;

    // The status line's one text.
    virtual void ShowStatus(const Note& text) = 0;
    // The progress bar, 0..100.
    virtual void SetProgress(int percent) = 0;
    // A modal box; Ok for an OK box, Yes or No for a question.
    virtual MessageAnswer ShowBox(const Box& box) = 0;
    // The chosen file's full path, or an empty text when the user declined.
    virtual QString ChooseFile(const FileChoice& choice) = 0;
    // The program is busy (the hourglass) while on.
    virtual void SetBusy(bool on) = 0;
};

} // namespace tunbox

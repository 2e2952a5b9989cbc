/*
 * Adapts the session's Prompts to the window: status texts and percentages go to the callbacks the
 * window passed in, while message boxes, file choices and the busy cursor go to Dialogs.
 */
#include "ui/common/WindowPrompts.h"

#include "app/MessageTable.h"
#include "ui/common/Dialogs.h"

namespace tunbox {

void WindowPrompts::ShowStatus(const Note& text) {
    status_(text.text);
}

void WindowPrompts::SetProgress(int percent) {
    progress_(percent);
}

MessageAnswer WindowPrompts::ShowBox(const Box& box) {
    return dialogs_.ShowMessage(box.caption.text, box.text.text, box.icon, box.buttons);
}

// Catalogue ids become texts through Msg; the folder comes from the choice, the rest from its
// setup.
QString WindowPrompts::ChooseFile(const FileChoice& choice) {
    const FileDialogSetup& setup = choice.setup;
    FileDialogRequest request;
    request.title = Msg(setup.titleId);
    request.filter = Msg(setup.filterId);
    request.filterIndex = setup.filterIndex;
    request.defaultSuffix = setup.defaultSuffix;
    request.initialFolder = choice.folder;
    request.fileName = setup.fileName;
    return choice.save ? dialogs_.GetSaveFileName(request) : dialogs_.GetOpenFileName(request);
}

void WindowPrompts::SetBusy(bool on) {
    dialogs_.SetHourglass(on);
}

} // namespace tunbox

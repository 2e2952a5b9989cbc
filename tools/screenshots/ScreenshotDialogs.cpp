/*
 * Dialogs that never block: messages go to stderr, and file dialogs answer from a queue filled
 * beforehand with QueueFileName.
 */
#include "ScreenshotDialogs.h"

#include <QTextStream>

namespace tunbox {

MessageAnswer ScreenshotDialogs::ShowMessage(const QString& caption, const QString& text,
                                             MessageIcon, MessageButtons buttons) {
    QTextStream(stderr) << "message box: " << caption << ": " << text << '\n';
    // Only an Ok-only box answers Ok; every other set of buttons answers No.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
}

void ScreenshotDialogs::QueueFileName(const QString& path) {
    fileNames_.push_back(path);
}

QString ScreenshotDialogs::GetOpenFileName(const FileDialogRequest&) {
    return NextFileName();
}

QString ScreenshotDialogs::GetSaveFileName(const FileDialogRequest&) {
    return NextFileName();
}

// Paths come out in the order queued. Once the queue is empty, an empty string is returned, as a
// cancelled dialog gives.
QString ScreenshotDialogs::NextFileName() {
    if (fileNames_.empty())
        return {};
    QString path = fileNames_.front();
    fileNames_.pop_front();
    return path;
}

void ScreenshotDialogs::SetHourglass(bool) {}

// No URL is opened, and false reports that.
bool ScreenshotDialogs::OpenUrl(const QUrl&) {
    return false;
}

} // namespace tunbox

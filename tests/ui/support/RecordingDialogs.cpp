/*
 * Scripted dialog service for window tests. A test queues answers, file names, language choices
 * and print answers beforehand. Each dialog call records its request and takes the front of its
 * queue in order, failing the test when the queue is empty. The destructor fails the test for
 * anything queued but never asked for. Comparisons can trigger their save action once, and
 * printing renders the document into PDF bytes held in memory.
 */
#include "support/RecordingDialogs.h"

#include <QBuffer>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace tunbox {

// Anything scripted but never consumed fails the test, so a dialog the code under test skipped is
// caught.
RecordingDialogs::~RecordingDialogs() {
    if (!answers_.empty())
        ADD_FAILURE() << answers_.size() << " scripted answer(s) never asked for";
    if (!fileNames_.empty())
        ADD_FAILURE() << fileNames_.size() << " scripted file name(s) never asked for";
    if (!languageChoices_.empty())
        ADD_FAILURE() << languageChoices_.size() << " scripted language choice(s) never asked for";
    if (saveNextComparison_)
        ADD_FAILURE() << "a comparison to save was never shown";
    if (!printAnswers_.empty())
        ADD_FAILURE() << printAnswers_.size() << " scripted print answer(s) never asked for";
}

void RecordingDialogs::SaveNextComparison() {
    saveNextComparison_ = true;
}

void RecordingDialogs::QueuePrintAnswer(bool print) {
    printAnswers_.push_back(print);
}

// Every comparison is recorded. The flag set by SaveNextComparison is one-shot: it runs the
// save-as-text action for the next comparison only.
void RecordingDialogs::ShowComparison(const Comparison& comparison,
                                      const std::function<void()>& saveAsText) {
    comparisons_.push_back(comparison);
    if (saveNextComparison_) {
        saveNextComparison_ = false;
        saveAsText();
    }
}

// The title is recorded before the next answer is taken. An answer of false returns without
// painting and keeps the previous PDF. An answer of true replaces it with the newly painted
// document, which PrintedPdf then returns.
bool RecordingDialogs::PrintDocument(const QString& title,
                                     const std::function<void(QPagedPaintDevice&)>& paint) {
    printDialogs_.push_back(title);
    if (printAnswers_.empty()) {
        ADD_FAILURE() << "print dialog with no scripted answer: " << title.toStdString();
        return false;
    }
    const bool print = printAnswers_.front();
    printAnswers_.pop_front();
    if (!print)
        return false;
    printedPdf_.clear();
    QBuffer buffer(&printedPdf_);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter printer(&buffer);
    paint(printer);
    return true;
}

void RecordingDialogs::QueueAnswer(MessageAnswer answer) {
    answers_.push_back(answer);
}

void RecordingDialogs::QueueFileName(const QString& path) {
    fileNames_.push_back(path);
}

void RecordingDialogs::SetOpenUrlResult(bool accepted) {
    openUrlResult_ = accepted;
}

void RecordingDialogs::QueueLanguageChoice(const QString& itemText) {
    languageChoices_.push_back(itemText);
}

MessageAnswer RecordingDialogs::ShowMessage(const QString& caption, const QString& text,
                                            MessageIcon icon, MessageButtons buttons) {
    messages_.push_back({caption, text, icon, buttons});
    // An Ok-only message takes no scripted answer, so queued answers serve only questions.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (answers_.empty()) {
        ADD_FAILURE() << "question with no scripted answer: " << caption.toStdString() << " / "
                      << text.toStdString();
        // With no answer queued, the test fails and the question gets No.
        return MessageAnswer::No;
    }
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

QString RecordingDialogs::GetOpenFileName(const FileDialogRequest& request) {
    return NextFileName(request, false);
}

QString RecordingDialogs::GetSaveFileName(const FileDialogRequest& request) {
    return NextFileName(request, true);
}

// Open and save dialogs share one queue of names, taken in the order the dialogs appear. An empty
// queue fails the test and returns an empty path.
QString RecordingDialogs::NextFileName(const FileDialogRequest& request, bool save) {
    fileDialogs_.push_back({save, request});
    if (fileNames_.empty()) {
        ADD_FAILURE() << "file dialog with no scripted file name: " << request.title.toStdString();
        return {};
    }
    const QString path = fileNames_.front();
    fileNames_.pop_front();
    return path;
}

void RecordingDialogs::SetHourglass(bool on) {
    hourglass_.push_back(on);
}

bool RecordingDialogs::OpenUrl(const QUrl& url) {
    urls_.push_back(url);
    return openUrlResult_;
}

std::optional<int> RecordingDialogs::ChooseLanguage(const LanguageDialogRequest& request) {
    languageDialogs_.push_back(request);
    if (languageChoices_.empty()) {
        ADD_FAILURE() << "language dialog with no scripted choice";
        return std::nullopt;
    }
    const QString choice = languageChoices_.front();
    languageChoices_.pop_front();
    // An empty queued choice returns no index.
    if (choice.isEmpty())
        return std::nullopt;
    // The choice is matched by its exact item text and returned as that item's position.
    const qsizetype index = request.items.indexOf(choice);
    if (index < 0) {
        ADD_FAILURE() << "the language dialog offers no line " << choice.toStdString() << " in "
                      << request.items.join(QStringLiteral(", ")).toStdString();
        return std::nullopt;
    }
    return static_cast<int>(index);
}

} // namespace tunbox

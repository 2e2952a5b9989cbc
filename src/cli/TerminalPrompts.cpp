/*
 * Shows a session on a terminal. ShowStatus, ShowExchangeStatus and SetProgress all update status_
 * or percent_ and call Draw, which rewrites one line only when its text changed. drawn_ records
 * what is on screen, so ClearProgress can wipe the line before a question or a declined text is
 * printed. ShowBox decides each question by a fixed order of options before it ever reads input.
 */
#include "cli/TerminalPrompts.h"

#include "app/MessageIds.h"

#include <QStringList>

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

namespace tunbox::cli {
namespace {

constexpr int BarWidth = 20;
constexpr int DefaultColumns = 80;

// Falls back to 80 columns when the stream is not a terminal or reports a width of zero.
int TerminalColumns(std::FILE* stream) {
    winsize size{};
    if (ioctl(fileno(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return DefaultColumns;
}

void Put(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
}

// Trimming drops the newline that fgets keeps; an empty or unlisted answer means No.
bool MeansYes(const QString& answer) {
    static const QStringList yes = {QStringLiteral("y"), QStringLiteral("yes"), QStringLiteral("д"),
                                    QStringLiteral("да")};
    return yes.contains(answer.trimmed().toLower());
}

} // namespace

bool IsTerminal(std::FILE* stream) {
    return isatty(fileno(stream)) == 1;
}

TerminalPrompts::TerminalPrompts(Behaviour behaviour, std::FILE* terminal, std::FILE* input)
    : behaviour_(behaviour), terminal_(terminal), input_(input) {}

void TerminalPrompts::ShowStatus(const Note& text) {
    status_ = text.text;
    Draw();
}

// Out-of-range values are pinned, so 150 draws as 100 and -5 as 0.
void TerminalPrompts::SetProgress(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    Draw();
}

void TerminalPrompts::ShowExchangeStatus(const QString& text) {
    status_ = text;
    Draw();
}

void TerminalPrompts::Draw() {
    if (!behaviour_.progress)
        return;
    // Example: 45% fills 45*20/100 = 9 "#" and 11 "-", and the figure is right-aligned in three
    // columns as " 45%".
    const int filled = percent_ * BarWidth / 100;
    QString line = QLatin1Char('[') + QString(filled, QLatin1Char('#')) +
                   QString(BarWidth - filled, QLatin1Char('-')) + QStringLiteral("] ") +
                   QStringLiteral("%1% ").arg(percent_, 3) + status_;
    // One column stays free, so the line never wraps.
    line.truncate(TerminalColumns(terminal_) - 1);
    // Equal redraws write nothing; with progress off, drawn_ stays empty, so ClearProgress also
    // writes nothing.
    if (line == drawn_)
        return;
    // "\r" returns to the first column and ESC [K erases to the end of the line, so the new line
    // overwrites the old one in place.
    Put(terminal_, QStringLiteral("\r\x1b[K") + line);
    std::fflush(terminal_);
    drawn_ = line;
}

void TerminalPrompts::ClearProgress() {
    if (drawn_.isEmpty())
        return;
    Put(terminal_, QStringLiteral("\r\x1b[K"));
    std::fflush(terminal_);
    drawn_.clear();
}

// Ok-only boxes need no answer. The upload-without-copy question takes Yes only from noSafetyCopy,
// so --yes alone sends it on to the terminal or to No.
MessageAnswer TerminalPrompts::ShowBox(const Box& box) {
    if (box.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    // Uploading firmware with no copy of the unit's memory risks its data:
    // --yes does not agree to that, only the option that names it does.
    const bool withoutCopy = box.text.id == msg::UploadWithoutCopy;
    if (withoutCopy && behaviour_.noSafetyCopy)
        return MessageAnswer::Yes;
    if (behaviour_.yes && !withoutCopy)
        return MessageAnswer::Yes;
    if (behaviour_.askOnTerminal)
        return AskOnTerminal(box.text.text) ? MessageAnswer::Yes : MessageAnswer::No;
    if (behaviour_.tellDeclined) {
        ClearProgress();
        Put(terminal_, box.text.text + QLatin1Char('\n'));
    }
    return MessageAnswer::No;
}

bool TerminalPrompts::AskOnTerminal(const QString& question) {
    ClearProgress();
    Put(terminal_, question + QStringLiteral(" [y/N] "));
    std::fflush(terminal_);
    char answer[64] = {};
    // On end of input or an error, the newline keeps later output off the prompt line, and the
    // answer is No.
    if (std::fgets(answer, sizeof answer, input_) == nullptr) {
        Put(terminal_, QStringLiteral("\n"));
        return false;
    }
    return MeansYes(QString::fromUtf8(answer));
}

// No dialog is shown: the empty name is returned for every choice.
QString TerminalPrompts::ChooseFile(const FileChoice&) {
    return {};
}

void TerminalPrompts::SetBusy(bool) {}

} // namespace tunbox::cli

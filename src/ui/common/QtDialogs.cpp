/*
 * Turns the program's dialog requests into Qt dialogs shown modal to an owner window.
 * ToQtFileFilter and MakeMessageBox are free helpers that build the filter list and the message
 * box; QtDialogs runs them and maps each result back to the Dialogs interface. The owner is held
 * in a QPointer, so a destroyed owner leaves the dialogs without a parent instead of pointing at
 * freed memory. The hourglass is the application's override cursor, pushed at most once by this
 * object and popped again on destruction.
 */
#include "ui/common/QtDialogs.h"

#include "ui/language/LanguageDialog.h"
#include "ui/service/CompareDialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace tunbox {

QtFileFilter ToQtFileFilter(const QString& pairs, int filterIndex) {
    QtFileFilter result;
    const QStringList parts = pairs.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        // Qt reads the patterns from the brackets of the description.
        if (!description.contains(QLatin1Char('(')))
            description += QStringLiteral(" (%1)").arg(
                QString(pattern).replace(QLatin1Char(';'), QLatin1Char(' ')));
        result.filters.append(description);
    }
    if (!result.filters.isEmpty()) {
        const qsizetype index =
            filterIndex >= 1 && filterIndex <= result.filters.size() ? filterIndex - 1 : 0;
        result.selected = result.filters[index];
    }
    return result;
}

QtDialogs::QtDialogs(QWidget* owner) : owner_(owner) {}

// Pops the wait cursor if this object still holds it, so the application's override stack is left
// as it was found.
QtDialogs::~QtDialogs() {
    SetHourglass(false);
}

void QtDialogs::SetOwner(QWidget* owner) {
    owner_ = owner;
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, const QString& caption,
                                            const QString& text, MessageIcon icon,
                                            MessageButtons buttons) {
    QMessageBox::Icon boxIcon = QMessageBox::Information;
    switch (icon) {
    case MessageIcon::Error:
        boxIcon = QMessageBox::Critical;
        break;
    case MessageIcon::Warning:
        boxIcon = QMessageBox::Warning;
        break;
    case MessageIcon::Question:
        boxIcon = QMessageBox::Question;
        break;
    case MessageIcon::Information:
        boxIcon = QMessageBox::Information;
        break;
    }
    // Any kind other than Ok gets Yes and No; YesNo makes Yes the default, every other question
    // kind makes No the default, so Enter then answers No.
    const bool question = buttons != MessageButtons::Ok;
    auto box = std::make_unique<QMessageBox>(
        boxIcon, caption, text, question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        owner);
    box->setDefaultButton(!question                          ? QMessageBox::Ok
                          : buttons == MessageButtons::YesNo ? QMessageBox::Yes
                                                             : QMessageBox::No);
    // The buttons speak the program's language, not the toolkit's.
    if (question) {
        box->button(QMessageBox::Yes)
            ->setText(QCoreApplication::translate("tunbox::QtDialogs", "Да"));
        box->button(QMessageBox::No)
            ->setText(QCoreApplication::translate("tunbox::QtDialogs", "Нет"));
    }
    return box;
}

MessageAnswer QtDialogs::ShowMessage(const QString& caption, const QString& text, MessageIcon icon,
                                     MessageButtons buttons) {
    const std::unique_ptr<QMessageBox> box =
        MakeMessageBox(owner_.data(), caption, text, icon, buttons);
    const int answer = box->exec();
    // An Ok box answers Ok however it was closed; for a question, anything but Yes, closing the
    // box included, counts as No.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

QString QtDialogs::GetOpenFileName(const FileDialogRequest& request) {
    return RunFileDialog(request, false);
}

QString QtDialogs::GetSaveFileName(const FileDialogRequest& request) {
    return RunFileDialog(request, true);
}

QString QtDialogs::RunFileDialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(owner_.data(), request.title, request.initialFolder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDefaultSuffix(request.defaultSuffix);

    QtFileFilter filter = ToQtFileFilter(request.filter, request.filterIndex);
    const bool namePattern =
        request.fileName.contains(QLatin1Char('*')) || request.fileName.contains(QLatin1Char('?'));
    // The proposed name then goes in as a filter instead of being selected as a file, and it
    // replaces whatever filterIndex chose: "*.bin" becomes the first entry "*.bin (*.bin)" and is
    // preselected.
    if (namePattern) {
        // A proposed name with wildcards narrows the listing to the names that fit.
        const QString entry = QStringLiteral("%1 (%1)").arg(request.fileName);
        filter.filters.prepend(entry);
        filter.selected = entry;
    }
    if (!filter.filters.isEmpty()) {
        dialog.setNameFilters(filter.filters);
        dialog.selectNameFilter(filter.selected);
    }
    if (!namePattern && !request.fileName.isEmpty())
        dialog.selectFile(request.fileName);

    // Cancel, or an accepted dialog with no selection, returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void QtDialogs::SetHourglass(bool on) {
    // Qt's override cursors stack and each set needs its own restore; the flag keeps this object's
    // share to one, so repeated calls with the same value change nothing.
    if (on == hourglass_)
        return;
    hourglass_ = on;
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

bool QtDialogs::OpenUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

std::optional<int> QtDialogs::ChooseLanguage(const LanguageDialogRequest& request) {
    LanguageDialog dialog(request, owner_.data());
    // Cancel and a negative chosen index both mean no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.ChosenIndex() < 0)
        return std::nullopt;
    return dialog.ChosenIndex();
}

void QtDialogs::ShowComparison(const Comparison& comparison,
                               const std::function<void()>& saveAsText) {
    CompareDialog dialog(comparison, owner_.data());
    // The dialog is the connection's context, so saveAsText runs once per click while the dialog
    // is open and is disconnected when the dialog goes.
    QObject::connect(dialog.SaveTextButton, &QPushButton::clicked, &dialog, saveAsText);
    dialog.exec();
}

bool QtDialogs::PrintDocument(const QString& title,
                              const std::function<void(QPagedPaintDevice&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    QPrintDialog dialog(&printer, owner_.data());
    dialog.setWindowTitle(title);
    // paint runs only after the user accepted, on the configured printer; cancel returns false
    // without painting.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    paint(printer);
    return true;
}

} // namespace tunbox

/*
 * Builds a modal, fixed-size dialog that lists the request's language lines with "OK" and "Отмена"
 * and reports which line was confirmed. The constructor fills the list, preselects a line, wires
 * the ways to confirm or cancel, then sizes the list and fixes the dialog to its size hint.
 * RetranslateUi sets the captions, and it runs again on every language change. ChosenIndex means
 * something only once the dialog has closed.
 */
#include "ui/language/LanguageDialog.h"

#include "ui/widgets/WidgetLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace tunbox {

LanguageDialog::LanguageDialog(const LanguageDialogRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("LaLanguageDialog"));
    setModal(true);

    List = Named(new QListWidget(this), "List");
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    // The lines come sorted; each is drawn in its own language's script, which
    // Unicode text gives without further work.
    List->addItems(request.items);
    // A selected index outside 0..count-1, such as -1, falls back to the first line. An empty list
    // gets no current row, so "OK" then does nothing.
    if (request.selected >= 0 && request.selected < List->count())
        List->setCurrentRow(request.selected);
    else if (List->count() > 0)
        List->setCurrentRow(0);

    OkButton = Named(new QPushButton(this), "OkButton");
    OkButton->setDefault(true);
    CancelButton = Named(new QPushButton(this), "CancelButton");
    // "OK" accepts only when a line is current, so an accepted dialog never reports -1 through
    // ChosenIndex.
    connect(OkButton, &QPushButton::clicked, this, [this] {
        if (List->currentRow() >= 0)
            accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(List, &QListWidget::itemDoubleClicked, this, [this] { accept(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List);
    layout->addLayout(buttons);

    // Captions are set before sizing, because the button texts feed sizeHint.
    RetranslateUi();
    // The list shows every line whole, at least six of them.
    const int rows = std::max(List->count(), 6);
    // Example: with a row height of 20 and a frame of 1, three lines still get 6 rows, so the
    // height is 6*20+2+4 = 126. The width is the widest line plus the frames and 24, but at least
    // 260.
    List->setFixedSize(std::max(List->sizeHintForColumn(0) + 2 * List->frameWidth() + 24, 260),
                       rows * List->sizeHintForRow(0) + 2 * List->frameWidth() + 4);
    setFixedSize(sizeHint());
}

int LanguageDialog::ChosenIndex() const {
    // result() is Accepted only after accept(), so a cancelled or closed dialog gives -1.
    return result() == QDialog::Accepted ? List->currentRow() : -1;
}

void LanguageDialog::RetranslateUi() {
    setWindowTitle(tr("Select language"));
    OkButton->setText(tr("OK"));
    CancelButton->setText(tr("Отмена"));
    List->setAccessibleName(windowTitle());
}

void LanguageDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

} // namespace tunbox

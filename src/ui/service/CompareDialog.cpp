/*
 * Builds a modal dialog that shows one Comparison: a selectable summary label, a read-only table
 * of differences, and a button row with SaveTextButton on the left and CloseButton on the right.
 * The constructor fills every widget from the comparison. When the comparison is Equal, it hides
 * the table and gives the dialog a smaller size. RetranslateUi supplies the captions and
 * accessible names, and changeEvent runs it again whenever the language changes.
 */
#include "ui/service/CompareDialog.h"

#include "ui/widgets/WidgetLook.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace tunbox {

CompareDialog::CompareDialog(const Comparison& comparison, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("CompareDialog"));
    setModal(true);

    SummaryLabel = Named(new QLabel(this), "SummaryLabel");
    SummaryLabel->setWordWrap(true);
    SummaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Each string from ComparisonSummary becomes its own line in the label.
    SummaryLabel->setText(ComparisonSummary(comparison).join(u'\n'));

    const QStringList columns = ComparisonColumns(comparison);
    // One table row per entry of comparison.rows and one column per header text; both sizes are
    // cast from container sizes to the int that QTableWidget takes.
    DifferencesTable = Named(new QTableWidget(static_cast<int>(comparison.rows.size()),
                                              static_cast<int>(columns.size()), this),
                             "DifferencesTable");
    DifferencesTable->setHorizontalHeaderLabels(columns);
    DifferencesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DifferencesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    DifferencesTable->setWordWrap(true);
    DifferencesTable->verticalHeader()->hide();
    for (int r = 0; r < DifferencesTable->rowCount(); ++r) {
        // Each row's cells come from ComparisonCells for the matching comparison row and fill the
        // table left to right, one non-editable item per cell.
        const QStringList cells =
            ComparisonCells(comparison, comparison.rows[static_cast<size_t>(r)]);
        for (int c = 0; c < cells.size(); ++c)
            DifferencesTable->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    QHeaderView* header = DifferencesTable->horizontalHeader();
    // Columns size to their contents, and the last one stretches to fill whatever width remains.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    // With no differences the table stays hidden, so only the summary and the buttons show.
    DifferencesTable->setVisible(!comparison.Equal());

    SaveTextButton = Named(new QPushButton(this), "SaveTextButton");
    CloseButton = Named(new QPushButton(this), "CloseButton");
    // As the default button, Close is the one that Enter triggers, and it accepts the dialog.
    CloseButton->setDefault(true);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SaveTextButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SummaryLabel);
    // Stretch factor 1 gives the table all the extra height when the dialog grows.
    layout->addWidget(DifferencesTable, 1);
    layout->addLayout(buttons);

    // Must run after all four controls exist, because RetranslateUi dereferences each of them.
    RetranslateUi();
    // An equal comparison gets 480 by 160, just enough for the summary; otherwise 720 by 420
    // leaves room for the table.
    resize(comparison.Equal() ? QSize(480, 160) : QSize(720, 420));
}

void CompareDialog::RetranslateUi() {
    setWindowTitle(tr("Сравнение"));
    SetCaptionNames(SaveTextButton, tr("Сохранить как текст"),
                    tr("Сохраняет результаты сравнения в текстовый файл"));
    SaveTextButton->setText(tr("Сохранить как текст"));
    CloseButton->setText(tr("Закрыть"));
    SetCaptionNames(CloseButton, CloseButton->text());
    DifferencesTable->setAccessibleName(tr("Различия"));
    // Reuses the title set above, so this line has to stay after setWindowTitle.
    SummaryLabel->setAccessibleName(windowTitle());
}

void CompareDialog::changeEvent(QEvent* event) {
    // Only a LanguageChange rebuilds the texts; every event is still passed on to QDialog.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

} // namespace tunbox

/*
 * Writes values into widgets only when they differ from what is shown, which avoids redundant
 * updates and the change signals they would emit.
 */
#include "ui/common/Projection.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tunbox {

void ShowText(QLabel* label, const QString& text) {
    if (label->text() != text)
        label->setText(text);
}

void ShowText(QLineEdit* field, const QString& text) {
    if (field->text() != text)
        field->setText(text);
}

// The whole list is compared item by item; any difference rebuilds it.
void ShowItems(QComboBox* list, const QStringList& items) {
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown.append(list->itemText(i));
    if (shown == items)
        return;
    const QString text = list->currentText();
    list->clear();
    list->addItems(items);
    // Filling the list selects nothing: the field keeps what it showed.
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

void ShowEditText(QComboBox* list, const QString& text) {
    if (list->currentText() != text)
        list->setEditText(text);
}

} // namespace tunbox

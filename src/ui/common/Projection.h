#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tunbox {

// Showing a session state on controls. Each sets the control only where it
// shows something else, so showing the same state again disturbs nothing: the
// cursor in a field the user types in, the list the user opened.

void ShowText(QLabel* label, const QString& text);
void ShowText(QLineEdit* field, const QString& text);
// The items of an editable list and the text in its field.
void ShowItems(QComboBox* list, const QStringList& items);
void ShowEditText(QComboBox* list, const QString& text);

} // namespace tunbox

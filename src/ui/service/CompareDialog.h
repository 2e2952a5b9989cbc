#pragma once

#include "session/Comparison.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace tunbox {

// The differences of a comparison: what was compared and the summary on top,
// the table of differences below (hidden when there are none), "Сохранить как
// текст" and "Закрыть". Its object name is "CompareDialog".
class CompareDialog : public QDialog {
    Q_OBJECT
  public:
    explicit CompareDialog(const Comparison& comparison, QWidget* parent = nullptr);

    void RetranslateUi();

    // The controls, each under its own object name; the dialog owns them.
    QLabel* SummaryLabel = nullptr;
    QTableWidget* DifferencesTable = nullptr;
    QPushButton* SaveTextButton = nullptr;
    QPushButton* CloseButton = nullptr;

  protected:
    void changeEvent(QEvent* event) override;
};

} // namespace tunbox

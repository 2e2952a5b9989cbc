#pragma once

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace tunbox {

// The exchange log's own window beside the main one: the entries as they
// come, the detail level, saving the log for support and clearing it. It is
// a window of its own so that opening it never changes the main window.
class LogPanel : public QWidget {
    Q_OBJECT
  public:
    // Lines the panel keeps; older ones leave the view (the log keeps them).
    static constexpr int ShownLines = 20000;

    explicit LogPanel(QWidget* parent = nullptr);

    void RetranslateUi();

    // The controls, each under its own object name; the widget tree owns them.
    QPlainTextEdit* LogText = nullptr;
    QCheckBox* LogDetailCheck = nullptr;
    QPushButton* LogSaveButton = nullptr;
    QPushButton* LogClearButton = nullptr;

  signals:
    void VisibilityChanged(bool visible);

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

} // namespace tunbox

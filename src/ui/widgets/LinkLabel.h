#pragma once

#include <QLabel>

namespace tunbox {

// A label that acts as a link: a left click on it, or Enter or Space while it
// has the keyboard focus, activates it. It takes the focus with Tab (a click
// leaves the focus where it is), draws the style's focus frame while it has it,
// and tells assistive tools it is a link they can press.
class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    explicit LinkLabel(QWidget* parent = nullptr);

  signals:
    void Activated();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tunbox

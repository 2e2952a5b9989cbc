#pragma once

#include <QToolButton>

namespace tunbox {

// A button that opens its menu at a click and draws the style's menu arrow in
// its bottom right corner. Its caption is centred in what the arrow leaves
// free, so that a caption that nearly fills a narrow button never runs into
// the arrow.
class MenuButton : public QToolButton {
    Q_OBJECT
  public:
    explicit MenuButton(QWidget* parent = nullptr);

    // As wide as the caption, the frame and the arrow need, no wider: the
    // button is meant for narrow rows.
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The width the arrow takes from the caption's room.
    int ArrowRoom() const;
    // The frame's width and a little air, on either side of the caption.
    int SideRoom() const;
};

} // namespace tunbox

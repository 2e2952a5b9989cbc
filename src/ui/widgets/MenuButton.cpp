/*
 * A text-only tool button that opens its menu on press, sizes itself to its caption, and paints
 * the caption itself so it stays clear of the style's menu arrow. sizeHint and paintEvent both
 * build their widths from ArrowRoom and SideRoom. This keeps the room the hint asks for equal to
 * the room the caption is painted in.
 */
#include "ui/widgets/MenuButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace tunbox {

MenuButton::MenuButton(QWidget* parent) : QToolButton(parent) {
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setPopupMode(QToolButton::InstantPopup);
}

int MenuButton::ArrowRoom() const {
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Half the style's indicator size plus two pixels. For an indicator metric of 12, the caption
    // gives up 8 pixels on the right.
    return style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, this) / 2 + 2;
}

int MenuButton::SideRoom() const {
    QStyleOptionToolButton option;
    initStyleOption(&option);
    return style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) + 2;
}

QSize MenuButton::sizeHint() const {
    const int caption = fontMetrics().horizontalAdvance(text());
    // Example: a 40-pixel caption with side room 3 and arrow room 8 gives a width of 40 + 2·3 + 8
    // = 54. The height stays the tool button's own.
    return {caption + 2 * SideRoom() + ArrowRoom(), QToolButton::sizeHint().height()};
}

void MenuButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The frame, the arrow and the focus as the style draws them, then the
    // caption in the room left of the arrow.
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    // The caption room loses SideRoom on both sides and, in addition, ArrowRoom on the right.
    QRect room = rect().adjusted(SideRoom(), 0, -SideRoom() - ArrowRoom(), 0);
    // A pressed button moves the caption by the style's shift metrics, as the style would move
    // text it drew itself.
    if (option.state & QStyle::State_Sunken)
        room.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.drawItemText(room, Qt::AlignCenter | Qt::TextShowMnemonic, option.palette, isEnabled(),
                         caption, QPalette::ButtonText);
}

} // namespace tunbox

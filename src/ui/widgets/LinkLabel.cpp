/*
 * Makes a QLabel behave as a link. A left-button release inside it, or Return, Enter or Space,
 * emits Activated, and while it has focus a focus frame is drawn over the text. The first
 * LinkLabel built installs an accessibility factory. Through that factory each LinkLabel is
 * presented with the Link role and a press action that emits the same signal, unless the widget is
 * disabled.
 */
#include "ui/widgets/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace tunbox {
namespace {

// What assistive tools see of a LinkLabel: a link named by its text, with the
// press action.
class AccessibleLink : public QAccessibleWidget {
  public:
    explicit AccessibleLink(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        // An accessible name set on the widget takes priority. Without one, the label's visible
        // text names the link.
        if (text.isEmpty() && kind == QAccessible::Name)
            text = static_cast<const LinkLabel*>(widget())->text();
        return text;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction() && widget()->isEnabled())
            emit static_cast<LinkLabel*>(widget())->Activated();
    }
};

QAccessibleInterface* AccessibleLinkFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()))
        return new AccessibleLink(static_cast<LinkLabel*>(object));
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    // A function-local static runs the lambda only once per process, so the factory is installed a
    // single time no matter how many labels are built.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessibleLinkFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Tab focus only, so clicking the label does not move the keyboard focus to it.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Activation happens on release, and only while the pointer is still inside, so a press
    // dragged out of the label does nothing. An activating release is not passed on to QLabel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Activated();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit Activated();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

// The base class paints the text first. The focus frame then covers the whole widget rectangle,
// which initFrom puts into the option.
void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace tunbox

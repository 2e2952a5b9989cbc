/*
 * Builds the exchange log's separate top-level window. It holds a read-only, unwrapped,
 * fixed-width text view capped at ShownLines blocks, and below it the detail check box and the
 * save and clear buttons, in tab order. The controls hold no logic of their own: LogController
 * reacts to their signals and to VisibilityChanged. VisibilityChanged is emitted from the show and
 * hide events after the base handling. The captions and tooltips come from tr and are set again on
 * every language change.
 */
#include "ui/log/LogPanel.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tunbox {
namespace {

// Names the widget and returns it, so that creating and naming fit in one expression.
template <typename Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

// Qt::Window makes the panel a top-level window even though it has a parent.
LogPanel::LogPanel(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("LogPanel"));
    resize(760, 420);

    LogText = Named(new QPlainTextEdit(this), "LogText");
    LogText->setReadOnly(true);
    LogText->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Once ShownLines blocks are passed, the oldest blocks leave the view, which bounds the view's
    // size in a long session.
    LogText->setMaximumBlockCount(ShownLines);
    LogText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tab leaves the text for the buttons instead of being typed into it.
    LogText->setTabChangesFocus(true);
    // The text is selectable by mouse and keyboard for copying, while read-only keeps it from
    // being edited.
    LogText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    LogDetailCheck = Named(new QCheckBox(this), "LogDetailCheck");
    LogSaveButton = Named(new QPushButton(this), "LogSaveButton");
    LogClearButton = Named(new QPushButton(this), "LogClearButton");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LogDetailCheck);
    buttons->addStretch(1);
    buttons->addWidget(LogSaveButton);
    buttons->addWidget(LogClearButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LogText, 1);
    layout->addLayout(buttons);

    setTabOrder(LogText, LogDetailCheck);
    setTabOrder(LogDetailCheck, LogSaveButton);
    setTabOrder(LogSaveButton, LogClearButton);
    RetranslateUi();
}

void LogPanel::RetranslateUi() {
    setWindowTitle(tr("Журнал обмена с прибором"));
    setAccessibleName(windowTitle());
    LogText->setAccessibleName(tr("Записи журнала"));
    LogDetailCheck->setText(tr("Подробно: все байты обмена"));
    LogDetailCheck->setToolTip(
        tr("Записывать в журнал каждый байт и пакет обмена с прибором, как их видит поддержка"));
    LogSaveButton->setText(tr("Сохранить журнал…"));
    LogSaveButton->setToolTip(tr("Сохранить журнал в текстовый файл для службы поддержки"));
    LogClearButton->setText(tr("Очистить"));
    LogClearButton->setToolTip(tr("Удалить все записи журнала"));
}

void LogPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void LogPanel::showEvent(QShowEvent* event) {
    // The base handler runs first, so isVisible() is already true when the controller reacts.
    QWidget::showEvent(event);
    emit VisibilityChanged(true);
}

void LogPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // After hiding, isVisible() is false, so the controller stops scheduling batches.
    emit VisibilityChanged(false);
}

} // namespace tunbox

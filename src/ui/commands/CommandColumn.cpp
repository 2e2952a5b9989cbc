/*
 * Builds the command column on the right: a vertical layout of group boxes for port, work mode,
 * link, unit, file and other commands, each filled through small helpers, with a stretch below
 * them. Beneath the stretch lies the "Сервис" group, which sits outside the layout and holds two
 * menu buttons, for comparisons and for the report, plus a link-styled log button on its title
 * line. The constructor creates every control with empty texts and then calls RetranslateUi, which
 * sets captions, hints and menu items and finally places the "Сервис" group. resizeEvent places
 * that group again, so it follows the column's bottom edge. Most command buttons start disabled.
 */
#include "ui/commands/CommandColumn.h"

#include "ui/widgets/MenuButton.h"
#include "ui/widgets/WidgetLook.h"

#include <QHBoxLayout>

#include <QVBoxLayout>
#include <algorithm>

namespace tunbox {
namespace {

// The group gets its own vertical layout and is appended to the column, so callers can add
// controls through group->layout().
QGroupBox* Group(QWidget* parent, QVBoxLayout* column, const char* name) {
    auto* group = Named(new QGroupBox(parent), name);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 4, 4, 6);
    layout->setSpacing(4);
    column->addWidget(group);
    return group;
}

// This relies on the group already having a layout, as Group provides; the button is appended
// below any earlier ones in that group.
QPushButton* Button(QGroupBox* group, const char* name, bool enabled) {
    auto* button = Named(new QPushButton(group), name);
    button->setEnabled(enabled);
    group->layout()->addWidget(button);
    return button;
}

// The action starts with empty text, which RetranslateUi supplies; its object name lets it be
// found by name.
QAction* Action(QMenu* menu, const char* name) {
    auto* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// A button that opens its menu at a click, beside the other button of its row.
// Its menu arrow sits in a corner, so both captions fit the narrow column.
QToolButton* MenuButtonIn(QWidget* group, QHBoxLayout* row, const char* name, QMenu*& menu,
                          const char* menuName) {
    // The button has a fixed height, and its width follows its caption.
    auto* button = Named(new MenuButton(group), name);
    // Each starts from the width its caption needs and the two share the rest.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The menu is a child of its button, so it goes when the button goes; the caller receives it
    // through the reference parameter.
    menu = Named(new QMenu(button), menuName);
    // Tooltips are turned on so that the hints RetranslateUi gives each action appear over the
    // menu items.
    menu->setToolTipsVisible(true);
    button->setMenu(menu);
    row->addWidget(button);
    return button;
}

} // namespace

CommandColumn::CommandColumn(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(6);

    GroupBox1 = Group(this, column, "GroupBox1");
    // Disabling the group also disables the checkbox inside it, even though the checkbox is
    // checked.
    GroupBox1->setEnabled(false);
    CheckBox1 = Named(new QCheckBox(GroupBox1), "CheckBox1");
    CheckBox1->setChecked(true);
    SetTextColor(CheckBox1, WarningRed);
    GroupBox1->layout()->addWidget(CheckBox1);

    OperModeGrB = Group(this, column, "OperModeGrB");
    OperModeCmB = Named(new QComboBox(OperModeGrB), "OperModeCmB");
    // The two items are later addressed through DemoItem (0) and OnLineItem (1), so this order
    // must match those constants.
    OperModeCmB->addItems({QString(), QString()});
    OperModeGrB->layout()->addWidget(OperModeCmB);

    GroupBox39 = Group(this, column, "GroupBox39");
    ConnectButton = Button(GroupBox39, "ConnectButton", true);
    DisconnectButton = Button(GroupBox39, "DisconnectButton", false);

    GroupBox40 = Group(this, column, "GroupBox40");
    WriteButton = Button(GroupBox40, "WriteButton", false);
    ReadButton = Button(GroupBox40, "ReadButton", false);

    GroupBox41 = Group(this, column, "GroupBox41");
    SaveButton = Button(GroupBox41, "SaveButton", false);
    LoadButton = Button(GroupBox41, "LoadButton", false);

    GroupBox42 = Group(this, column, "GroupBox42");
    DefaultSettingsButton = Button(GroupBox42, "DefaultSettingsButton", false);
    Help = Button(GroupBox42, "Help", true);

    // The stretch takes the height left over, which keeps the groups at the top and leaves the
    // foot of the column free for the "Сервис" group.
    column->addStretch();

    // At the foot of the column, above the language controls, and outside the
    // column's layout, so that no group above it moves or shrinks.
    ServiceGrB = Named(new QGroupBox(this), "ServiceGrB");
    // Two buttons side by side: the row takes the whole inside of the frame.
    auto* row = new QHBoxLayout(ServiceGrB);
    // With zero side margins, the two buttons span the whole inside of the frame, with only 2
    // pixels between them.
    row->setContentsMargins(0, 2, 0, 4);
    row->setSpacing(2);
    CompareButton = MenuButtonIn(ServiceGrB, row, "CompareButton", CompareMenu, "CompareMenu");
    CompareUnitAction = Action(CompareMenu, "CompareUnitAction");
    CompareFileAction = Action(CompareMenu, "CompareFileAction");
    // The separator divides the comparisons against the unit or a settings file from the
    // comparisons of two files.
    CompareMenu->addSeparator();
    CompareReleFilesAction = Action(CompareMenu, "CompareReleFilesAction");
    CompareRpuFilesAction = Action(CompareMenu, "CompareRpuFilesAction");
    CompareBackupFilesAction = Action(CompareMenu, "CompareBackupFilesAction");
    ReportButton = MenuButtonIn(ServiceGrB, row, "ReportButton", ReportMenu, "ReportMenu");
    // The report button starts disabled, while the compare button is left enabled.
    ReportButton->setEnabled(false);
    SaveReportAction = Action(ReportMenu, "SaveReportAction");
    PrintReportAction = Action(ReportMenu, "PrintReportAction");
    // The exchange log's button stands on the group's title line, at its right
    // end, where the column has room for it.
    LogButton = Named(new QToolButton(ServiceGrB), "LogButton");
    // Text only and auto-raised: the button has no frame until the pointer is over it.
    LogButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    LogButton->setAutoRaise(true);
    // Drawn as a link, so that it reads as something to click beside the title.
    QFont linkFont = LogButton->font();
    linkFont.setUnderline(true);
    LogButton->setFont(linkFont);
    QPalette linkColours = LogButton->palette();
    // The button text takes the palette's link colour, so together with the underline it looks
    // like a link.
    linkColours.setColor(QPalette::ButtonText, linkColours.color(QPalette::Link));
    LogButton->setPalette(linkColours);
    // RetranslateUi also places the "Сервис" group, so it runs only after every control exists.
    RetranslateUi();
}

void CommandColumn::RetranslateUi() {
    // This sets a group's title or a button's text, covering checkboxes, push buttons and tool
    // buttons, and then names the widget from that text and the optional hint. Other widget types
    // receive only the names.
    const auto caption = [](QWidget* widget, const QString& text, const QString& hint = {}) {
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(text);
        SetCaptionNames(widget, text, hint);
    };
    caption(GroupBox1, tr("Порт связи"));
    caption(CheckBox1, tr("USB-порт"));
    caption(OperModeGrB, tr("Режим работы:"));
    // The items are addressed by index, so their order in the constructor must stay Demo first,
    // then On-line.
    OperModeCmB->setItemText(DemoItem, tr("демо"));
    OperModeCmB->setItemText(OnLineItem, tr("on-line"));
    // The combo box has no caption of its own, so it is named directly, without the group title's
    // colon.
    OperModeCmB->setAccessibleName(tr("Режим работы"));
    caption(GroupBox39, tr("Связь"));
    caption(ConnectButton, tr("Установить"), tr("Устанавливает связь с прибором"));
    caption(DisconnectButton, tr("Разорвать"), tr("Разрывает связь с прибором"));
    caption(GroupBox40, tr("Прибор"));
    caption(WriteButton, tr("Записать"), tr("Записывает настройки в прибор"));
    caption(ReadButton, tr("Считать"), tr("Считывает настройки из прибора"));
    caption(GroupBox41, tr("Файл"));
    caption(SaveButton, tr("Сохранить"), tr("Записывает настройки в файл"));
    caption(LoadButton, tr("Загрузить"), tr("Считывает настройки из файла"));
    caption(GroupBox42, tr("Прочее"));
    caption(DefaultSettingsButton, tr("Завод. настройки"), tr("Выставление заводских настроек"));
    caption(Help, tr("Help  "), tr("Вызов справки по программе"));

    caption(ServiceGrB, tr("Сервис"));
    caption(CompareButton, tr("Сравнить"),
            tr("Сравнивает настройки или память регистрации с прибором или с файлами"));
    caption(ReportButton, tr("Отчёт"), tr("Протокол пусконаладочных работ: в PDF или на печать"));
    caption(LogButton, tr("Журнал…"),
            tr("Открывает журнал обмена с прибором для службы поддержки"));
    // The same hint serves as tooltip and status tip; the tooltip shows because the menus enable
    // tooltips.
    const auto item = [](QAction* action, const QString& text, const QString& hint) {
        action->setText(text);
        action->setToolTip(hint);
        action->setStatusTip(hint);
    };
    item(CompareUnitAction, tr("С прибором"),
         tr("Настройки страницы с настройками прибора; на странице резервной копии память "
            "регистрации прибора с файлом резервной копии"));
    item(CompareFileAction, tr("С файлом настроек..."), tr("Настройки страницы с файлом настроек"));
    item(CompareReleFilesAction, tr("Два файла настроек (РТР, МРО)..."),
         tr("Два файла настроек страницы \"Режимы реле и выхода ОК\""));
    item(CompareRpuFilesAction, tr("Два файла настроек (РПУ)..."),
         tr("Два файла настроек страницы \"Режимы реле и выхода ОК (РПУ в автономном режиме)\""));
    item(CompareBackupFilesAction, tr("Две резервные копии..."),
         tr("Два файла резервной копии памяти регистрации"));
    item(SaveReportAction, tr("Сохранить в PDF..."),
         tr("Сохраняет протокол пусконаладочных работ в файл PDF"));
    item(PrintReportAction, tr("Печать..."), tr("Печатает протокол пусконаладочных работ"));
    // New captions change the group's size hint, so it is placed again after every retranslation.
    PlaceServiceGroup();
}

void CommandColumn::resizeEvent(QResizeEvent* event) {
    // The base handler runs first, and the group is then placed against the new height.
    QWidget::resizeEvent(event);
    PlaceServiceGroup();
}

// The group lies outside the column's layout, so nothing else sizes it. For example, with a column
// 200 wide and 700 high, side margins of 4 and a group hint height of 60, the group lands at (4,
// 640, 192, 60), touching the bottom edge because the column's bottom margin is 0.
void CommandColumn::PlaceServiceGroup() {
    const QMargins margins = layout()->contentsMargins();
    const int height = ServiceGrB->sizeHint().height();
    ServiceGrB->setGeometry(margins.left(), this->height() - height,
                            width() - margins.left() - margins.right(), height);
    // On the title line: as high as the title's text, right-aligned.
    const QSize log = LogButton->sizeHint();
    const int titleHeight = ServiceGrB->fontMetrics().height();
    // The button sits at the group's top right. Its height is the smaller of its hint and the
    // title font height plus 2: with a hint of 24 and a font height of 16, it is 18.
    LogButton->setGeometry(ServiceGrB->width() - log.width(), 0, log.width(),
                           std::min(log.height(), titleHeight + 2));
    // Raising it keeps the menu buttons, its siblings in the group, from covering it.
    LogButton->raise();
}

} // namespace tunbox

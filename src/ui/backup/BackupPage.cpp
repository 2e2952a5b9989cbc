/*
 * Builds the backup page's controls: a heading, a group with the connected unit's type, a row of
 * three action buttons, and a parameters group holding a two-item radio group, an object-number
 * field, an editable address list and the file-name and configuration-code pairs. The constructor
 * creates and lays out every control with empty texts and connects no signals, then calls
 * RetranslateUi, which gives each control its caption and accessible name. Calling RetranslateUi
 * again after a language change refreshes them all. Create, Restore and the inputs start disabled,
 * while Delete starts enabled.
 */
#include "ui/backup/BackupPage.h"

#include "ui/widgets/WidgetLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tunbox {
namespace {

// Every caption on the page is made here, so each gets an object name it can be looked up by.
QLabel* Label(QWidget* parent, const char* name) {
    return Named(new QLabel(parent), name);
}

} // namespace

BackupPage::BackupPage(QWidget* parent) : QWidget(parent) {
    Label125 = Label(this, "Label125");
    Label125->setWordWrap(true);
    SetTextColor(Label125, HeadingBlue);
    MakeBold(Label125);

    RegistBackupGrB = Named(new QGroupBox(this), "RegistBackupGrB");
    Dev2TypeLabel = Label(RegistBackupGrB, "Dev2TypeLabel");
    Dev2TypeLabel2 = Label(RegistBackupGrB, "Dev2TypeLabel2");
    auto* unitGrid = new QGridLayout(RegistBackupGrB);
    // Only column 1 stretches, so the group's spare width goes there and is not shared among the
    // columns.
    unitGrid->setColumnStretch(1, 1);
    AddLabelPair(unitGrid, 0, Dev2TypeLabel, Dev2TypeLabel2);

    RegistBackupModeGrB = Named(new QGroupBox(this), "RegistBackupModeGrB");
    RegBackupCreateButton = Named(new QPushButton(RegistBackupModeGrB), "RegBackupCreateButton");
    RegBackupRestoreButton = Named(new QPushButton(RegistBackupModeGrB), "RegBackupRestoreButton");
    RegBackupDeleteButton = Named(new QPushButton(RegistBackupModeGrB), "RegBackupDeleteButton");
    // Create and Restore start disabled; Delete is left enabled.
    RegBackupCreateButton->setEnabled(false);
    RegBackupRestoreButton->setEnabled(false);
    auto* actions = new QHBoxLayout(RegistBackupModeGrB);
    for (QPushButton* button :
         {RegBackupCreateButton, RegBackupRestoreButton, RegBackupDeleteButton}) {
        // The 120-pixel floor keeps the three buttons from shrinking below a common width; the
        // stretch after them packs them to the left.
        button->setMinimumWidth(120);
        actions->addWidget(button);
    }
    actions->addStretch();

    RegistBackupParamsGrB = Named(new QGroupBox(this), "RegistBackupParamsGrB");
    RPU_RTRRadioGr = Named(new RadioGroup(RegistBackupParamsGrB), "RPU_RTRRadioGr");
    // Two items are made here with empty captions; RetranslateUi later fills them in the same
    // order, first "РПУ" and then "РТР".
    RPU_RTRRadioGr->SetItems({QString(), QString()});
    RPU_RTRRadioGr->setEnabled(false);
    ObjNumLabel = Label(RegistBackupParamsGrB, "ObjNumLabel");
    ObjNumEdit = Named(new QLineEdit(RegistBackupParamsGrB), "ObjNumEdit");
    ObjNumEdit->setEnabled(false);
    ModuleNumLabel = Label(RegistBackupParamsGrB, "ModuleNumLabel");
    ModuleNumCmB = Named(new QComboBox(RegistBackupParamsGrB), "ModuleNumCmB");
    // The user may type an address, but NoInsert keeps typed text out of the list's items.
    ModuleNumCmB->setEditable(true);
    ModuleNumCmB->setMaxVisibleItems(10);
    ModuleNumCmB->setInsertPolicy(QComboBox::NoInsert);
    ModuleNumCmB->setEnabled(false);
    // Each caption names its field for assistive tools.
    ObjNumLabel->setBuddy(ObjNumEdit);
    ModuleNumLabel->setBuddy(ModuleNumCmB);
    RegFNameLabel = Label(RegistBackupParamsGrB, "RegFNameLabel");
    RegFNameLabel2 = Label(RegistBackupParamsGrB, "RegFNameLabel2");
    ConfCodeLabel = Label(RegistBackupParamsGrB, "ConfCodeLabel");
    ConfCodeLabel2 = Label(RegistBackupParamsGrB, "ConfCodeLabel2");

    auto* params = new QGridLayout(RegistBackupParamsGrB);
    // Column 2 holds nothing in rows 1 and 2 and takes all spare width, so the field and the list
    // keep their natural width rather than widening.
    params->setColumnStretch(2, 1);
    params->addWidget(RPU_RTRRadioGr, 0, 0, 1, 2);
    params->addWidget(ObjNumLabel, 1, 0);
    params->addWidget(ObjNumEdit, 1, 1);
    params->addWidget(ModuleNumLabel, 2, 0);
    params->addWidget(ModuleNumCmB, 2, 1);
    // A nested grid gives the two caption pairs their own column widths, independent of the label
    // column above.
    auto* names = new QGridLayout;
    names->setColumnStretch(1, 1);
    AddLabelPair(names, 0, RegFNameLabel, RegFNameLabel2);
    AddLabelPair(names, 1, ConfCodeLabel, ConfCodeLabel2);
    // Row 3 spans all three columns of the parameters grid.
    params->addLayout(names, 3, 0, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(10);
    layout->addWidget(Label125);
    layout->addWidget(RegistBackupGrB);
    layout->addWidget(RegistBackupModeGrB);
    layout->addWidget(RegistBackupParamsGrB);
    // The closing stretch takes the leftover height, so the groups stay packed at the top of the
    // page.
    layout->addStretch();

    // This must come last: RetranslateUi uses every control pointer, so all of them must already
    // exist.
    RetranslateUi();
}

// The captions are set first, and the accessible names follow, because several names are read back
// from the texts just set.
void BackupPage::RetranslateUi() {
    Label125->setText(
        tr("Создание файла, восстановление из файла или удаление файла резервной копии памяти "
           "регистрации"));
    Label125->setAccessibleName(Label125->text());
    RegistBackupGrB->setTitle(tr("Сведения о приборе:"));
    SetPairCaption(Dev2TypeLabel, Dev2TypeLabel2, tr("Тип подключенного прибора: "));
    RegistBackupModeGrB->setTitle(tr("Действия с резервной копией:"));
    RegBackupCreateButton->setText(tr("Создать"));
    RegBackupRestoreButton->setText(tr("Восстановить"));
    RegBackupDeleteButton->setText(tr("Удалить"));
    RegistBackupParamsGrB->setTitle(tr("Параметры:"));
    RPU_RTRRadioGr->setTitle(tr("Режим работы в системе:"));
    RPU_RTRRadioGr->SetItemTexts({tr("РПУ"), tr("РТР")});
    ObjNumLabel->setText(tr("Номер объекта(системы): "));
    // The name is derived from the label's new text, so the setText just above must run first.
    ObjNumEdit->setAccessibleName(AccessibleFromCaption(ObjNumLabel->text()));
    ModuleNumLabel->setText(tr("Адрес прибора в системе:"));
    ModuleNumCmB->setAccessibleName(AccessibleFromCaption(ModuleNumLabel->text()));
    SetPairCaption(RegFNameLabel, RegFNameLabel2, tr("Имя файла резервной копии:"));
    SetPairCaption(ConfCodeLabel, ConfCodeLabel2, tr("Код конфигурации:"));

    // The static_cast compiles only because RadioGroup derives from QGroupBox; it lets the radio
    // group share this loop and be named from the title set a few lines earlier.
    for (QGroupBox* group : {RegistBackupGrB, RegistBackupModeGrB, RegistBackupParamsGrB,
                             static_cast<QGroupBox*>(RPU_RTRRadioGr)})
        SetCaptionNames(group, group->title());
    for (QPushButton* button :
         {RegBackupCreateButton, RegBackupRestoreButton, RegBackupDeleteButton})
        SetCaptionNames(button, button->text());
    for (QLabel* label : {ObjNumLabel, ModuleNumLabel})
        SetCaptionNames(label, label->text());
}

} // namespace tunbox

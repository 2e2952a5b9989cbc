/*
 * Checks the main window as it stands right after it is shown. It covers the object names, the
 * fixed frame, the command column, the welcome area, the page order, the contents of the main and
 * backup pages and the bottom strip, and it also checks the window's status and progress setters.
 * The fixture shows the window before each test, so the visibility checks reflect a real, shown
 * window. Every check reaches a control through `w.Find` by object name, with an optional widget
 * type. `CaptionOf` turns the visible caption of buttons, group boxes and labels into one string
 * that the tables can compare.
 */
#include "support/WindowUnderTest.h"
#include "ui/common/PageControl.h"
#include "ui/welcome/MakerContacts.h"
#include "ui/widgets/RadioGroup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace tunbox {
namespace {

// Returns a button's text, a group box's title or a label's text. Any other widget, such as a
// combo box, list or line edit, yields an empty string, which is why the tables expect "" for
// those controls. Check boxes and radio buttons are `QAbstractButton`s, so their text comes from
// the first branch.
QString CaptionOf(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return {};
}

// Collects the texts of all items of the combo box in index order, so a whole item list can be
// compared with one `QStringList`. An empty box gives an empty list.
QStringList ItemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// Each test gets a fresh window, shown in `SetUp`. Without `show()` every `isVisible()` check
// would be false, whatever the layout.
class MainWindowLayout : public ::testing::Test {
  protected:
    void SetUp() override { w.window->show(); }

    WindowUnderTest w;
};

// Every control the layout tests rely on, grouped by area. Adding a control here requires it to
// exist under that exact object name and to carry a non-blank accessible name.
const char* const AllControlNames[] = {
    // welcome area
    "Logo1_lb", "logo2_lb", "logo3_lb", "logo4_lb", "logo5_lb", "Logo_Image", "Label_webaddr",
    "Label_emailaddr", "Logo1_ZELK_lb", "logo2_ZELK_lb", "logo4_ZELK_lb",
    // command column
    "GroupBox1", "CheckBox1", "OperModeGrB", "OperModeCmB", "GroupBox39", "ConnectButton",
    "DisconnectButton", "GroupBox40", "WriteButton", "ReadButton", "GroupBox41", "SaveButton",
    "LoadButton", "GroupBox42", "DefaultSettingsButton", "Help",
    // bottom strip
    "MainStatusB", "MainProgressB", "LngLabel", "LangCmB", "btn_ChangeLang",
    // pages
    "MainPageC", "MainTabSh", "RegistBackupTabSh", "ReleSettingsTabSh", "ReleSettingsTabRPU",
    // main page
    "Label_maintabsh_header_rpu", "Label_maintabsh_header_zelk", "SoftUpdateGrB2", "DevTypeLabel",
    "DevTypeLabel2", "CurrentSoftVerLabel", "CurrentSoftVerLabel2", "DevOperModeGrB", "RPU_rb",
    "RTR_rb", "MRO_rb", "SoftUpdatesGroupBox", "SoftUpdatesListBox", "WriteSWButton",
    "SoftUpdateGrB", "NewSoftVerLabel", "NewSoftVerLabel2", "SoftFNameLabel", "SoftFNameLabel2",
    "SoftFTypeLabel", "SoftFTypeLabel2", "SoftFDateLabel", "SoftFDateLabel2", "SoftFSizeLabel",
    "SoftFSizeLabel2", "TempListB2", "Memo1",
    // backup page
    "Label125", "RegistBackupGrB", "Dev2TypeLabel", "Dev2TypeLabel2", "RegistBackupModeGrB",
    "RegBackupCreateButton", "RegBackupRestoreButton", "RegBackupDeleteButton",
    "RegistBackupParamsGrB", "RPU_RTRRadioGr", "ObjNumLabel", "ObjNumEdit", "ModuleNumLabel",
    "ModuleNumCmB", "RegFNameLabel", "RegFNameLabel2", "ConfCodeLabel", "ConfCodeLabel2"};

TEST_F(MainWindowLayout, EveryControlIsFoundOnceByObjectNameAndHasAnAccessibleName) {
    EXPECT_EQ(w.window->objectName(), "MainForm");
    for (const char* name : AllControlNames) {
        SCOPED_TRACE(name);
        const QWidget* control = w.Find(name);
        // An `ASSERT` inside the loop ends the whole test at the first name that is not found, so
        // the next line never dereferences null.
        ASSERT_NE(control, nullptr);
        // Trimming first means that a name made only of spaces also fails.
        EXPECT_FALSE(control->accessibleName().trimmed().isEmpty());
    }
}

TEST_F(MainWindowLayout, WindowIsAFixedCentredFrameWithOnlyTheMinimiseBox) {
    EXPECT_EQ(w.window->windowTitle(), "Программа для настройки РПУ Зорен-КЛ-Т");
    // Equal size, minimum and maximum pin the frame at 794 by 570, so the user cannot resize it.
    EXPECT_EQ(w.window->size(), QSize(794, 570));
    EXPECT_EQ(w.window->minimumSize(), QSize(794, 570));
    EXPECT_EQ(w.window->maximumSize(), QSize(794, 570));
    const Qt::WindowFlags flags = w.window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_EQ(w.window->font().family(), "DejaVu Sans");
    // Centred on the screen up to the width of the window frame.
    if (const QScreen* screen = w.window->screen()) {
        // Compares the frame's centre with the centre of the screen's available area. A small
        // offset from the window decoration is tolerated: for example, an offset of (3, 4) has a
        // Manhattan length of 7 and passes the bound of 8. Without a screen the check is skipped.
        const QPoint offset = w.window->geometry().center() - screen->availableGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 8) << offset.x() << ", " << offset.y();
    }
}

// One row of the command column table: the object name, the expected caption, the expected tooltip
// and whether the control is enabled relative to its parent.
struct CommandCase {
    const char* name;
    const char* caption;
    const char* hint;
    bool enabled;
};

TEST_F(MainWindowLayout, CommandColumnStartsWithCaptionsHintsAndEnabledStates) {
    const CommandCase cases[] = {
        {"GroupBox1", "Порт связи", "", false},
        {"CheckBox1", "USB-порт", "", true},
        {"OperModeGrB", "Режим работы:", "", true},
        {"OperModeCmB", "", "", true},
        {"GroupBox39", "Связь", "", true},
        {"ConnectButton", "Установить", "Устанавливает связь с прибором", true},
        {"DisconnectButton", "Разорвать", "Разрывает связь с прибором", false},
        {"GroupBox40", "Прибор", "", true},
        {"WriteButton", "Записать", "Записывает настройки в прибор", false},
        {"ReadButton", "Считать", "Считывает настройки из прибора", false},
        {"GroupBox41", "Файл", "", true},
        {"SaveButton", "Сохранить", "Записывает настройки в файл", false},
        {"LoadButton", "Загрузить", "Считывает настройки из файла", false},
        {"GroupBox42", "Прочее", "", true},
        {"DefaultSettingsButton", "Завод. настройки", "Выставление заводских настроек", false},
        {"Help", "Help  ", "Вызов справки по программе", true},
    };
    // An empty hint means that the control must have no tooltip at all. An empty caption fits a
    // control that has no caption, here the combo box.
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QWidget* control = w.Find(c.name);
        ASSERT_NE(control, nullptr);
        // The literals are UTF-8 `char` strings, so they are converted explicitly before being
        // compared with the widget's `QString`.
        EXPECT_EQ(CaptionOf(control), QString::fromUtf8(c.caption));
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(c.hint));
        // A control inside the disabled port group is not itself disabled.
        EXPECT_EQ(control->isEnabledTo(control->parentWidget()), c.enabled);
        EXPECT_TRUE(control->isVisible());
    }
    // The check box's own flag is on (see the table), but its group `GroupBox1` is off, so the
    // check box is disabled as a whole.
    EXPECT_FALSE(w.Find("CheckBox1")->isEnabled());
    EXPECT_TRUE(w.Find<QCheckBox>("CheckBox1")->isChecked());
    const auto* operMode = w.Find<QComboBox>("OperModeCmB");
    // Both the item order and the initial selection are checked. Here the second item, "on-line",
    // is the one selected at start.
    EXPECT_EQ(ItemsOf(operMode), QStringList({"демо", "on-line"}));
    EXPECT_EQ(operMode->currentText(), "on-line");
}

TEST_F(MainWindowLayout, AfterStartTheWelcomeAreaShowsAndThePartnerBrandNever) {
    // At start the page control is hidden and the welcome area stands in its place.
    EXPECT_FALSE(w.Find("MainPageC")->isVisible());
    const std::pair<const char*, const char*> shown[] = {
        {"Logo1_lb", "Вас приветствует программа для настройки РПУ Зорен-КЛ-Т"},
        {"logo2_lb",
         "Программа предназначена для задания режимов работы и обновления программного обеспечения "
         "(ПО) ретранслятора периферийного \"РПУ Зорен-КЛ-Т\" (РПУ) с заводской версией ПО dv10_0 "
         "(и выше)."},
        {"logo3_lb",
         "В данной версии программы изменен интерфейс и логика работы. Введен новый режим работы "
         "РПУ "
         "\"Ретранслятор + модуль реле (РТР)\" для версий dv10_4 (и выше). В этом режиме работы "
         "РПУ "
         "поддерживается работа выходов в режиме модуля реле и ретранслятора одновременно. Введена "
         "новая вкладка настройки всех выходов РПУ в автономном режиме работы для версий dv10_4 (и "
         "выше)."},
        {"logo4_lb",
         "Подключение \"РПУ Зорен-КЛ-Т\" к персональному компьютеру (ПК) осуществляется через "
         "USB-порт с помощью кабеля USB AM/BM."},
        {"logo5_lb",
         "Для подключения РПУ к компьютеру следует установить режим «Работы с ПК» (установить "
         "перемычку F3 при выключенном питании РПУ и отключенном кабеле USB). Электропитание 12V "
         "на "
         "РПУ можно не подавать."},
        {"Label_webaddr", MakerWebAddress},
        {"Label_emailaddr", MakerEmailAddress},
    };
    for (const auto& [name, caption] : shown) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(w.Find(name)->isVisible());
        EXPECT_EQ(CaptionOf(w.Find(name)), QString::fromUtf8(caption));
    }
    // The logo must show a loaded pixmap at exactly 100 by 75, so a missing image resource fails
    // this check.
    const auto* logo = w.Find<QLabel>("Logo_Image");
    EXPECT_TRUE(logo->isVisible());
    EXPECT_FALSE(logo->pixmap().isNull());
    EXPECT_EQ(logo->size(), QSize(100, 75));
    // The partner labels stay hidden yet hold text, so hiding them is the only thing keeping that
    // text off the screen.
    for (const char* name : {"Logo1_ZELK_lb", "logo2_ZELK_lb", "logo4_ZELK_lb"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(w.Find(name)->isVisible());
        EXPECT_FALSE(CaptionOf(w.Find(name)).isEmpty());
    }
}

TEST_F(MainWindowLayout, PagesStandInOrderWithOnlyTheMainTabShownAndActive) {
    const auto* pages = w.Find<PageControl>("MainPageC");
    const std::tuple<const char*, const char*, bool> expected[] = {
        {"MainTabSh", "Главная", true},
        {"RegistBackupTabSh", "Резервная копия", false},
        {"ReleSettingsTabSh", "Режимы реле и выхода ОК", false},
        {"ReleSettingsTabRPU", "Режимы реле и выхода ОК (РПУ в автономном режиме)", false},
    };
    // The count is asserted before the loop because the loop indexes `expected` by the page index
    // and assumes exactly four pages.
    ASSERT_EQ(pages->count(), 4);
    for (int index = 0; index < 4; ++index) {
        const auto& [name, caption, tabShown] = expected[index];
        SCOPED_TRACE(name);
        EXPECT_EQ(pages->widget(index), w.Find(name));
        EXPECT_EQ(pages->tabText(index), QString::fromUtf8(caption));
        // All four pages exist as widgets, but only the tab of the main page is shown in the tab
        // bar.
        EXPECT_EQ(pages->isTabVisible(index), tabShown);
    }
    EXPECT_EQ(pages->ActivePage(), w.Find("MainTabSh"));
    // Each settings page holds its inner page control of three outputs.
    EXPECT_EQ(w.Find("ReleOKPageC")->parent(), w.Find("ReleSettingsTabSh"));
    EXPECT_EQ(w.Find("ReleOKPageCRPU")->parent(), w.Find("ReleSettingsTabRPU"));
}

TEST_F(MainWindowLayout, MainPageStartsWithItsCaptionsAndHiddenParts) {
    const std::pair<const char*, const char*> captions[] = {
        {"Label_maintabsh_header_rpu",
         "Выбор режима работы, обновление или смена ПО подключенного радиоустройства"},
        {"Label_maintabsh_header_zelk", "Обновление ПО подключенного радиоустройства"},
        {"SoftUpdateGrB2", "Сведения о приборе:"},
        {"DevTypeLabel", "Тип подключенного прибора: "},
        {"CurrentSoftVerLabel", "Текущая версия ПО: "},
        {"DevOperModeGrB", "Выберите режим работы прибора: "},
        {"RPU_rb", "Радиоприемное устройство (РПУ)"},
        {"RTR_rb", "Ретранслятор + модуль реле (РТР)"},
        {"MRO_rb", "Модуль реле и оповещения (МРО)"},
        {"SoftUpdatesGroupBox", "Выберите файл ПО:"},
        {"WriteSWButton", "Обновить ПО устройства"},
        {"SoftUpdateGrB", "Сведения о файле ПО:"},
        {"NewSoftVerLabel", "Версия ПО: "},
        {"SoftFNameLabel", "Имя файла: "},
        {"SoftFTypeLabel", "Тип файла: "},
        {"SoftFDateLabel", "Дата создания файла: "},
        {"SoftFSizeLabel", "Размер файла (байт):"},
        {"DevTypeLabel2", ""},
        {"CurrentSoftVerLabel2", ""},
    };
    // The two "...Label2" entries start empty because they are value fields that are filled in
    // once a unit is known.
    for (const auto& [name, caption] : captions) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CaptionOf(w.Find(name)), QString::fromUtf8(caption));
    }
    // Visibility is judged relative to the page below. Since `MainPageC` is hidden at start, plain
    // `isVisible()` would be false for every one of these controls.
    const QWidget* page = w.Find("MainTabSh");
    const std::pair<const char*, bool> shown[] = {
        {"Label_maintabsh_header_rpu", true},
        {"Label_maintabsh_header_zelk", false},
        {"DevOperModeGrB", true},
        {"SoftUpdatesListBox", true},
        {"WriteSWButton", true},
        {"SoftUpdateGrB", false},
        {"TempListB2", false},
        {"Memo1", false},
    };
    for (const auto& [name, visible] : shown) {
        SCOPED_TRACE(name);
        EXPECT_EQ(w.Find(name)->isVisibleTo(page), visible);
    }
    // The update button is shown but disabled, and the file list below starts empty.
    EXPECT_FALSE(w.Find("WriteSWButton")->isEnabled());
    EXPECT_EQ(w.Find<QListWidget>("SoftUpdatesListBox")->selectionMode(),
              QAbstractItemView::SingleSelection);
    EXPECT_EQ(w.Find<QListWidget>("SoftUpdatesListBox")->count(), 0);
    EXPECT_EQ(w.Find<QListView>("TempListB2")->selectionMode(),
              QAbstractItemView::ExtendedSelection);
    // The memo's initial text is its own object name.
    EXPECT_EQ(w.Find<QPlainTextEdit>("Memo1")->toPlainText(), "Memo1");
}

TEST_F(MainWindowLayout, BackupPageStartsWithItsCaptionsAndEnabledStates) {
    const std::tuple<const char*, const char*, bool> controls[] = {
        {"Label125",
         "Создание файла, восстановление из файла или удаление файла резервной копии памяти "
         "регистрации",
         true},
        {"RegistBackupGrB", "Сведения о приборе:", true},
        {"Dev2TypeLabel", "Тип подключенного прибора: ", true},
        {"RegistBackupModeGrB", "Действия с резервной копией:", true},
        {"RegBackupCreateButton", "Создать", false},
        {"RegBackupRestoreButton", "Восстановить", false},
        {"RegBackupDeleteButton", "Удалить", true},
        {"RegistBackupParamsGrB", "Параметры:", true},
        {"RPU_RTRRadioGr", "Режим работы в системе:", false},
        {"ObjNumLabel", "Номер объекта(системы): ", true},
        {"ModuleNumLabel", "Адрес прибора в системе:", true},
        {"RegFNameLabel", "Имя файла резервной копии:", true},
        {"ConfCodeLabel", "Код конфигурации:", true},
        {"ObjNumEdit", "", false},
        {"ModuleNumCmB", "", false},
    };
    // `isEnabled()` here takes the parent chain into account, so a control inside a disabled group
    // box counts as disabled.
    for (const auto& [name, caption, enabled] : controls) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CaptionOf(w.Find(name)), QString::fromUtf8(caption));
        EXPECT_EQ(w.Find(name)->isEnabled(), enabled);
    }
    const auto* systemMode = w.Find<RadioGroup>("RPU_RTRRadioGr");
    ASSERT_EQ(systemMode->ItemCount(), 2);
    EXPECT_EQ(systemMode->Item(0)->text(), "РПУ");
    EXPECT_EQ(systemMode->Item(1)->text(), "РТР");
    // An index of -1 means that neither of the two radio items is selected yet.
    EXPECT_EQ(systemMode->ItemIndex(), -1);
    EXPECT_TRUE(w.Find<QLineEdit>("ObjNumEdit")->text().isEmpty());
    const auto* module = w.Find<QComboBox>("ModuleNumCmB");
    EXPECT_TRUE(module->isEditable());
    EXPECT_EQ(module->maxVisibleItems(), 10);
    EXPECT_EQ(module->count(), 0);
    EXPECT_TRUE(module->currentText().isEmpty());
}

TEST_F(MainWindowLayout, BottomStripHasTheStatusLineProgressAndTheLanguageButtonOnTop) {
    const auto* status = w.Find<QStatusBar>("MainStatusB");
    // The status bar sits flush with the bottom of the window and spans its full width.
    EXPECT_EQ(status->geometry().bottom(), w.window->rect().bottom());
    EXPECT_EQ(status->width(), w.window->width());
    EXPECT_TRUE(status->currentMessage().isEmpty());

    const auto* progress = w.Find<QProgressBar>("MainProgressB");
    EXPECT_EQ(progress->minimum(), 0);
    EXPECT_EQ(progress->maximum(), 100);
    EXPECT_EQ(progress->value(), 0);
    // `mapTo` turns the progress bar's origin into window coordinates, so its rectangle can be
    // compared with the status bar's geometry, which is taken in the same coordinates.
    const QRect progressInWindow(progress->mapTo(w.window.get(), QPoint(0, 0)), progress->size());
    EXPECT_TRUE(status->geometry().contains(progressInWindow));
    // The progress bar lies in the right half of the status bar.
    EXPECT_GT(progressInWindow.left(), w.window->width() / 2);

    const auto* languages = w.Find<QComboBox>("LangCmB");
    EXPECT_EQ(ItemsOf(languages), QStringList({"Russian", "English", "Turkish"}));
    EXPECT_EQ(languages->currentText(), "Russian");
    EXPECT_EQ(CaptionOf(w.Find("LngLabel")), "Язык:");
    const QWidget* button = w.Find("btn_ChangeLang");
    EXPECT_EQ(CaptionOf(button), "Select language");
    EXPECT_TRUE(button->isEnabled());
    // The button's rectangle must contain the whole label and the whole combo box. `childAt` at
    // each of their centres must return the button, which proves that the button is drawn on top
    // of them.
    for (const char* covered : {"LngLabel", "LangCmB"}) {
        SCOPED_TRACE(covered);
        const QRect area = w.Find(covered)->geometry();
        EXPECT_TRUE(button->geometry().contains(area));
        EXPECT_EQ(w.window->childAt(area.center()), button);
    }
    // The button lies entirely above the status bar.
    EXPECT_LT(button->geometry().bottom(), status->geometry().top());
}

TEST_F(MainWindowLayout, StatusTextAndProgressAreSetThroughTheWindow) {
    w.window->SetStatusText(QStringLiteral("Связь с прибором установлена"));
    EXPECT_EQ(w.Find<QStatusBar>("MainStatusB")->currentMessage(), "Связь с прибором установлена");
    EXPECT_EQ(w.window->StatusText(), "Связь с прибором установлена");
    // Pairs of input and displayed value: the setter clamps to the bar's range of 0 to 100, so 140
    // is shown as 100 and -5 as 0, while values in range pass through unchanged.
    const std::pair<int, int> progress[] = {{0, 0}, {37, 37}, {100, 100}, {140, 100}, {-5, 0}};
    for (const auto& [percent, shown] : progress) {
        w.window->SetProgress(percent);
        EXPECT_EQ(w.Find<QProgressBar>("MainProgressB")->value(), shown) << percent;
    }
}

} // namespace
} // namespace tunbox

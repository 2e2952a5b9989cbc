// What assistive tools find in the window: walks its accessibility tree, as a
// screen reader does, in every state the screenshot tool renders (every page,
// every output tab, the workflows' results) and in both languages.
#include "DarkPalette.h"
#include "support/ProgramInFolder.h"
#include "support/WindowStates.h"

#include "app/AvailableLanguages.h"
#include "app/BuiltInMessages.h"
#include "app/LanguageState.h"
#include "ui/language/LanguageController.h"
#include "ui/language/LanguageDialog.h"
#include "ui/log/LogController.h"
#include "ui/log/LogPanel.h"
#include "ui/service/CompareDialog.h"
#include "ui/welcome/WelcomeArea.h"
#include "ui/widgets/WidgetLook.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tunbox {
namespace {

// Roles of controls that take the user's input, whatever their focus policy.
const QAccessible::Role InputRoles[] = {
    QAccessible::PushButton, QAccessible::CheckBox,       QAccessible::RadioButton,
    QAccessible::ComboBox,   QAccessible::EditableText,   QAccessible::SpinBox,
    QAccessible::Slider,     QAccessible::List,           QAccessible::Table,
    QAccessible::Tree,       QAccessible::PageTab,        QAccessible::Link,
    QAccessible::ButtonMenu, QAccessible::ButtonDropDown,
};

// A control the user can act on: one with an input role, or one Tab stops at.
// A widget that hands its focus to another (a tab widget to its tab bar, the
// text field of a list to the list) is part of that one; a tab bar is the row
// of its tabs, which are the controls (it takes its name from the chosen one).
bool TakesInput(QAccessibleInterface* node) {
    if (node->role() == QAccessible::PageTabList)
        return false;
    if (auto* widget = qobject_cast<QWidget*>(node->object())) {
        if (widget->focusProxy() != nullptr)
            return false;
        if (widget->focusPolicy() & Qt::TabFocus)
            return true;
    }
    return std::find(std::begin(InputRoles), std::end(InputRoles), node->role()) !=
           std::end(InputRoles);
}

// What a listener hears as the control's name. A list box is named by the
// caption beside it (the label whose buddy it is, else its titled group): on
// Linux its own name is the chosen item.
QString SpokenName(QAccessibleInterface* node) {
    if (node->role() == QAccessible::ComboBox) {
        const auto labels = node->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    return node->text(QAccessible::Name);
}

// Where the node stands, for the failure messages.
QString PathOf(QAccessibleInterface* node) {
    QStringList path;
    for (QAccessibleInterface* at = node; at != nullptr; at = at->parent()) {
        const QObject* object = at->object();
        if (object == nullptr)
            path.prepend(QStringLiteral("[%1]").arg(at->text(QAccessible::Name)));
        else if (!object->objectName().isEmpty())
            path.prepend(object->objectName());
        else
            path.prepend(QString::fromLatin1(object->metaObject()->className()));
        if (object != nullptr && object->isWidgetType() &&
            static_cast<const QWidget*>(object)->isWindow())
            break;
    }
    return path.join(QLatin1Char('/'));
}

// Every control a listener can reach under root, with the name they hear.
// Hidden parts are left out; the items inside lists are content, not controls.
void CollectControls(QAccessibleInterface* node, QList<QPair<QString, QString>>& controls) {
    if (node == nullptr || node->state().invisible)
        return;
    if (TakesInput(node))
        controls.append({SpokenName(node).trimmed(), PathOf(node)});
    switch (node->role()) {
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::ComboBox:
        return;
    default:
        break;
    }
    for (int i = 0; i < node->childCount(); ++i)
        CollectControls(node->child(i), controls);
}

// The controls of window as it shows now that have no name or share their
// name with another, one line each; empty when every control is told apart.
QString NamingFaults(QWidget& window) {
    QList<QPair<QString, QString>> controls;
    CollectControls(QAccessible::queryAccessibleInterface(&window), controls);
    QStringList faults;
    QMap<QString, QStringList> byName;
    for (const auto& [name, path] : controls) {
        if (name.isEmpty())
            faults.append(QStringLiteral("no name: ") + path);
        else
            byName[name].append(path);
    }
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        if (it.value().size() > 1)
            faults.append(QStringLiteral("\"%1\" %2 times: %3")
                              .arg(it.key())
                              .arg(it.value().size())
                              .arg(it.value().join(QStringLiteral(", "))));
    }
    return faults.join(QLatin1Char('\n'));
}

// A fair number of controls was found at all, so an empty fault list means
// something.
qsizetype ControlCount(QWidget& window) {
    QList<QPair<QString, QString>> controls;
    CollectControls(QAccessible::queryAccessibleInterface(&window), controls);
    return controls.size();
}

class Accessibility : public ::testing::Test {
  protected:
    void ExpectEveryStateNamesEachControlOnce() {
        for (const ScreenshotState& state : ScreenshotStates()) {
            SCOPED_TRACE(state.name.toStdString());
            SimulatedWindow w;
            Prepare(w, state);
            EXPECT_GE(ControlCount(*w.window), 10);
            EXPECT_EQ(NamingFaults(*w.window).toStdString(), "");
        }
        LanguageDialog dialog(DialogRequest(LanguageChoices(QString::fromLatin1(BuiltInLanguage))));
        dialog.show();
        EXPECT_EQ(NamingFaults(dialog).toStdString(), "");

        // The windows of their own: the exchange log and a comparison.
        SimulatedWindow w;
        w.window->LogView().ShowPanel();
        EXPECT_GE(ControlCount(*w.window->LogWindow()), 4);
        EXPECT_EQ(NamingFaults(*w.window->LogWindow()).toStdString(), "");
        Comparison comparison;
        comparison.subject = QStringLiteral("S");
        comparison.firstName = QStringLiteral("A");
        comparison.secondName = QStringLiteral("B");
        comparison.rows = {
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}};
        CompareDialog compare(comparison);
        compare.show();
        EXPECT_GE(ControlCount(compare), 2);
        EXPECT_EQ(NamingFaults(compare).toStdString(), "");
    }

    QAccessibleInterface* Node(SimulatedWindow& w, const char* objectName) {
        return QAccessible::queryAccessibleInterface(w.Find(objectName));
    }
};

TEST_F(Accessibility, EveryControlOfEveryStateHasANameNoOtherControlShownHas) {
    ExpectEveryStateNamesEachControlOnce();
}

TEST_F(Accessibility, EveryControlHasANameOfItsOwnInEnglishToo) {
    QTemporaryDir folder;
    ProgramInFolder program(folder.path());
    program.Activate(QStringLiteral("EN"));
    ASSERT_EQ(ActiveResourceExtension(), "EN");
    ExpectEveryStateNamesEachControlOnce();
}

// The names a listener hears for the caption-less boxes and the lists, which
// have no text of their own, in the interface's language.
TEST_F(Accessibility, CaptionlessControlsAreNamedAfterWhatTheyStandFor) {
    const struct {
        const char* state;
        const char* control;
        const char* russian;
        const char* english;
    } cases[] = {
        {"10-rele-output1-initial", "privrele13", "Реле №1, раздел 3", "Relay No. 1, partition 3"},
        {"10-rele-output2-initial", "privrele216", "Реле №2, раздел 16",
         "Relay No. 2, partition 16"},
        {"11-rpu-output3-initial", "privrelrpu312", "Выход ОК №1, источник 12",
         "OC output No. 1, source 12"},
        {"10-rele-output1-initial", "TimeRzmk1", "Размыкание на время", "Open for"},
        {"11-rpu-output2-initial", "InvReleRPU2", "Инверсный режим", "Inverted mode"},
        {"23-connected-backup-read", "ObjNumEdit", "Номер объекта(системы)",
         "Object (system) number"},
        {"23-connected-backup-read", "ModuleNumCmB", "Адрес прибора в системе",
         "Unit address in the system"},
        {"01-welcome", "OperModeCmB", "Режим работы", "Work mode"},
        {"01-welcome", "LangCmB", "Язык", "Language"},
    };
    QTemporaryDir folder;
    ProgramInFolder program(folder.path());
    for (const bool english : {false, true}) {
        program.Activate(english ? QStringLiteral("EN") : QString::fromLatin1(BuiltInLanguage));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.control) + (english ? " in English" : ""));
            SimulatedWindow w;
            Prepare(w, StateNamed(c.state));
            EXPECT_EQ(SpokenName(Node(w, c.control)),
                      QString::fromUtf8(english ? c.english : c.russian));
        }
    }
}

TEST_F(Accessibility, EveryButtonsHintIsItsDescription) {
    SimulatedWindow w;
    int hinted = 0;
    for (QAbstractButton* button : w.window->findChildren<QAbstractButton*>()) {
        if (button->toolTip().isEmpty())
            continue;
        SCOPED_TRACE(button->objectName().toStdString());
        ++hinted;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description),
                  button->toolTip());
    }
    EXPECT_EQ(hinted, 14) << "the buttons of the command column, of its group \"Сервис\" and of "
                             "the log panel";
    EXPECT_EQ(Node(w, "ConnectButton")->text(QAccessible::Description),
              "Устанавливает связь с прибором");
}

// A screen reader reads the status line by its name, and setting the name is
// what announces a new status (Qt sends NameChanged to a listening tool; none
// listens offscreen, so the name is what is checked). The progress bar tells
// its value.
TEST_F(Accessibility, TheStatusLineIsNamedByItsTextAndTheProgressBarByWhatItShows) {
    SimulatedWindow w;
    QAccessibleInterface* status = Node(w, "MainStatusB");
    ASSERT_EQ(status->role(), QAccessible::StatusBar);
    EXPECT_EQ(status->text(QAccessible::Name), "Строка состояния");
    w.Connect();
    EXPECT_EQ(status->text(QAccessible::Name), "Связь с прибором установлена");
    w.window->SetStatusText(QStringLiteral("Чтение"));
    EXPECT_EQ(status->text(QAccessible::Name), "Чтение");
    w.window->SetStatusText(QString());
    EXPECT_EQ(status->text(QAccessible::Name), "Строка состояния");

    QAccessibleInterface* progress = Node(w, "MainProgressB");
    ASSERT_EQ(progress->role(), QAccessible::ProgressBar);
    EXPECT_EQ(progress->text(QAccessible::Name), "Ход выполнения");
    ASSERT_NE(progress->valueInterface(), nullptr);
    w.window->SetProgress(37);
    EXPECT_EQ(progress->valueInterface()->currentValue().toInt(), 37);
    EXPECT_EQ(progress->valueInterface()->maximumValue().toInt(), 100);
}

TEST_F(Accessibility, TheStatusLineKeepsItsTextAsNameAcrossALanguageChange) {
    QTemporaryDir folder;
    ProgramInFolder program(folder.path());
    SimulatedWindow w;
    QAccessibleInterface* status = Node(w, "MainStatusB");
    program.Activate(QStringLiteral("EN"));
    QApplication::processEvents();
    EXPECT_EQ(status->text(QAccessible::Name), "Status line");
    w.window->SetStatusText(QStringLiteral("Connected to the unit"));
    program.Activate(QString::fromLatin1(BuiltInLanguage));
    QApplication::processEvents();
    EXPECT_EQ(status->text(QAccessible::Name), "Connected to the unit");
}

// The maker's addresses act on a click; assistive tools see links they can
// press, which act the same.
TEST_F(Accessibility, TheMakersAddressesAreLinksToPress) {
    SimulatedWindow w;
    for (QLabel* link : {static_cast<QLabel*>(w.window->Welcome()->Label_webaddr),
                         static_cast<QLabel*>(w.window->Welcome()->Label_emailaddr)}) {
        SCOPED_TRACE(link->objectName().toStdString());
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(link);
        EXPECT_EQ(node->role(), QAccessible::Link);
        EXPECT_EQ(node->text(QAccessible::Name), link->text());
        ASSERT_NE(node->actionInterface(), nullptr);
        const qsizetype before = w.dialogs.OpenedUrls().size();
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(w.dialogs.OpenedUrls().size(), before + 1);
    }
}

// On a dark desktop theme the window's own text colours (green greeting and
// addresses, blue headings, red port) are lightened; every text stands out
// from its background by at least 4.5:1.
TEST_F(Accessibility, OnADarkPaletteEveryTextReadsWell) {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    for (const char* name : {"01-welcome", "03-page-backup", "25-connected-firmware-details"}) {
        SCOPED_TRACE(name);
        SimulatedWindow w;
        Prepare(w, StateNamed(name));
        int texts = 0;
        for (QWidget* widget : w.window->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !widget->isEnabled() ||
                !(qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)))
                continue;
            ++texts;
            const QPalette& palette = widget->palette();
            EXPECT_GE(ContrastRatio(palette.color(widget->foregroundRole()),
                                    palette.color(QPalette::Window)),
                      4.5)
                << widget->objectName().toStdString();
        }
        EXPECT_GE(texts, 10);
    }
    QApplication::setPalette(before);
}

} // namespace
} // namespace tunbox

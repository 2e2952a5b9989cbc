/*
 * Builds and labels the widgets of one output tab on an output settings page. BuildOutputTab
 * creates the mode, event, binding and list groups and records every widget in the caller's
 * OutputControls. Object names are composed from design prefixes, the output digit and an optional
 * index. All widgets start without captions; RetranslateOutputTab fills captions, item texts and
 * accessible names from the design, and can be run again on a change of language. AlignModeGroups
 * then gives the mode frames of all three tabs one shared minimum width.
 */
#include "ui/settings/OutputControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tunbox {

namespace {

// The two item texts of the hidden control list. They are only marked for translation here;
// RetranslateOutputTab translates them when it sets them.
constexpr std::array<const char*, 2> kControlItems = {
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "по команде"),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "по событию"),
};

// Names of the lists, in list order; each page appends its suffix and the
// output digit. The first four are the model's OptionList.
constexpr std::array<const char*, 5> kListNames = {
    "TimeRzmk", "TimeZmk", "TimePeriod", "InvRele", "ReleControl",
};

// Position of the control list in OutputControls::lists, the fifth one.
constexpr int kControlList = 4;

// Appends the output digit and, when index is above zero, the index as well. For example,
// "privrele", 2, 3 gives "privrele23", and "ReleWorkMode", 2 gives "ReleWorkMode2".
QString Composed(const QString& prefix, int output, int index = 0) {
    QString name = prefix + QString::number(output);
    if (index > 0)
        name += QString::number(index);
    return name;
}

QGroupBox* BuildModeGroup(OutputControls& controls, const OutputTabDesign& design,
                          const PageRules& rules, QWidget* parent) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(Composed(QLatin1String(design.modeGroupPrefix), controls.output));
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    controls.modeGroup = group;
    controls.modeButtons = new QButtonGroup(group);
    // One radio button per ModeCaptions entry, whose button-group id equals its index m. Button
    // names use m + 1, so they count from 1.
    for (int m = 0; m < static_cast<int>(ModeCaptions.size()); ++m) {
        auto* button = new QRadioButton(group);
        if (design.modeButtonPrefix)
            button->setObjectName(
                Composed(QLatin1String(design.modeButtonPrefix), controls.output, m + 1));
        // Which modes can be selected is fixed here, once, from the page rules.
        button->setEnabled(rules.modeOffered(m));
        controls.modeButtons->addButton(button, m);
        layout->addWidget(button);
    }
    // The stretch keeps the radio buttons packed at the top of the group.
    layout->addStretch(1);
    return group;
}

// Caption-less boxes, each beside its number label, in numbered columns
// top to bottom.
QGroupBox* BuildBindingGroup(OutputControls& controls, const OutputTabDesign& design,
                             QWidget* parent) {
    auto* group = new QGroupBox(parent);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    controls.bindingGroup = group;
    for (int n = 1; n <= design.bindingCount; ++n) {
        // Boxes fill columns of bindingRows top to bottom. With 4 rows, n = 6 lands in column 1,
        // row 1, its label in grid column 2 and its box in column 3.
        const int column = (n - 1) / design.bindingRows;
        const int row = (n - 1) % design.bindingRows;
        auto* number = new QLabel(QString::number(n), group);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* box = new QCheckBox(group);
        box->setObjectName(Composed(QLatin1String(design.bindingPrefix), controls.output, n));
        // The buddy ties the number label to its box.
        number->setBuddy(box);
        grid->addWidget(number, row, column * 2);
        grid->addWidget(box, row, column * 2 + 1);
        controls.bindings.push_back(box);
        controls.bindingNumbers.push_back(number);
    }
    // Keep the columns apart so a number clearly belongs to the box on its right.
    const int columns = (design.bindingCount + design.bindingRows - 1) / design.bindingRows;
    // The column count rounds up; for example, 10 boxes in rows of 4 need 3 columns. Each box
    // column gets at least 24 pixels.
    for (int c = 0; c < columns; ++c)
        grid->setColumnMinimumWidth(c * 2 + 1, 24);
    // An empty stretching column after the last one takes the spare width, so the binding columns
    // stay packed to the left.
    grid->setColumnStretch(columns * 2, 1);
    return group;
}

// Two columns of six event boxes, the left column first.
QGroupBox* BuildEventGroup(OutputControls& controls, const PageRules& rules, QWidget* parent) {
    auto* group = new QGroupBox(parent);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(4);
    controls.eventGroup = group;
    // One box per event prefix in the rules, so the events vector follows the rules' order. Row is
    // i % 6 and column is i / 6; for example, i = 7 goes to row 1 of the right column.
    for (size_t i = 0; i < rules.eventPrefixes.size(); ++i) {
        auto* box = new QCheckBox(group);
        box->setObjectName(Composed(QLatin1String(rules.eventPrefixes[i]), controls.output));
        // A hidden box keeps its cell so the column does not shift.
        QSizePolicy policy = box->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        box->setSizePolicy(policy);
        grid->addWidget(box, static_cast<int>(i % 6), static_cast<int>(i / 6));
        controls.events.push_back(box);
    }
    return group;
}

// The three time lists and the inversion list, each with its label on the left,
// and the hidden, disabled control list.
QGroupBox* BuildExtrasGroup(OutputControls& controls, const OutputTabDesign& design,
                            QWidget* parent) {
    auto* group = new QGroupBox(parent);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(4);
    controls.extrasGroup = group;
    // Builds all five lists, the control list included. Names join list name, suffix and output
    // digit; for example, "TimeRzmk" with an empty suffix on output 1 gives "TimeRzmk1".
    for (size_t l = 0; l < controls.lists.size(); ++l) {
        auto* label = new QLabel(group);
        auto* list = new QComboBox(group);
        list->setObjectName(Composed(
            QLatin1String(kListNames[l]) + QLatin1String(design.listSuffix), controls.output));
        list->setEditable(false);
        // The time lists are long; show a good part of them when opened. They
        // start empty, so reserve room for the longest Russian time text
        // ("21 мин. 10 с.") and grow with the items of a language with longer ones.
        list->setMaxVisibleItems(20);
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        list->setMinimumContentsLength(13);
        label->setBuddy(list);
        grid->addWidget(label, static_cast<int>(l), 0);
        grid->addWidget(list, static_cast<int>(l), 1);
        controls.lists[l] = list;
        controls.listLabels[l] = label;
    }
    // The control list gets two empty items now, because RetranslateOutputTab only sets the texts
    // of items that already exist.
    for (size_t i = 0; i < kControlItems.size(); ++i)
        controls.lists[kControlList]->addItem(QString());
    controls.lists[kControlList]->setEnabled(false);
    controls.lists[kControlList]->hide();
    controls.listLabels[kControlList]->setEnabled(false);
    controls.listLabels[kControlList]->hide();
    // Column 2 and the row after the last list absorb spare space, keeping labels and lists in the
    // top-left corner.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(static_cast<int>(controls.lists.size()), 1);
    return group;
}

} // namespace

QWidget* BuildOutputTab(OutputControls& controls, const OutputTabDesign& design,
                        const PageRules& rules, int output) {
    // Set first, because every builder below composes its object names from controls.output.
    controls.output = output;
    auto* tab = new QWidget;
    // output must be 1..3, since it indexes the three tab names.
    tab->setObjectName(QLatin1String(design.tabNames[static_cast<size_t>(output - 1)]));

    // The builders only append to the bindings and events vectors, so controls must start empty.
    QGroupBox* mode = BuildModeGroup(controls, design, rules, tab);
    QGroupBox* events = BuildEventGroup(controls, rules, tab);
    QGroupBox* bindings = BuildBindingGroup(controls, design, tab);
    QGroupBox* extras = BuildExtrasGroup(controls, design, tab);

    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    top->addWidget(mode);
    // The events and the lists take the spare width, while the mode and binding groups keep their
    // natural width.
    top->addWidget(events, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(4);
    bottom->addWidget(bindings);
    bottom->addWidget(extras, 1);
    column->addLayout(top);
    column->addLayout(bottom);
    column->addStretch(1);
    return tab;
}

void RetranslateOutputTab(OutputControls& controls, const OutputTabDesign& design) {
    const PageCaptions& captions = design.captions;
    const QString modeTitle =
        SettingsText(controls.output == 3 ? captions.okModeTitle : captions.relayModeTitle);
    controls.modeGroup->setTitle(modeTitle);
    controls.modeGroup->setAccessibleName(modeTitle);
    for (int m = 0; m < static_cast<int>(ModeCaptions.size()); ++m) {
        // Buttons are looked up by the ids 0..6 they were given at build time.
        QAbstractButton* button = controls.modeButtons->button(m);
        button->setText(SettingsText(ModeCaptions[static_cast<size_t>(m)]));
        button->setAccessibleName(button->text());
    }

    const QString bindingTitle = SettingsText(captions.bindingTitle);
    controls.bindingGroup->setTitle(bindingTitle);
    controls.bindingGroup->setAccessibleName(bindingTitle);
    // Caption-less boxes get a spoken name such as "Реле №1, раздел 11".
    const QString owner = OutputTitle(controls.output);
    const QString word = SettingsText(captions.bindingWord);
    // The binding index in the name counts from 1, so the box at index 0 is named as number 1.
    for (size_t i = 0; i < controls.bindings.size(); ++i)
        controls.bindings[i]->setAccessibleName(
            QStringLiteral("%1, %2 %3").arg(owner, word).arg(i + 1));

    const QString eventTitle = SettingsText(EventGroupCaption);
    controls.eventGroup->setTitle(eventTitle);
    controls.eventGroup->setAccessibleName(eventTitle);
    for (size_t i = 0; i < controls.events.size(); ++i) {
        // captions.events needs an entry for every event box, in the same order as the rules'
        // event prefixes.
        controls.events[i]->setText(SettingsText(captions.events[i]));
        controls.events[i]->setAccessibleName(controls.events[i]->text());
    }

    const QString extrasTitle =
        SettingsText(QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Дополнительно:"));
    controls.extrasGroup->setTitle(extrasTitle);
    controls.extrasGroup->setAccessibleName(extrasTitle);
    for (size_t l = 0; l < controls.lists.size(); ++l) {
        controls.listLabels[l]->setText(SettingsText(ListCaptions[l]));
        // The accessible name is the label text with surrounding whitespace removed.
        controls.lists[l]->setAccessibleName(controls.listLabels[l]->text().trimmed());
    }
    // Sets the texts of the two items added in BuildExtrasGroup.
    for (size_t i = 0; i < kControlItems.size(); ++i)
        controls.lists[kControlList]->setItemText(static_cast<int>(i),
                                                  SettingsText(kControlItems[i]));
}

void AlignModeGroups(std::array<OutputControls, 3>& outputs) {
    // The minimum width is reset to 0 before measuring, so an earlier alignment does not inflate
    // the size hints. The widest of both hints wins; for example, widths of 150, 170 and 160 give
    // every group 170.
    int width = 0;
    for (OutputControls& controls : outputs) {
        controls.modeGroup->setMinimumWidth(0);
        const QGroupBox* group = controls.modeGroup;
        width = std::max({width, group->sizeHint().width(), group->minimumSizeHint().width()});
    }
    for (OutputControls& controls : outputs)
        controls.modeGroup->setMinimumWidth(width);
}

} // namespace tunbox

/*
 * A QGroupBox holding a QButtonGroup whose button ids are the buttons' positions in buttons_, so
 * the checked id is the item index, or -1 when none is checked. Clicks by the user become
 * ItemClicked. Any button turning checked, by the user or by code, becomes ItemChosen.
 */
#include "ui/widgets/RadioGroup.h"

#include "ui/widgets/ButtonChoice.h"

#include <QVBoxLayout>

namespace tunbox {

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) {
    // The box owns this layout; SetItems reaches it later through layout().
    new QVBoxLayout(this);
    connect(&group_, &QButtonGroup::idClicked, this, &RadioGroup::ItemClicked);
    connect(&group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit ItemChosen(id);
    });
}

void RadioGroup::SetItems(const QStringList& items) {
    // Each old button leaves the group and is deleted before the new ones are made, so ids restart
    // at 0.
    for (QRadioButton* button : std::as_const(buttons_)) {
        group_.removeButton(button);
        delete button;
    }
    buttons_.clear();
    for (const QString& text : items) {
        auto* button = new QRadioButton(text, this);
        button->setAccessibleName(text);
        // The id is the index the button gets in buttons_ on the next line; the third item gets id
        // 2.
        group_.addButton(button, static_cast<int>(buttons_.size()));
        layout()->addWidget(button);
        buttons_.append(button);
    }
}

void RadioGroup::SetItemTexts(const QStringList& items) {
    // Only the shorter of the two lists is walked. Extra texts are ignored, and extra buttons keep
    // their old text.
    for (qsizetype i = 0; i < buttons_.size() && i < items.size(); ++i) {
        buttons_[i]->setText(items[i]);
        buttons_[i]->setAccessibleName(items[i]);
    }
}

int RadioGroup::ItemCount() const {
    return static_cast<int>(buttons_.size());
}

QRadioButton* RadioGroup::Item(int index) const {
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

int RadioGroup::ItemIndex() const {
    return group_.checkedId();
}

void RadioGroup::SetItemIndex(int index) {
    // A newly checked button reaches ItemChosen through the idToggled connection. A cleared choice
    // checks no button, so the -1 must be sent here, and only if something was chosen before.
    const bool wasChosen = ItemIndex() >= 0;
    ShowChoice(&group_, index);
    // Clearing the choice changes it too.
    if (wasChosen && ItemIndex() < 0)
        emit ItemChosen(-1);
}

} // namespace tunbox

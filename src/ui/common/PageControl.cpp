/*
 * Separates the program's own page changes from the user's: SetActivePage and SetTabShown set
 * quiet_ while they run, and OnCurrentChanged emits PageChosen only when quiet_ is false.
 */
#include "ui/common/PageControl.h"

#include <QScopedValueRollback>
#include <QTabBar>

namespace tunbox {

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    // Tab captions are long; show them whole and scroll the tab row instead.
    tabBar()->setElideMode(Qt::ElideNone);
    tabBar()->setUsesScrollButtons(true);
    tabBar()->setExpanding(false);
    connect(this, &QTabWidget::currentChanged, this, &PageControl::OnCurrentChanged);
}

void PageControl::SetActivePage(QWidget* page) {
    // The rollback restores the previous value on return, so nested quiet calls stay quiet.
    const QScopedValueRollback<bool> quiet(quiet_, true);
    setCurrentWidget(page);
}

QWidget* PageControl::ActivePage() const {
    return currentWidget();
}

int PageControl::ActivePageIndex() const {
    return currentIndex();
}

void PageControl::SetTabShown(QWidget* page, bool shown) {
    const int index = indexOf(page);
    if (index < 0)
        return;
    const QScopedValueRollback<bool> quiet(quiet_, true);
    // Hiding the current tab can move the current index; that change is silenced too.
    setTabVisible(index, shown);
}

bool PageControl::IsTabShown(QWidget* page) const {
    const int index = indexOf(page);
    return index >= 0 && isTabVisible(index);
}

void PageControl::OnCurrentChanged(int index) {
    // An index of -1 means no page is current and nothing is announced.
    if (!quiet_ && index >= 0)
        emit PageChosen(widget(index));
}

} // namespace tunbox

/*
 * Connects the link controls and the page control to the session and mirrors the session back onto
 * them. Each user action calls one session method; every StateChanged redraws the controls from
 * State and Offered, so the controls keep no state of their own. The page control is the parent,
 * so this object lives as long as it does.
 */
#include "ui/connection/ConnectionController.h"

#include "session/Session.h"
#include "ui/commands/CommandColumn.h"
#include "ui/common/PageControl.h"

#include <QSignalBlocker>

namespace tunbox {

ConnectionController::ConnectionController(Session& session, CommandColumn& commands,
                                           PageControl& pageControl,
                                           const std::array<QWidget*, 4>& pages)
    : QObject(&pageControl), session_(session), commands_(commands), pageControl_(pageControl),
      pages_(pages) {
    // activated fires for user choices only, so the programmatic index set in Show does not call
    // back into the session.
    connect(commands.OperModeCmB, &QComboBox::activated, this, [this] { OperModeCmBChange(); });
    connect(commands.ConnectButton, &QPushButton::clicked, this, [this] { ConnectButtonClick(); });
    connect(commands.DisconnectButton, &QPushButton::clicked, this,
            [this] { DisconnectButtonClick(); });
    connect(&pageControl, &PageControl::PageChosen, this, [this] { MainPageCChange(); });
    connect(&session, &Session::StateChanged, this, [this] { Show(); });
}

void ConnectionController::OperModeCmBChange() {
    session_.ChooseWorkMode(commands_.OperModeCmB->currentIndex() == CommandColumn::DemoItem);
}

void ConnectionController::ConnectButtonClick() {
    session_.Connect();
}

void ConnectionController::DisconnectButtonClick() {
    session_.Disconnect();
}

void ConnectionController::MainPageCChange() {
    session_.EnterPage(PageOf(pageControl_.ActivePage()));
}

QWidget* ConnectionController::PageWidget(Page page) const {
    // page must be one of the four values of Page; the index is used as it is.
    return pages_[static_cast<std::size_t>(page)];
}

// A widget not among the pages, null included, maps to Page::Main.
Page ConnectionController::PageOf(const QWidget* widget) const {
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i] == widget)
            return static_cast<Page>(i);
    return Page::Main;
}

void ConnectionController::Show() {
    const SessionState& state = session_.State();
    const Offers offers = session_.Offered();
    commands_.ConnectButton->setEnabled(offers.connect);
    commands_.DisconnectButton->setEnabled(offers.disconnect);
    commands_.OperModeCmB->setEnabled(offers.workMode);
    {
        // Keeps the combo box quiet while it is set to match the connection: demo shows the demo
        // item, every other connection the on-line item.
        const QSignalBlocker quiet(commands_.OperModeCmB);
        commands_.OperModeCmB->setCurrentIndex(state.connection == Connection::Demo
                                                   ? CommandColumn::DemoItem
                                                   : CommandColumn::OnLineItem);
    }

    // Tabs that come are shown before the active page changes, tabs that go
    // are hidden after, so the page control never settles on a page of its own.
    const PageArea& area = state.pages;
    const std::pair<Page, bool> tabs[] = {{Page::Backup, area.backupTab},
                                          {Page::ReleSettings, area.releTab},
                                          {Page::RpuSettings, area.rpuTab}};
    for (const auto& [page, shown] : tabs)
        if (shown)
            pageControl_.SetTabShown(PageWidget(page), true);
    pageControl_.SetActivePage(PageWidget(area.active));
    for (const auto& [page, shown] : tabs)
        if (!shown)
            pageControl_.SetTabShown(PageWidget(page), false);
    // Enabling and visibility come last, after the tabs and the active page are settled.
    pageControl_.setEnabled(offers.pages);
    pageControl_.setVisible(area.shown);
}

} // namespace tunbox

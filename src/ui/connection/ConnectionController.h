#pragma once

#include "session/SessionState.h"

#include <QObject>

#include <array>

namespace tunbox {

class CommandColumn;
class PageControl;
class Session;

// The window's link controls: the choice between demo and on-line work,
// Connect and Disconnect in the command column, and the page control, whose
// pages each start the page-entry work when the user chooses them. It shows
// the session's connection, its page area and the tabs it offers.
class ConnectionController : public QObject {
    Q_OBJECT
  public:
    // pages: the page control's pages in the order of Page.
    ConnectionController(Session& session, CommandColumn& commands, PageControl& pageControl,
                         const std::array<QWidget*, 4>& pages);

    // The item chosen in OperModeCmB: "демо" or "on-line".
    void OperModeCmBChange();
    // Opens the single attached unit and enters the main page.
    void ConnectButtonClick();
    // Breaks the link and returns to the not-connected state.
    void DisconnectButtonClick();
    // The user chose the active page of MainPageC.
    void MainPageCChange();

    QWidget* PageWidget(Page page) const;
    Page PageOf(const QWidget* widget) const;

  private:
    void Show();

    Session& session_;
    CommandColumn& commands_;
    PageControl& pageControl_;
    std::array<QWidget*, 4> pages_;
};

} // namespace tunbox

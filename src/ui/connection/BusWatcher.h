#pragma once

#include <QObject>
#include <QTimer>

class QPushButton;

namespace tunbox {

class Session;

// Follows the USB bus for the window: told by the transport when units come
// and go where it can tell, otherwise looking about once a second. Each look
// goes to the session, never while an operation or an exchange runs (then it
// looks again shortly after). When exactly one unit is there while none is
// connected, Connect takes the keyboard focus.
class BusWatcher : public QObject {
    Q_OBJECT
  public:
    static constexpr int LookIntervalMs = 1000;
    static constexpr int RetryMs = 200;

    BusWatcher(Session& session, QPushButton& connectButton, QObject* parent);

    // One look at the bus now (or shortly, when the session is busy).
    void Look();

  private:
    Session& session_;
    QPushButton& connect_;
    QTimer regular_;
    QTimer retry_;
};

} // namespace tunbox

#include "ui/connection/BusWatcher.h"

#include "session/Session.h"

#include <QPushButton>

namespace tunbox {

BusWatcher::BusWatcher(Session& session, QPushButton& connectButton, QObject* parent)
    : QObject(parent), session_(session), connect_(connectButton) {
    retry_.setSingleShot(true);
    retry_.setInterval(RetryMs);
    connect(&retry_, &QTimer::timeout, this, &BusWatcher::Look);
    connect(&regular_, &QTimer::timeout, this, &BusWatcher::Look);
    // Told from the transport's thread: the look runs on the window's.
    const bool told = session.WatchBus(
        [this] { QMetaObject::invokeMethod(this, &BusWatcher::Look, Qt::QueuedConnection); });
    if (!told)
        regular_.start(LookIntervalMs);
    // The first look learns what is there once the window runs.
    QMetaObject::invokeMethod(this, &BusWatcher::Look, Qt::QueuedConnection);
}

void BusWatcher::Look() {
    const int before = session_.State().unitsOnBus;
    if (!session_.FollowBus()) {
        retry_.start();
        return;
    }
    const SessionState& state = session_.State();
    if (state.connection == Connection::NotConnected && state.unitsOnBus == 1 && before != 1)
        connect_.setFocus(Qt::OtherFocusReason);
}

} // namespace tunbox

#pragma once

#include "link/UnitIdentity.h"
#include "session/SessionState.h"

#include <QString>
#include <QStringList>

namespace tunbox {

// What produced a log, for support to read before the entries.
struct LogOrigin {
    QString program;       // "tunbox-rpu-klt 1.0.0"
    QString libusbVersion; // "1.0.26.11724"
};

// "firmware 10_4, <the unit's type text>": the unit as a log names it.
QString UnitDescription(const UnitIdentity& unit);

// The lines a saved log starts with: the program and its version, the
// operating system, the Qt and libusb versions and, when given, the unit the
// session works with.
QStringList LogHeader(const LogOrigin& origin);
// A session that is no longer connected names the unit it last worked with
// (lastUnit, as UnitDescription gives it), since a log saved after a unit was
// pulled out is mostly about that unit.
QStringList LogHeader(const LogOrigin& origin, const SessionState& state,
                      const QString& lastUnit = QString());

} // namespace tunbox

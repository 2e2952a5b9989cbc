/*
 * Builds the text lines a saved log opens with. There are five common lines (program, local time,
 * operating system, Qt, libusb), and the second overload adds one Unit line chosen by the
 * connection state.
 */
#include "session/LogHeader.h"

#include "app/MessageTable.h"

#include <QDateTime>
#include <QSysInfo>
#include <QtGlobal>

namespace tunbox {

QString UnitDescription(const UnitIdentity& unit) {
    QString text = QStringLiteral("firmware ") +
                   QString::fromStdString(FormatDeviceVersion(unit.DeviceVersion));
    // A TypeTextId of 0 adds nothing, leaving only the firmware version.
    if (unit.TypeTextId != 0)
        text += QStringLiteral(", ") + Msg(unit.TypeTextId);
    return text;
}

QStringList LogHeader(const LogOrigin& origin) {
    return {
        QStringLiteral("Program: ") + origin.program,
        QStringLiteral("Date: ") +
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        QStringLiteral("System: %1 (%2 %3, %4)")
            .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
                 QSysInfo::currentCpuArchitecture()),
        QStringLiteral("Qt: ") + QString::fromLatin1(qVersion()),
        QStringLiteral("libusb: ") + origin.libusbVersion,
    };
}

QStringList LogHeader(const LogOrigin& origin, const SessionState& state, const QString& lastUnit) {
    QStringList lines = LogHeader(origin);
    switch (state.connection) {
    // Both Connected and LinkFailed describe state.unit.
    case Connection::Connected:
    case Connection::LinkFailed:
        lines << QStringLiteral("Unit: ") + UnitDescription(state.unit);
        break;
    case Connection::Demo:
        lines << QStringLiteral("Unit: none (demo mode)");
        break;
    case Connection::NotConnected:
        // lastUnit is named only here, and only when it is not empty.
        lines << (lastUnit.isEmpty()
                      ? QStringLiteral("Unit: not connected")
                      : QStringLiteral("Unit: not connected (last connected: %1)").arg(lastUnit));
        break;
    }
    return lines;
}

} // namespace tunbox

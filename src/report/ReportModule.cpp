// The report's renderer as a module a program loads at run time: the command
// line links QtCore alone and loads Qt Gui with this module only when it makes
// a report, so that its other commands start as fast as a QtCore program.
#include "report/ReportDocument.h"
#include "report/ReportModuleApi.h"

#include <QGuiApplication>

extern "C" Q_DECL_EXPORT QCoreApplication* TunboxReportApplication(int* argc, char** argv) {
    // Fonts and a paint device, no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(*argc, argv);
}

extern "C" Q_DECL_EXPORT void TunboxReportPdf(const tunbox::CommissioningReport* report,
                                              QByteArray* pdf) {
    *pdf = tunbox::ReportPdf(*report);
}

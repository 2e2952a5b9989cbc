#pragma once

#include "session/CommissioningReport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>

namespace tunbox::cli {

// The report's PDF comes from the module tunbox-report-pdf beside the
// executable, which brings Qt Gui; it is loaded for the report command only.

// Loads the module once. False, with the reason in error, when it cannot be
// found or is not the module this program was built with.
bool LoadReportRenderer(QString* error);

// The application for a report (a QGuiApplication, offscreen). Needs the
// module loaded; made before any other Qt object.
std::unique_ptr<QCoreApplication> MakeReportApplication(int& argc, char** argv);

// The report as an A4 PDF document. Needs the module loaded.
QByteArray RenderReportPdf(const CommissioningReport& report);

} // namespace tunbox::cli

#pragma once

#include "session/CommissioningReport.h"

#include <QByteArray>
#include <QCoreApplication>

// What the report module (tunbox-report-pdf) offers a program that loads it.
// Both sides are built together, with the same compiler and Qt.

namespace tunbox {

// The module's file name, beside the program that loads it.
inline constexpr char ReportModuleFile[] = "tunbox-report-pdf.so";

// The application a report is rendered in (a QGuiApplication on the offscreen
// platform); made once, before anything else of Qt, and owned by the caller.
using ReportApplicationFunction = QCoreApplication* (*)(int* argc, char** argv);
inline constexpr char ReportApplicationSymbol[] = "TunboxReportApplication";

// The report as an A4 PDF document into pdf.
using ReportPdfFunction = void (*)(const CommissioningReport* report, QByteArray* pdf);
inline constexpr char ReportPdfSymbol[] = "TunboxReportPdf";

} // namespace tunbox

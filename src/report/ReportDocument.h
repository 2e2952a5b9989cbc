#pragma once

#include "files/FileOutcome.h"
#include "files/LineFile.h"
#include "session/CommissioningReport.h"

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;

namespace tunbox {

// The report laid out as a rich-text document (HTML as Qt's text engine
// reads it): title, identity table, each page's outputs with their settings,
// then the lines for the site, the engineer and a signature.
QString ReportHtml(const CommissioningReport& report);

// Paints the report onto device (a PDF writer or a printer), page after page
// with the page numbers at the foot. Needs a QGuiApplication (offscreen will
// do).
void PaintReport(const CommissioningReport& report, QPagedPaintDevice& device);

// The report as an A4 PDF document.
QByteArray ReportPdf(const CommissioningReport& report);

// Writes the report as an A4 PDF file to path, atomically as every save of the
// program (open makes the file; a plain QSaveFile unless given).
FileOutcome WriteReportPdf(const CommissioningReport& report, const QString& path,
                           const SaveFileFactory& open = {});

} // namespace tunbox

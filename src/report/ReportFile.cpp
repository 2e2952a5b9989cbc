#include "report/ReportDocument.h"

namespace tunbox {

FileOutcome WriteReportPdf(const CommissioningReport& report, const QString& path,
                           const SaveFileFactory& open) {
    // The PDF writer does not tell a failed write, so the document is made in
    // memory (a few dozen kilobytes) and saved as every file of the program.
    return WriteBytes(path, ReportPdf(report), open);
}

} // namespace tunbox

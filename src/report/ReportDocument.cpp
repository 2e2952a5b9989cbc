/*
 * Turns a CommissioningReport into HTML and then into paged output. ReportHtml builds one string
 * of headings and two-column tables. PaintReport loads that string into a QTextDocument at the
 * body font size and prints it to any paged device. ReportPdf aims that device at an A4 PDF held
 * in memory. Every text taken from the report is HTML-escaped before it enters the markup.
 */
#include "report/ReportDocument.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <memory>

namespace tunbox {
namespace {

// Points of the body text; headings are sized against it by the style sheet.
constexpr int BodyPoints = 10;
// Room left for a handwritten entry after a signature label.
const QString kFillLine = QString(40, QLatin1Char('_'));

// Labels and values may hold "<" or "&"; escaping makes them print as text instead of opening tags
// or entities.
QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Two columns: what a row names, and its value.
QString FieldTable(const std::vector<std::pair<QString, QString>>& rows, const char* cssClass) {
    // cssClass picks the style-sheet rules: "settings" rows get a bottom rule, "signatures" rows
    // get top padding, and "identity" has no rules of its own.
    QString html =
        QStringLiteral("<table class=\"%1\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">")
            .arg(QLatin1String(cssClass));
    for (const auto& [label, value] : rows)
        html += QStringLiteral("<tr><td class=\"label\" width=\"38%\">%1</td><td>%2</td></tr>")
                    .arg(Escaped(label), Escaped(value));
    return html + QStringLiteral("</table>");
}

// ReportField rows are turned into pairs, so one FieldTable serves the identity and signature rows
// as well as the output settings.
std::vector<std::pair<QString, QString>> Pairs(const std::vector<ReportField>& fields) {
    std::vector<std::pair<QString, QString>> rows;
    for (const ReportField& field : fields)
        rows.emplace_back(field.label, field.value);
    return rows;
}

} // namespace

QString ReportHtml(const CommissioningReport& report) {
    QString html = QStringLiteral("<html><head><style>"
                                  "h1 { font-size: 16pt; margin-bottom: 8px; }"
                                  "h2 { font-size: 13pt; margin-top: 14px; margin-bottom: 4px; }"
                                  "h3 { font-size: 11pt; margin-top: 10px; margin-bottom: 2px; }"
                                  "td.label { color: #333333; padding-right: 12px; }"
                                  "table.settings td { border-bottom: 1px solid #cccccc; }"
                                  "table.signatures td { padding-top: 14px; }"
                                  "</style></head><body>");
    html += QStringLiteral("<h1>%1</h1>").arg(Escaped(report.title));
    html += FieldTable(Pairs(report.identity), "identity");
    for (const ReportSection& section : report.sections) {
        html += QStringLiteral("<h2>%1</h2>").arg(Escaped(section.title));
        for (const ReportOutput& output : section.outputs) {
            html += QStringLiteral("<h3>%1</h3>").arg(Escaped(output.title));
            // Output lines are already label and value pairs, so no conversion is needed here.
            html += FieldTable(output.lines, "settings");
        }
    }
    std::vector<std::pair<QString, QString>> signatures;
    for (const ReportField& field : report.signatures)
        signatures.emplace_back(field.label, field.value.isEmpty() ? kFillLine : field.value);
    html += FieldTable(signatures, "signatures");
    return html + QStringLiteral("</body></html>");
}

void PaintReport(const CommissioningReport& report, QPagedPaintDevice& device) {
    QTextDocument document;
    // Only the point size changes; the family stays the document's default.
    QFont font = document.defaultFont();
    font.setPointSize(BodyPoints);
    document.setDefaultFont(font);
    document.setHtml(ReportHtml(report));
    // Without a page size of its own the document takes the device's pages and
    // numbers them.
    document.print(&device);
}

QByteArray ReportPdf(const CommissioningReport& report) {
    QByteArray pdf;
    // The buffer writes into pdf, so the finished document is returned with no file involved.
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(report.title);
    // The creator is the first identity row's value, which BuildReport fills with the program name
    // and version; an empty identity leaves it blank.
    writer.setCreator(report.identity.empty() ? QString() : report.identity.front().value);
    // The document keeps margins of its own (2 cm) around the text.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    PaintReport(report, writer);
    return pdf;
}

} // namespace tunbox

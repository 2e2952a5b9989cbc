/*
 * Gathers ReportFacts into a CommissioningReport made of message-catalogue texts: identity rows,
 * one section for each settings page with its outputs' description lines, and the signature rows.
 * ReportJson gives the same structure for programs. Facts that are missing show as an em dash
 * instead of an empty cell.
 */
#include "session/CommissioningReport.h"

#include "app/MessageIds.h"
#include "app/MessageTable.h"

#include <QJsonArray>
#include <QLocale>

namespace tunbox {
namespace {

const QString kUnknown = QStringLiteral("\u2014");

QString OrUnknown(const QString& text) {
    return text.isEmpty() ? kUnknown : text;
}

// None, and any value not listed, falls through to the dash.
QString ModeName(OperatingMode mode) {
    switch (mode) {
    case OperatingMode::Rpu:
        return Msg(msg::RpuModeName);
    case OperatingMode::Rtr:
        return Msg(msg::RtrModeName);
    case OperatingMode::Mro:
        return Msg(msg::MroModeName);
    case OperatingMode::None:
        break;
    }
    return kUnknown;
}

// The date in the language's long form and the time to the minute.
QString DateAndTime(const QDateTime& when) {
    // A default QLocale follows the program's default locale. The time is added after a comma, for
    // example ", 14:05".
    const QLocale locale;
    return locale.toString(when.date(), QLocale::LongFormat) + QStringLiteral(", ") +
           when.time().toString(QStringLiteral("HH:mm"));
}

QJsonArray FieldsJson(const std::vector<ReportField>& fields) {
    QJsonArray array;
    for (const ReportField& field : fields)
        array.append(QJsonObject{{QStringLiteral("label"), field.label},
                                 {QStringLiteral("value"), field.value}});
    return array;
}

} // namespace

QString ProgramVersion() {
    // TUNBOX_VERSION is a macro given at build time.
    return QStringLiteral(TUNBOX_VERSION);
}

CommissioningReport BuildReport(const ReportFacts& facts) {
    CommissioningReport report;
    report.title = Msg(msg::ReportTitle);
    // The row order is fixed, and the first row is the program name and version; ReportPdf reads
    // it as the PDF creator.
    report.identity = {
        {Msg(msg::ReportProgram), facts.programName + QLatin1Char(' ') + facts.programVersion},
        {Msg(msg::ReportDate), DateAndTime(facts.when)},
        {Msg(msg::ReportUnitType),
         facts.demo ? Msg(msg::DemoUnit)
                    : OrUnknown(facts.unitTypeTextId ? Msg(facts.unitTypeTextId) : QString())},
        {Msg(msg::ReportVersion), OrUnknown(facts.versionText)},
        {Msg(msg::ReportMode), ModeName(facts.mode)},
        {Msg(msg::ReportConfCode), OrUnknown(facts.confCode)},
    };
    for (const ReportPage& page : facts.pages) {
        ReportSection section;
        // Each page's section is titled by its kind, RPU or relay.
        section.title = Msg(page.rpuPage ? msg::RpuSubject : msg::ReleSubject);
        for (const OutputDescription& output : page.description.outputs)
            section.outputs.push_back({output.title, DescriptionLines(output, &Msg)});
        report.sections.push_back(std::move(section));
    }
    report.signatures = {
        {Msg(msg::ReportSite), facts.site},
        {Msg(msg::ReportEngineer), facts.engineer},
        {Msg(msg::ReportSignature), QString()},
    };
    return report;
}

QJsonObject ReportJson(const CommissioningReport& report) {
    QJsonArray sections;
    for (const ReportSection& section : report.sections) {
        QJsonArray outputs;
        for (const ReportOutput& output : section.outputs) {
            QJsonArray lines;
            // Each description line becomes a "setting" and "value" object, in the same order as
            // the report.
            for (const DescriptionLine& line : output.lines)
                lines.append(QJsonObject{{QStringLiteral("setting"), line.first},
                                         {QStringLiteral("value"), line.second}});
            outputs.append(QJsonObject{{QStringLiteral("output"), output.title},
                                       {QStringLiteral("settings"), lines}});
        }
        sections.append(QJsonObject{{QStringLiteral("page"), section.title},
                                    {QStringLiteral("outputs"), outputs}});
    }
    // The top-level keys match the report's parts, with the sections under "pages".
    return QJsonObject{{QStringLiteral("title"), report.title},
                       {QStringLiteral("identity"), FieldsJson(report.identity)},
                       {QStringLiteral("pages"), sections},
                       {QStringLiteral("signatures"), FieldsJson(report.signatures)}};
}

} // namespace tunbox

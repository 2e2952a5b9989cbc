#pragma once

#include "model/OperatingMode.h"
#include "model/SettingsDescription.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <vector>

namespace tunbox {

// A label and its value: "Версия ПО:", "10_4".
struct ReportField {
    QString label;
    QString value;

    bool operator==(const ReportField&) const = default;
};

// One output of a settings page in the report: its title and its settings in
// words (DescriptionLines).
struct ReportOutput {
    QString title;
    std::vector<DescriptionLine> lines;

    bool operator==(const ReportOutput&) const = default;
};

// A settings page in the report.
struct ReportSection {
    QString title; // the page's name
    std::vector<ReportOutput> outputs;

    bool operator==(const ReportSection&) const = default;
};

// The commissioning report as it is laid out, every text in the language of
// the interface: the title, what identifies the program, the time and the
// unit, the settings of each output of each page the unit's mode offers, and
// lines for the site, the engineer and a signature (an empty value is a line
// to fill in by hand).
struct CommissioningReport {
    QString title;
    std::vector<ReportField> identity;
    std::vector<ReportSection> sections;
    std::vector<ReportField> signatures;

    bool operator==(const CommissioningReport&) const = default;
};

// A settings page of the unit and its settings.
struct ReportPage {
    bool rpuPage = false; // the receiver's page in autonomous work, else the relay page
    SettingsDescription description;
};

// What a report is made of.
struct ReportFacts {
    QString programName;
    QString programVersion;
    QDateTime when;
    // Demo work: no unit, the pages as they show.
    bool demo = false;
    int unitTypeTextId = 0; // 10005, 10006; 0 for none
    QString versionText;    // "10_4"
    OperatingMode mode = OperatingMode::None;
    QString confCode; // empty when unknown
    std::vector<ReportPage> pages;
    QString site;
    QString engineer;
};

// The program's version as the build gives it ("0.1").
QString ProgramVersion();

// The report of facts, every text from the catalogue in the current language;
// "—" for what is not known.
CommissioningReport BuildReport(const ReportFacts& facts);

// The report's content for programs: identity, sections with their outputs
// and lines, signatures.
QJsonObject ReportJson(const CommissioningReport& report);

} // namespace tunbox

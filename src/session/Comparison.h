#pragma once

#include "model/SettingsDescription.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <span>
#include <vector>

namespace tunbox {

// What two sources held: the settings of a settings page, or the unit's
// registration memory (opaque bytes).
enum class ComparisonKind { Settings, Registration };

// One difference. Settings: the output and the setting as the page names them;
// registration: the byte's position (output empty). first and second are the
// values in words, "—" where a source has none.
struct ComparisonRow {
    QString output;
    QString setting;
    QString first;
    QString second;

    bool operator==(const ComparisonRow&) const = default;
};

// The differences between two sources, and nothing else: equal sources give no
// rows.
struct Comparison {
    ComparisonKind kind = ComparisonKind::Settings;
    QString subject;   // the page compared, or "Память регистрации"
    QString firstName; // "Страница", "Прибор" or a file's name
    QString secondName;
    std::vector<ComparisonRow> rows;
    // Registration: every differing byte counts (rows holds the first ones),
    // and each source's configuration code (its last byte), "—" for none.
    int differingBytes = 0;
    QString firstCode;
    QString secondCode;

    bool Equal() const { return rows.empty() && differingBytes == 0; }
};

// Rows a registration comparison lists at most.
inline constexpr int ShownByteDifferences = 20;

// The differences of two descriptions of the same page, output by output: the
// working mode, then every option, the bindings and every event box that the
// modes of both leave meaningful (a setting one mode disables is no
// difference: the mode's own row says the output works otherwise). Events
// compare as "да" / "нет" per box.
Comparison CompareSettings(const SettingsDescription& first, const SettingsDescription& second,
                           const QString& subject, const QString& firstName,
                           const QString& secondName);

// The differences of two registration images, byte by byte over the longer
// one (a byte one image lacks differs, shown as "—"); the first
// ShownByteDifferences become rows.
Comparison CompareRegistration(std::span<const quint32> first, std::span<const quint32> second,
                               const QString& firstName, const QString& secondName);

// The lines above the table: what was compared, the summary ("Различий нет",
// "Различий: 2", or the differing bytes and configuration codes), and for the
// registration memory that the program does not interpret it.
QStringList ComparisonSummary(const Comparison& comparison);

// The table's column titles: "Выход", "Настройка" (settings) or "Байт", then
// the two sources' names.
QStringList ComparisonColumns(const Comparison& comparison);

// The cells of a row under ComparisonColumns.
QStringList ComparisonCells(const Comparison& comparison, const ComparisonRow& row);

// The comparison as a text file: the summary, a blank line and the table in
// aligned columns (nothing after the summary when the sources are equal).
QStringList ComparisonText(const Comparison& comparison);

// The comparison for programs: kind, subject, the sources' names, equal,
// the rows and, for the registration memory, the count and the codes.
QJsonObject ComparisonJson(const Comparison& comparison);

} // namespace tunbox

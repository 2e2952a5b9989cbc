/*
 * Builds comparisons of two sources and renders them as summary lines, an aligned text table and
 * JSON. CompareSettings pairs the outputs of two settings descriptions by position, and
 * CompareOutput adds one row for each setting whose text differs. CompareRegistration walks two
 * byte images to the end of the longer one, counting every differing byte but keeping only the
 * first ShownByteDifferences as rows. ComparisonSummary, ComparisonColumns and ComparisonCells
 * each branch on the kind, and ComparisonText stacks the summary over a table built from the other
 * two. Values are compared as displayed text, so two values that read the same never differ.
 */
#include "session/Comparison.h"

#include "app/MessageIds.h"
#include "app/MessageTable.h"
#include "model/MessageText.h"

#include <QJsonArray>

#include <algorithm>

namespace tunbox {

// The model names the words of a description by the same ids.
static_assert(msg::NotChosenText == NotChosenTextId && msg::YesText == YesTextId &&
              msg::NoText == NoTextId);

namespace {

// Shown for any value a source lacks: a byte past the end of an image, or the configuration code
// of an empty image.
const QString kNone = QStringLiteral("\u2014");

QString YesNo(bool yes) {
    return Msg(yes ? msg::YesText : msg::NoText);
}

// An empty binding list reads as the catalogue's "no" word; any other list is formatted by
// NumberRanges.
QString Bindings(const std::vector<int>& numbers) {
    return numbers.empty() ? Msg(msg::NoText) : NumberRanges(numbers);
}

// Returns the first option of output drawn from list, or null when output has none, so an option
// present in only one description yields no row.
const DescribedOption* FindOption(const OutputDescription& output, OptionList list) {
    for (const DescribedOption& option : output.options)
        if (option.list == list)
            return &option;
    return nullptr;
}

// Returns the first event box of output with this event number, or null when output lacks it.
const DescribedEvent* FindEvent(const OutputDescription& output, int event) {
    for (const DescribedEvent& described : output.events)
        if (described.event == event)
            return &described;
    return nullptr;
}

// Rows are named by a's output title and a's captions. They are added in a fixed order: mode,
// options, bindings, then events.
void CompareOutput(const OutputDescription& a, const OutputDescription& b,
                   std::vector<ComparisonRow>& rows) {
    const auto differ = [&](const QString& setting, const QString& first, const QString& second) {
        if (first != second)
            rows.push_back({a.title, setting, first, second});
    };
    // The working mode is compared unconditionally; each later setting is compared only when both
    // sides carry it.
    differ(a.modeCaption, a.modeText, b.modeText);
    // Only a's options are walked, so an option that exists only in b is never visited.
    for (const DescribedOption& option : a.options)
        if (const DescribedOption* other = FindOption(b, option.list))
            differ(option.caption, option.value, other->value);
    // Bindings count only when both modes make them meaningful.
    if (a.bindingsMeaningful && b.bindingsMeaningful)
        differ(a.bindingCaption, Bindings(a.bindings), Bindings(b.bindings));
    for (const DescribedEvent& event : a.events) {
        const DescribedEvent* other = FindEvent(b, event.event);
        // A box counts only when it is editable on both sides. Its tick is compared through the
        // yes/no words.
        if (event.editable && other && other->editable)
            differ(event.caption, YesNo(event.followed), YesNo(other->followed));
    }
}

// Example: images of 3 and 5 bytes give the dash against a number for bytes 3 and 4, so both
// differ.
QString ByteText(std::span<const quint32> image, size_t byte) {
    return byte < image.size() ? QString::number(image[byte]) : kNone;
}

} // namespace

Comparison CompareSettings(const SettingsDescription& first, const SettingsDescription& second,
                           const QString& subject, const QString& firstName,
                           const QString& secondName) {
    Comparison comparison;
    comparison.kind = ComparisonKind::Settings;
    comparison.subject = subject;
    comparison.firstName = firstName;
    comparison.secondName = secondName;
    // Outputs are matched by index, and the extra outputs of the longer description are ignored.
    const size_t outputs = std::min(first.outputs.size(), second.outputs.size());
    for (size_t o = 0; o < outputs; ++o)
        CompareOutput(first.outputs[o], second.outputs[o], comparison.rows);
    return comparison;
}

Comparison CompareRegistration(std::span<const quint32> first, std::span<const quint32> second,
                               const QString& firstName, const QString& secondName) {
    Comparison comparison;
    comparison.kind = ComparisonKind::Registration;
    comparison.subject = Msg(msg::RegistrationSubject);
    comparison.firstName = firstName;
    comparison.secondName = secondName;
    // The configuration code is the last byte of each image.
    comparison.firstCode = first.empty() ? kNone : QString::number(first.back());
    comparison.secondCode = second.empty() ? kNone : QString::number(second.back());
    // The walk covers the longer image so that bytes only one image holds are counted too.
    const size_t length = std::max(first.size(), second.size());
    for (size_t byte = 0; byte < length; ++byte) {
        const QString a = ByteText(first, byte);
        const QString b = ByteText(second, byte);
        if (a == b)
            continue;
        // Example: 25 differing bytes give differingBytes 25 but only 20 rows, which is why Equal
        // checks both fields.
        ++comparison.differingBytes;
        if (comparison.rows.size() < static_cast<size_t>(ShownByteDifferences))
            comparison.rows.push_back({QString(), QString::number(byte), a, b});
    }
    return comparison;
}

// The first line is always the heading. The settings kind adds only a row count, while the
// registration kind adds the byte count, both configuration codes and the note with the row limit.
QStringList ComparisonSummary(const Comparison& comparison) {
    QStringList lines;
    lines.append(FormatMessage(Msg(msg::ComparisonHeading),
                               {comparison.subject, comparison.firstName, comparison.secondName}));
    if (comparison.kind == ComparisonKind::Settings) {
        lines.append(comparison.Equal()
                         ? Msg(msg::NoDifferences)
                         : FormatMessage(Msg(msg::DifferenceCount),
                                         {static_cast<int>(comparison.rows.size())}));
        return lines;
    }
    lines.append(comparison.Equal()
                     ? Msg(msg::NoDifferences)
                     : FormatMessage(Msg(msg::DifferingBytes), {comparison.differingBytes}));
    lines.append(FormatMessage(Msg(msg::ConfCodes), {comparison.firstCode, comparison.secondCode}));
    lines.append(FormatMessage(Msg(msg::RegistrationNotInterpreted), {ShownByteDifferences}));
    return lines;
}

QStringList ComparisonColumns(const Comparison& comparison) {
    if (comparison.kind == ComparisonKind::Registration)
        return {Msg(msg::ByteColumn), comparison.firstName, comparison.secondName};
    return {Msg(msg::OutputColumn), Msg(msg::SettingColumn), comparison.firstName,
            comparison.secondName};
}

QStringList ComparisonCells(const Comparison& comparison, const ComparisonRow& row) {
    if (comparison.kind == ComparisonKind::Registration)
        return {row.setting, row.first, row.second};
    return {row.output, row.setting, row.first, row.second};
}

// Equal sources yield no rows, so the text stops after the summary.
QStringList ComparisonText(const Comparison& comparison) {
    QStringList lines = ComparisonSummary(comparison);
    if (comparison.rows.empty())
        return lines;
    std::vector<QStringList> table{ComparisonColumns(comparison)};
    for (const ComparisonRow& row : comparison.rows)
        table.push_back(ComparisonCells(comparison, row));
    // Every row has as many cells as the header because Columns and Cells branch on the same kind.
    // Each width is the longest cell of its column, in QChar units.
    std::vector<qsizetype> widths(table.front().size(), 0);
    for (const QStringList& cells : table)
        for (qsizetype c = 0; c < cells.size(); ++c)
            widths[static_cast<size_t>(c)] =
                std::max(widths[static_cast<size_t>(c)], cells[c].size());
    // A blank line separates the summary from the table.
    lines.append(QString());
    for (const QStringList& cells : table) {
        QStringList padded;
        // Every cell except the last is padded to its column width, so lines carry no trailing
        // spaces. Example: a "Байт" header (4) above a "12" cell pads that cell to "12  ".
        for (qsizetype c = 0; c < cells.size(); ++c)
            padded.append(c + 1 < cells.size()
                              ? cells[c].leftJustified(widths[static_cast<size_t>(c)])
                              : cells[c]);
        lines.append(padded.join(QStringLiteral(" | ")));
    }
    return lines;
}

QJsonObject ComparisonJson(const Comparison& comparison) {
    const bool registration = comparison.kind == ComparisonKind::Registration;
    QJsonArray rows;
    for (const ComparisonRow& row : comparison.rows) {
        QJsonObject entry;
        if (registration) {
            // The byte position goes back to an integer from the text CompareRegistration stored
            // with QString::number.
            entry[QStringLiteral("byte")] = row.setting.toInt();
        } else {
            entry[QStringLiteral("output")] = row.output;
            entry[QStringLiteral("setting")] = row.setting;
        }
        entry[QStringLiteral("first")] = row.first;
        entry[QStringLiteral("second")] = row.second;
        rows.append(entry);
    }
    QJsonObject json;
    json[QStringLiteral("kind")] =
        registration ? QStringLiteral("registration") : QStringLiteral("settings");
    json[QStringLiteral("subject")] = comparison.subject;
    json[QStringLiteral("first")] = comparison.firstName;
    json[QStringLiteral("second")] = comparison.secondName;
    json[QStringLiteral("equal")] = comparison.Equal();
    json[QStringLiteral("differences")] = rows;
    // The byte count and the codes are written only for registration; settings JSON lacks these
    // keys.
    if (registration) {
        json[QStringLiteral("differingBytes")] = comparison.differingBytes;
        json[QStringLiteral("firstConfigurationCode")] = comparison.firstCode;
        json[QStringLiteral("secondConfigurationCode")] = comparison.secondCode;
    }
    return json;
}

} // namespace tunbox

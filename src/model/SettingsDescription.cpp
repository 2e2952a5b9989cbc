/*
 * Turns a settings page's state, or a raw settings block, into a description of each output in
 * words, then renders that description as text lines or as JSON. DescribeImage unpacks a block
 * into a fresh initial page through a ProcessEnd that records the refused cell instead of ending
 * the program. It then hands the page to DescribePage, which describes outputs 1..OutputCount in
 * turn. For an event box the user cannot click, the followed value comes from the mode rule
 * replayed on a fresh page. The text and JSON renderings both read only the OutputDescription.
 */
#include "model/SettingsDescription.h"

#include "model/PageCaptions.h"
#include "model/TimeLists.h"

#include <QJsonArray>

namespace tunbox {
namespace {

// Notes the first refused cell instead of ending the program.
class Refusal final : public ProcessEnd {
  public:
    void AbortOnBadData(int byteNumber, quint32 value) override { cell = {byteNumber, value}; }
    // Keeps its default value when unpacking refuses nothing.
    RejectedCell cell;
};

// The event boxes the output's mode checks by itself: its rule run on a page
// as the window first shows it.
std::vector<bool> PresetEvents(const PageRules& rules, int output, int mode,
                               const UnitContext& context) {
    // Replays the rule on a fresh page, so stored bits of this output cannot change the result;
    // only the mode and the context matter.
    PageState fresh = InitialState(rules);
    fresh.Output(output).mode = mode;
    rules.applyMode(fresh, output, context);
    std::vector<bool> preset;
    // One entry per event box in page order, so DescribeOutput can index it by event number.
    for (const CheckState& event : fresh.Output(output).events)
        preset.push_back(event.checked);
    return preset;
}

QString OptionValue(const ListState& list, int output, const MessageLookup& lookup) {
    // No selection (-1) reads as the not-chosen text, and so does an index past the list's items.
    if (list.index < 0)
        return lookup(NotChosenTextId);
    if (list.kind == ListKind::Inversion)
        return SettingsText(InversionCaptions[static_cast<size_t>(list.index)]).trimmed();
    const QStringList items = ListTexts(list.kind, output, lookup);
    return list.index < items.size() ? items[list.index].trimmed() : lookup(NotChosenTextId);
}

OutputDescription DescribeOutput(const PageRules& rules, const OutputState& out, int output,
                                 const UnitContext& context, const MessageLookup& lookup) {
    const PageCaptions& captions = *rules.captions;
    OutputDescription d;
    d.output = output;
    d.title = OutputTitle(output);
    // Output OutputCount, the last one, gets the ОК output's mode caption; the others get the
    // relay caption. CaptionName strips the trailing colon.
    d.modeCaption = CaptionName(
        SettingsText(output == OutputCount ? captions.okModeTitle : captions.relayModeTitle));
    d.mode = out.mode;
    // A mode outside 0..6, such as -1 on a fresh RPU page, reads as not chosen.
    d.modeText = out.mode >= 0 && out.mode < ModeCount
                     ? SettingsText(ModeCaptions[static_cast<size_t>(out.mode)])
                     : lookup(NotChosenTextId);

    for (int l = 0; l < OptionListCount; ++l) {
        const ListState& list = out.lists[static_cast<size_t>(l)];
        // Only lists that are usable and hold items are described. In any mode but 6 all lists are
        // disabled, so the options stay empty, except for a selectable minute list in mode 3.
        if (list.enabled && list.kind != ListKind::Empty)
            d.options.push_back({static_cast<OptionList>(l),
                                 CaptionName(SettingsText(ListCaptions[static_cast<size_t>(l)])),
                                 OptionValue(list, output, lookup)});
    }

    d.bindingCaption = CaptionName(SettingsText(captions.bindingTitle));
    for (size_t n = 0; n < out.bindings.size(); ++n) {
        // Bindings count as meaningful when at least one box is enabled. Numbers are 1-based, so a
        // checked box 0 gives binding 1.
        d.bindingsMeaningful = d.bindingsMeaningful || out.bindings[n].enabled;
        if (out.bindings[n].enabled && out.bindings[n].checked)
            d.bindings.push_back(static_cast<int>(n) + 1);
    }

    d.eventCaption = CaptionName(SettingsText(EventGroupCaption));
    // Computed once per output and read for every box below.
    const std::vector<bool> preset = PresetEvents(rules, output, out.mode, context);
    for (int e = 0; e < EventCount; ++e) {
        const CheckState& box = out.events[static_cast<size_t>(e)];
        // Hidden boxes are left out altogether.
        if (!box.visible)
            continue;
        // A box the user may click says what it shows; one the mode disables
        // means what the mode makes it, whatever a stored bit says.
        const bool followed = box.enabled ? box.checked : preset[static_cast<size_t>(e)];
        // A disabled box that the mode leaves unchecked is omitted. An enabled box is listed
        // whether checked or not, so the JSON can show editable boxes that are off.
        if (box.enabled || followed)
            d.events.push_back({e, SettingsText(captions.events[static_cast<size_t>(e)]).trimmed(),
                                followed, box.enabled});
    }
    return d;
}

} // namespace

SettingsDescription DescribePage(const PageRules& rules, const PageState& state,
                                 const UnitContext& context, const MessageLookup& lookup) {
    SettingsDescription description;
    for (int o = 1; o <= OutputCount; ++o)
        description.outputs.push_back(DescribeOutput(rules, state.Output(o), o, context, lookup));
    return description;
}

std::optional<SettingsDescription>
DescribeImage(const PageRules& rules, std::span<const quint32> image, const UnitContext& context,
              const MessageLookup& lookup, RejectedCell* refused) {
    // Unpacks into the page as the window first shows it, so anything the block leaves alone keeps
    // its initial value.
    PageState state = InitialState(rules);
    Refusal refusal;
    // Any result other than Ok gives no description. refused may be null when the caller does not
    // want the refused cell.
    if (rules.unpack(state, image, context, refusal) != UnpackResult::Ok) {
        if (refused)
            *refused = refusal.cell;
        return std::nullopt;
    }
    return DescribePage(rules, state, context, lookup);
}

std::vector<DescriptionLine> DescriptionLines(const OutputDescription& output,
                                              const MessageLookup& lookup) {
    std::vector<DescriptionLine> lines;
    // The mode line always comes first, followed by one line per described option.
    lines.emplace_back(output.modeCaption, output.modeText);
    for (const DescribedOption& option : output.options)
        lines.emplace_back(option.caption, option.value);
    // The bindings line appears only when the bindings are meaningful. When no binding is checked,
    // it reads as the NoTextId message rather than an empty value.
    if (output.bindingsMeaningful)
        lines.emplace_back(output.bindingCaption, output.bindings.empty()
                                                      ? lookup(NoTextId)
                                                      : NumberRanges(output.bindings));
    // The events line lists only followed boxes, joined by "; ". When boxes are shown but none is
    // followed, it reads as the NoTextId message.
    if (!output.events.empty()) {
        QStringList followed;
        for (const DescribedEvent& event : output.events)
            if (event.followed)
                followed.append(event.caption);
        lines.emplace_back(output.eventCaption, followed.isEmpty()
                                                    ? lookup(NoTextId)
                                                    : followed.join(QStringLiteral("; ")));
    }
    return lines;
}

QStringList DescriptionText(const SettingsDescription& description, const MessageLookup& lookup) {
    QStringList text;
    for (const OutputDescription& output : description.outputs) {
        // Each output gives its title, then its lines, each indented by two spaces as "caption:
        // value".
        text.append(output.title);
        for (const auto& [setting, value] : DescriptionLines(output, lookup))
            text.append(QStringLiteral("  %1: %2").arg(setting, value));
    }
    return text;
}

QJsonObject DescriptionJson(const SettingsDescription& description) {
    QJsonArray outputs;
    for (const OutputDescription& output : description.outputs) {
        QJsonArray options;
        for (const DescribedOption& option : output.options)
            options.append(QJsonObject{{QStringLiteral("setting"), option.caption},
                                       {QStringLiteral("value"), option.value}});
        QJsonArray events;
        for (const DescribedEvent& event : output.events)
            events.append(QJsonObject{{QStringLiteral("event"), event.caption},
                                      {QStringLiteral("followed"), event.followed},
                                      {QStringLiteral("editable"), event.editable}});
        QJsonObject entry{{QStringLiteral("output"), output.output},
                          {QStringLiteral("title"), output.title},
                          {QStringLiteral("mode"), output.mode},
                          {QStringLiteral("modeText"), output.modeText},
                          {QStringLiteral("options"), options},
                          {QStringLiteral("events"), events}};
        // The bindings key is added only when bindings are meaningful, so a missing key means
        // something different from an empty array.
        if (output.bindingsMeaningful) {
            QJsonArray bindings;
            for (int n : output.bindings)
                bindings.append(n);
            entry[QStringLiteral("bindings")] = bindings;
        }
        outputs.append(entry);
    }
    return QJsonObject{{QStringLiteral("outputs"), outputs}};
}

// Expects ascending numbers, which is how DescribeOutput builds them. For example, 1,2,3,5,7,8
// gives "1–3, 5, 7, 8": the run 1..3 has three numbers, while 7,8 has only two. An empty list
// gives an empty string.
QString NumberRanges(const std::vector<int>& numbers) {
    QStringList parts;
    for (size_t i = 0; i < numbers.size();) {
        size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        // A run of three or more is a range; a shorter one stays as its numbers.
        if (j - i >= 2) {
            parts.append(QStringLiteral("%1\u2013%2").arg(numbers[i]).arg(numbers[j]));
        } else {
            for (size_t k = i; k <= j; ++k)
                parts.append(QString::number(numbers[k]));
        }
        // Continues after the run, so each number is visited once.
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

QString CaptionName(const QString& caption) {
    // Trims the caption, then removes any number of trailing colons together with the spaces
    // before them; "Привязки к разделам:" gives "Привязки к разделам".
    QString name = caption.trimmed();
    while (name.endsWith(u':'))
        name = name.chopped(1).trimmed();
    return name;
}

} // namespace tunbox

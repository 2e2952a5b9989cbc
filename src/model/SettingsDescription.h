#pragma once

#include "model/MessageText.h"
#include "model/PageRules.h"
#include "model/RejectedCell.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace tunbox {

// One of the four lists of an output as the page shows it.
struct DescribedOption {
    OptionList list = OptionList::TimeRzmk;
    QString caption; // the list's label: "Размыкание на время"
    QString value;   // the selected item: "8,5 с.", "пост.", "Да"

    bool operator==(const DescribedOption&) const = default;
};

// An event box that means something in the output's mode: one the user may
// click, or one the mode itself checks.
struct DescribedEvent {
    int event = 0;   // position on the page (ReleEvent, RpuEvent)
    QString caption; // "Тревога/пожар (разделы)"
    bool followed = false;
    bool editable = false; // the mode leaves it to the user

    bool operator==(const DescribedEvent&) const = default;
};

// The settings of one output in words, as far as its working mode leaves them
// meaningful: an option, binding or event box that the mode disables is left
// out (an event box the mode checks itself excepted: the output follows it).
struct OutputDescription {
    int output = 0;
    QString title;       // "Реле №1", "Реле №2", "Выход ОК №1"
    QString modeCaption; // "Режим работы реле"
    int mode = -1;       // 0..6, -1 for none
    QString modeText;    // "Специальный", or "не выбран"
    std::vector<DescribedOption> options;
    QString bindingCaption; // "Привязки к разделам"
    bool bindingsMeaningful = false;
    std::vector<int> bindings;          // partitions or sources followed, ascending
    QString eventCaption;               // "Обрабатываемые извещения"
    std::vector<DescribedEvent> events; // in page order

    bool operator==(const OutputDescription&) const = default;
};

// The three outputs of a settings page in words.
struct SettingsDescription {
    std::vector<OutputDescription> outputs;

    bool operator==(const SettingsDescription&) const = default;
};

// Catalogue ids of the words a description uses besides the page's captions and
// the time lists' texts.
inline constexpr int NotChosenTextId = 10119; // "не выбран"
inline constexpr int YesTextId = 10120;       // "да"
inline constexpr int NoTextId = 10121;        // "нет"

// What the page of rules shows of state, in words, in the current language:
// captions from the page's translations, item texts from lookup (the catalogue)
// and the current locale. context is what the mode rules read of the window; it
// decides which event boxes a mode checks itself.
SettingsDescription DescribePage(const PageRules& rules, const PageState& state,
                                 const UnitContext& context, const MessageLookup& lookup);

// The same for the page's bytes of image (a settings block or a settings file's
// 96 values), unpacked into a page as the window first shows it. Nothing when
// image is shorter than the layout or a cell fails its range test; refused (when
// given) then gets that cell (byte 0, value 0 for a short image).
std::optional<SettingsDescription>
DescribeImage(const PageRules& rules, std::span<const quint32> image, const UnitContext& context,
              const MessageLookup& lookup, RejectedCell* refused = nullptr);

// One line of a described output: what it names and its value in words.
using DescriptionLine = std::pair<QString, QString>;

// The lines of an output: its mode, each option, the partitions or sources
// (as ranges, "1–8, 11") and the events it follows; "нет" for none of them.
std::vector<DescriptionLine> DescriptionLines(const OutputDescription& output,
                                              const MessageLookup& lookup);

// The description as text: each output's title, then its lines indented as
// "setting: value".
QStringList DescriptionText(const SettingsDescription& description, const MessageLookup& lookup);

// The description for programs: per output its number, title, mode (index and
// text), options, bindings (when meaningful) and meaningful events.
QJsonObject DescriptionJson(const SettingsDescription& description);

// Ascending numbers with each run of three or more as a range: {1, 2, 3, 5, 6}
// gives "1–3, 5, 6".
QString NumberRanges(const std::vector<int>& numbers);

// A caption without the colon and blanks it ends with, as a name in running
// text: "Привязки к разделам:" gives "Привязки к разделам".
QString CaptionName(const QString& caption);

} // namespace tunbox

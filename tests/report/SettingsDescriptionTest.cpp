// Settings in words: the factory settings of both pages and one hand-chosen
// image per working mode and page, described in Russian and in English and
// checked against the texts a user reads on the pages.
#include "ReportTestSupport.h"

#include "app/MessageTable.h"
#include "model/FactoryDefaults.h"
#include "model/SettingsDescription.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <initializer_list>

namespace tunbox {
namespace {

// A repeater unit with "РТР" chosen for the relay page (its sounder may choose
// the minute duration), a receiver with "РПУ" chosen for the other page.
const UnitContext kRepeater{false, 0, OperatingMode::Rtr};
const UnitContext kReceiver{false, 0, OperatingMode::Rpu};

// Chooses the rule set by page (RpuRules for the receiver page, ReleRules otherwise), describes
// the image and joins the description's lines with '\n' and no trailing newline, the form the case
// texts use. When DescribeImage refuses the image, the missing value is recorded as a failure and
// an empty string is returned, so the caller's comparison fails too instead of dereferencing an
// empty optional.
QString Described(bool rpuPage, std::span<const quint32> image, const UnitContext& context) {
    const std::optional<SettingsDescription> description =
        DescribeImage(rpuPage ? RpuRules() : ReleRules(), image, context, &Msg);
    EXPECT_TRUE(description.has_value());
    return description ? DescriptionText(*description, &Msg).join(u'\n') : QString();
}

// One image checked on one page in both languages; its name also becomes the suffix of the test
// names.
struct DescriptionCase {
    const char* name;
    // Selects both the rule set and the unit context: kReceiver for the receiver page, kRepeater
    // for the relay page.
    bool rpuPage;
    std::vector<quint32> image;
    // Full expected texts as UTF-16 literals, so the Cyrillic letters and the en dash in ranges
    // compare exactly after QString::fromUtf16.
    const char16_t* russian;
    const char16_t* english;
};

// The outputs an image leaves without a mode.
#define RELE_REST_RU                                                                                                          \
    u"Реле №2\n  Режим работы реле: не выбран\n  Привязки к разделам: нет\n" \
    u"Выход ОК №1\n  Режим работы выхода ОК: не выбран\n  Привязки к разделам: нет"
// English twin of RELE_REST_RU. On the relay page an output without a mode still has its bindings
// line, whereas the receiver page's unchosen outputs show only the mode line, as rpu_factory
// shows.
#define RELE_REST_EN                                                                               \
    u"Relay No. 2\n  Relay working mode: not chosen\n  Bound to partitions: no\n"                  \
    u"OC output No. 1\n  OC output working mode: not chosen\n  Bound to partitions: no"

// Copies the factory defaults into an owned vector so they can serve as a case's image like those
// built with Image.
std::vector<quint32> Factory() {
    return {FactoryDefaults().begin(), FactoryDefaults().end()};
}

// Each image is described once per language with the same page and context. The factory image
// gives three configured outputs on the relay page but none on the receiver page. The hand-built
// images set one output's mode and leave the rest zero, which is why most relay-page texts end
// with the unchosen remainder from the macros. Options and events that a mode does not use are
// left out of the text even when their cells are set, as the notes on rele_cms_alarm and rpu_alarm
// say.
const DescriptionCase kCases[] = {
    {"rele_factory", false, Factory(),
     u"Реле №1\n"
     u"  Режим работы реле: Специальный\n"
     u"  Размыкание на время: пост.\n"
     u"  Замыкание на время: ---\n"
     u"  Длительность извещения: ---\n"
     u"  Инверсный режим: Нет\n"
     u"  Привязки к разделам: 1–8\n"
     u"  Обрабатываемые извещения: Тревога/пожар (разделы); Взятие по всем/Снятие по одному; "
     u"Неисправность (разделы); Неисп. линии связи (оборуд-е)\n"
     u"Реле №2\n"
     u"  Режим работы реле: Специальный\n"
     u"  Размыкание на время: пост.\n"
     u"  Замыкание на время: ---\n"
     u"  Длительность извещения: ---\n"
     u"  Инверсный режим: Нет\n"
     u"  Привязки к разделам: 9–16\n"
     u"  Обрабатываемые извещения: Тревога/пожар (разделы); Взятие по всем/Снятие по одному; "
     u"Неисправность (разделы); Неисп. линии связи (оборуд-е)\n"
     u"Выход ОК №1\n"
     u"  Режим работы выхода ОК: Звуковой\n"
     u"  Длительность извещения: 10 мин.\n"
     u"  Привязки к разделам: 1–16\n"
     u"  Обрабатываемые извещения: Тревога/пожар (разделы)",
     u"Relay No. 1\n"
     u"  Relay working mode: Special\n"
     u"  Open for: const.\n"
     u"  Close for: ---\n"
     u"  Notification length: ---\n"
     u"  Inverted mode: No\n"
     u"  Bound to partitions: 1–8\n"
     u"  Notifications handled: Alarm/fire (partitions); Arm by all/Disarm by one; "
     u"Fault (partitions); Link line fault (equipment)\n"
     u"Relay No. 2\n"
     u"  Relay working mode: Special\n"
     u"  Open for: const.\n"
     u"  Close for: ---\n"
     u"  Notification length: ---\n"
     u"  Inverted mode: No\n"
     u"  Bound to partitions: 9–16\n"
     u"  Notifications handled: Alarm/fire (partitions); Arm by all/Disarm by one; "
     u"Fault (partitions); Link line fault (equipment)\n"
     u"OC output No. 1\n"
     u"  OC output working mode: Sounder\n"
     u"  Notification length: 10 min\n"
     u"  Bound to partitions: 1–16\n"
     u"  Notifications handled: Alarm/fire (partitions)"},
    {"rpu_factory", true, Factory(),
     u"Реле №1\n  Режим работы реле: не выбран\n"
     u"Реле №2\n  Режим работы реле: не выбран\n"
     u"Выход ОК №1\n  Режим работы выхода ОК: не выбран",
     u"Relay No. 1\n  Relay working mode: not chosen\n"
     u"Relay No. 2\n  Relay working mode: not chosen\n"
     u"OC output No. 1\n  OC output working mode: not chosen"},
    // A close time and a tamper bit that the mode leaves to nobody are not told.
    {"rele_cms_alarm", false, Image({{42, 1}, {0, 1}, {1, 1}, {2, 1}, {33, 40}, {16, 1}}),
     u"Реле №1\n"
     u"  Режим работы реле: ПЦН тревога\n"
     u"  Привязки к разделам: 1–3\n"
     u"  Обрабатываемые извещения: Тревога/пожар (разделы); Взятие по всем/Снятие по "
     u"одному\n" RELE_REST_RU,
     u"Relay No. 1\n"
     u"  Relay working mode: CMS alarm\n"
     u"  Bound to partitions: 1–3\n"
     u"  Notifications handled: Alarm/fire (partitions); Arm by all/Disarm by one\n" RELE_REST_EN},
    {"rele_indicator_lamp", false, Image({{42, 2}, {4, 1}, {6, 1}}),
     u"Реле №1\n"
     u"  Режим работы реле: Контрольная лампа\n"
     u"  Привязки к разделам: 5, 7\n"
     u"  Обрабатываемые извещения: Тревога/пожар (разделы); Взятие по всем/Снятие по "
     u"одному\n" RELE_REST_RU,
     u"Relay No. 1\n"
     u"  Relay working mode: Indicator lamp\n"
     u"  Bound to partitions: 5, 7\n"
     u"  Notifications handled: Alarm/fire (partitions); Arm by all/Disarm by one\n" RELE_REST_EN},
    {"rele_armed_disarmed", false, Image({{42, 3}, {0, 1}, {1, 1}, {34, 9}}),
     u"Реле №1\n"
     u"  Режим работы реле: Взят/снят\n"
     u"  Привязки к разделам: 1, 2\n"
     u"  Обрабатываемые извещения: Взятие по всем/Снятие по одному\n" RELE_REST_RU,
     u"Relay No. 1\n"
     u"  Relay working mode: Armed/disarmed\n"
     u"  Bound to partitions: 1, 2\n"
     u"  Notifications handled: Arm by all/Disarm by one\n" RELE_REST_EN},
    // The minute list: code 15 is its sixth item.
    {"rele_sounder", false, Image({{42, 4}, {15, 1}, {35, 15}}),
     u"Реле №1\n"
     u"  Режим работы реле: Звуковой\n"
     u"  Длительность извещения: 15 мин.\n"
     u"  Привязки к разделам: 16\n"
     u"  Обрабатываемые извещения: Тревога/пожар (разделы)\n" RELE_REST_RU,
     u"Relay No. 1\n"
     u"  Relay working mode: Sounder\n"
     u"  Notification length: 15 min\n"
     u"  Bound to partitions: 16\n"
     u"  Notifications handled: Alarm/fire (partitions)\n" RELE_REST_EN},
    {"rele_alarm", false,
     Image({{42, 5},
            {0, 1},
            {1, 1},
            {2, 1},
            {3, 1},
            {4, 1},
            {5, 1},
            {6, 1},
            {7, 1},
            {8, 1},
            {9, 1},
            {10, 1},
            {11, 1},
            {12, 1},
            {13, 1},
            {14, 1},
            {15, 1},
            {23, 1}}),
     u"Реле №1\n"
     u"  Режим работы реле: Тревога\n"
     u"  Привязки к разделам: 1–16\n"
     u"  Обрабатываемые извещения: Тревога/пожар (разделы)\n" RELE_REST_RU,
     u"Relay No. 1\n"
     u"  Relay working mode: Alarm\n"
     u"  Bound to partitions: 1–16\n"
     u"  Notifications handled: Alarm/fire (partitions)\n" RELE_REST_EN},
    {"rele_actuator", false, Image({{42, 6}}),
     u"Реле №1\n"
     u"  Режим работы реле: Исполнительный\n"
     u"  Привязки к разделам: нет\n"
     u"  Обрабатываемые извещения: Взятие по одному/Снятие по всем\n" RELE_REST_RU,
     u"Relay No. 1\n"
     u"  Relay working mode: Actuator\n"
     u"  Bound to partitions: no\n"
     u"  Notifications handled: Arm by one/Disarm by all\n" RELE_REST_EN},
    // Every option in words; the ОК output with its own texts and nothing followed.
    {"rele_special", false,
     Image({{42, 7},
            {8, 1},
            {9, 1},
            {10, 1},
            {11, 1},
            {33, 3},
            {34, 200},
            {35, 13},
            {32, 1},
            {16, 1},
            {19, 1},
            {44, 7}}),
     u"Реле №1\n"
     u"  Режим работы реле: Специальный\n"
     u"  Размыкание на время: 100,0 с.\n"
     u"  Замыкание на время: 1,5 с.\n"
     u"  Длительность извещения: 1 мин. 5 с.\n"
     u"  Инверсный режим: Да\n"
     u"  Привязки к разделам: 9–12\n"
     u"  Обрабатываемые извещения: Собственное вскрытие; Неисправ. питания (оборуд-е)\n"
     u"Реле №2\n"
     u"  Режим работы реле: не выбран\n"
     u"  Привязки к разделам: нет\n"
     u"Выход ОК №1\n"
     u"  Режим работы выхода ОК: Специальный\n"
     u"  Размыкание на время: ---\n"
     u"  Замыкание на время: ---/ 1 c.\n"
     u"  Длительность извещения: ---\n"
     u"  Инверсный режим: Нет\n"
     u"  Привязки к разделам: нет\n"
     u"  Обрабатываемые извещения: нет",
     u"Relay No. 1\n"
     u"  Relay working mode: Special\n"
     u"  Open for: 100.0 s\n"
     u"  Close for: 1.5 s\n"
     u"  Notification length: 1 min 5 s\n"
     u"  Inverted mode: Yes\n"
     u"  Bound to partitions: 9–12\n"
     u"  Notifications handled: Own tamper; Power fault (equipment)\n"
     u"Relay No. 2\n"
     u"  Relay working mode: not chosen\n"
     u"  Bound to partitions: no\n"
     u"OC output No. 1\n"
     u"  OC output working mode: Special\n"
     u"  Open for: ---\n"
     u"  Close for: ---/ 1 s\n"
     u"  Notification length: ---\n"
     u"  Inverted mode: No\n"
     u"  Bound to partitions: no\n"
     u"  Notifications handled: no"},
    {"rpu_sounder", true, Image({{93, 4}, {50, 0x11}, {86, 24}}),
     u"Реле №1\n"
     u"  Режим работы реле: Звуковой\n"
     u"  Длительность извещения: 2 мин.\n"
     u"  Привязка к источникам информации (ИИ) №: 1, 2\n"
     u"  Обрабатываемые извещения: Тревога/пожар\n"
     u"Реле №2\n  Режим работы реле: не выбран\n"
     u"Выход ОК №1\n  Режим работы выхода ОК: не выбран",
     u"Relay No. 1\n"
     u"  Relay working mode: Sounder\n"
     u"  Notification length: 2 min\n"
     u"  Bound to information sources (IS) No.: 1, 2\n"
     u"  Notifications handled: Alarm/fire\n"
     u"Relay No. 2\n  Relay working mode: not chosen\n"
     u"OC output No. 1\n  OC output working mode: not chosen"},
    // A "Нет связи с ИИ" bit and a close time the mode disables are not told.
    {"rpu_alarm", true, Image({{93, 5}, {51, 0x01}, {52, 0x10}, {81, 1}, {84, 7}}),
     u"Реле №1\n"
     u"  Режим работы реле: Тревога\n"
     u"  Привязка к источникам информации (ИИ) №: 3, 6\n"
     u"  Обрабатываемые извещения: Тревога/пожар\n"
     u"Реле №2\n  Режим работы реле: не выбран\n"
     u"Выход ОК №1\n  Режим работы выхода ОК: не выбран",
     u"Relay No. 1\n"
     u"  Relay working mode: Alarm\n"
     u"  Bound to information sources (IS) No.: 3, 6\n"
     u"  Notifications handled: Alarm/fire\n"
     u"Relay No. 2\n  Relay working mode: not chosen\n"
     u"OC output No. 1\n  OC output working mode: not chosen"},
    {"rpu_special", true,
     Image({{93, 7},
            {70, 0x11},
            {71, 0x11},
            {72, 0x11},
            {73, 0x11},
            {78, 1},
            {75, 1},
            {84, 2},
            {85, 255},
            {86, 120},
            {83, 1},
            {95, 7},
            {91, 255}}),
     u"Реле №1\n"
     u"  Режим работы реле: Специальный\n"
     u"  Размыкание на время: пост.\n"
     u"  Замыкание на время: 1,0 с.\n"
     u"  Длительность извещения: 10 мин.\n"
     u"  Инверсный режим: Да\n"
     u"  Привязка к источникам информации (ИИ) №: 41–48\n"
     u"  Обрабатываемые извещения: Тревога/пожар; Вскрытие ИИ; Вскрытие РПУ\n"
     u"Реле №2\n  Режим работы реле: не выбран\n"
     u"Выход ОК №1\n"
     u"  Режим работы выхода ОК: Специальный\n"
     u"  Размыкание на время: пост./ 1 c.\n"
     u"  Замыкание на время: ---/ 1 c.\n"
     u"  Длительность извещения: ---\n"
     u"  Инверсный режим: Нет\n"
     u"  Привязка к источникам информации (ИИ) №: нет\n"
     u"  Обрабатываемые извещения: Тревога/пожар",
     u"Relay No. 1\n"
     u"  Relay working mode: Special\n"
     u"  Open for: const.\n"
     u"  Close for: 1.0 s\n"
     u"  Notification length: 10 min\n"
     u"  Inverted mode: Yes\n"
     u"  Bound to information sources (IS) No.: 41–48\n"
     u"  Notifications handled: Alarm/fire; IS tamper; RPU tamper\n"
     u"Relay No. 2\n  Relay working mode: not chosen\n"
     u"OC output No. 1\n"
     u"  OC output working mode: Special\n"
     u"  Open for: const./ 1 s\n"
     u"  Close for: ---/ 1 s\n"
     u"  Notification length: ---\n"
     u"  Inverted mode: No\n"
     u"  Bound to information sources (IS) No.: no\n"
     u"  Notifications handled: Alarm/fire"},
    // A mode the page does not offer (from a file): no rule, so no option and
    // no event means anything; the sources stay as the page shows them.
    {"rpu_cms_alarm_from_file", true, Image({{93, 1}, {50, 0x01}, {74, 1}}),
     u"Реле №1\n"
     u"  Режим работы реле: ПЦН тревога\n"
     u"  Привязка к источникам информации (ИИ) №: 1\n"
     u"Реле №2\n  Режим работы реле: не выбран\n"
     u"Выход ОК №1\n  Режим работы выхода ОК: не выбран",
     u"Relay No. 1\n"
     u"  Relay working mode: CMS alarm\n"
     u"  Bound to information sources (IS) No.: 1\n"
     u"Relay No. 2\n  Relay working mode: not chosen\n"
     u"OC output No. 1\n  OC output working mode: not chosen"},
};

// googletest prints a parameter in failure and listing output through this overload; only the name
// is shown, not the image or the long texts.
void PrintTo(const DescriptionCase& c, std::ostream* out) {
    *out << c.name;
}

// Parameterised over kCases; every case runs as both tests below.
class DescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

// No EnglishInterface here, so the built-in language that the global environment activates
// produces the Russian texts.
TEST_P(DescriptionTest, InRussian) {
    const DescriptionCase& c = GetParam();
    EXPECT_EQ(Described(c.rpuPage, c.image, c.rpuPage ? kReceiver : kRepeater),
              QString::fromUtf16(c.russian));
}

// The English interface is built before describing and destroyed at the end of the test, so only
// this description uses the English module and the next test starts in the built-in language
// again.
TEST_P(DescriptionTest, InEnglish) {
    const DescriptionCase& c = GetParam();
    const EnglishInterface english;
    EXPECT_EQ(Described(c.rpuPage, c.image, c.rpuPage ? kReceiver : kRepeater),
              QString::fromUtf16(c.english));
}

// The generator turns each case's name into the test-name suffix, e.g.
// Images/DescriptionTest.InRussian/rele_sounder; googletest requires these names to be unique and
// made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Images, DescriptionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Description, SounderDurationOnlyWhereTheModeRulesLetItBeChosen) {
    // The same mode and duration cells as the rele_sounder case, without its other cell; only the
    // unit context decides whether the duration is told.
    const std::vector<quint32> image = Image({{42, 4}, {35, 15}});
    // Without a unit the minute list stays disabled: no duration is told.
    EXPECT_FALSE(Described(false, image, UnitContext{}).contains(QStringLiteral("Длительность")));
    // This context lets the minute list be chosen, so the same code 15 now reads as fifteen
    // minutes; the check searches the built-in language's text.
    EXPECT_TRUE(Described(false, image, UnitContext{true, -1, OperatingMode::None})
                    .contains(QStringLiteral("Длительность извещения: 15 мин.")));
}

// Each image holds one cell the page's rules reject; DescribeImage must return no description and
// name that cell through its last argument.
TEST(Description, RefusesWhatThePageRefuses) {
    struct Refused {
        bool rpuPage;
        std::vector<quint32> image;
        RejectedCell cell;
    };
    // The cell comes back as byte and value, the value in decimal: 0x78 at byte 50 is expected as
    // {50, 120}. The last image has 44 cells, fewer than the 96 that Image builds, and is refused
    // as {0, 0}. kRepeater is passed for every case, receiver page included.
    const Refused cases[] = {
        {false, Image({{16, 8}}), {16, 8}},
        {true, Image({{50, 0x78}}), {50, 120}},
        {true, Image({{95, 8}}), {95, 8}},
        {false, std::vector<quint32>(44, 0), {0, 0}},
    };
    for (const Refused& c : cases) {
        // Preset to a pair no case expects, so a call that leaves it untouched fails the
        // comparison.
        RejectedCell refused{-1, 99};
        EXPECT_FALSE(
            DescribeImage(c.rpuPage ? RpuRules() : ReleRules(), c.image, kRepeater, &Msg, &refused)
                .has_value());
        // The expected byte is streamed so that a failure shows which case it came from.
        EXPECT_EQ(refused, c.cell) << c.cell.byte;
    }
}

TEST(Description, JsonNamesEveryOutputWithItsMeaningfulSettings) {
    const std::optional<SettingsDescription> description =
        DescribeImage(ReleRules(), Factory(), kRepeater, &Msg);
    ASSERT_TRUE(description);
    const QJsonObject json = DescriptionJson(*description);
    const QJsonArray outputs = json[QStringLiteral("outputs")].toArray();
    // Relay 1, relay 2 and the OC output, in the order rele_factory lists them.
    ASSERT_EQ(outputs.size(), 3);
    const QJsonObject ok = outputs[2].toObject();
    // Outputs are numbered from 1 in the JSON, so the third array element is output 3; its mode
    // value 3 comes with the built-in text Звуковой, the mode rele_factory shows for the OC
    // output.
    EXPECT_EQ(ok[QStringLiteral("output")].toInt(), 3);
    EXPECT_EQ(ok[QStringLiteral("mode")].toInt(), 3);
    EXPECT_EQ(ok[QStringLiteral("modeText")].toString(), QStringLiteral("Звуковой"));
    // Only the one setting the sounder uses is listed, the duration that reads 10 мин. in
    // rele_factory; the 16 bindings match its range 1–16.
    EXPECT_EQ(ok[QStringLiteral("options")].toArray().size(), 1);
    EXPECT_EQ(ok[QStringLiteral("bindings")].toArray().size(), 16);
    // The one event box the sounder checks itself, not editable.
    const QJsonArray events = ok[QStringLiteral("events")].toArray();
    ASSERT_EQ(events.size(), 1);
    EXPECT_TRUE(events[0].toObject()[QStringLiteral("followed")].toBool());
    EXPECT_FALSE(events[0].toObject()[QStringLiteral("editable")].toBool());
}

// Runs of three or more consecutive numbers collapse into an en-dash range, while two consecutive
// numbers stay separate: 1, 2 gives "1, 2", 1, 2, 3 gives "1–3", and 8, 9, 10, 11 gives "8–11". An
// empty list gives an empty text.
TEST(Description, NumberRanges) {
    const std::pair<std::vector<int>, const char16_t*> cases[] = {
        {{}, u""},
        {{7}, u"7"},
        {{1, 2}, u"1, 2"},
        {{1, 2, 3}, u"1–3"},
        {{1, 2, 3, 5, 6, 8, 9, 10, 11, 48}, u"1–3, 5, 6, 8–11, 48"},
    };
    for (const auto& [numbers, text] : cases)
        EXPECT_EQ(NumberRanges(numbers), QString::fromUtf16(text));
}

} // namespace
} // namespace tunbox

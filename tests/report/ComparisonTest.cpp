// Comparisons: equal sources, one byte changed in each kind of field, values
// that the mode makes meaningless, page kinds mixed up, the registration
// memory, and the comparison as text and as JSON.
#include "ReportTestSupport.h"

#include "app/MessageTable.h"
#include "model/FactoryDefaults.h"
#include "session/Comparison.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace tunbox {

// A row as a failed expectation shows it; found by argument lookup, so it
// stands in the row's own namespace.
void PrintTo(const ComparisonRow& row, std::ostream* out) {
    *out << '{' << row.output.toStdString() << " | " << row.setting.toStdString() << " | "
         << row.first.toStdString() << " | " << row.second.toStdString() << '}';
}

namespace {

// Every description in this file uses this one context, so differences come only from the images.
const UnitContext kRepeater{false, 0, OperatingMode::Rtr};

// Copied into a vector so that a test can change single bytes.
std::vector<quint32> Factory() {
    return {FactoryDefaults().begin(), FactoryDefaults().end()};
}

// The image is taken by value, so the caller's base stays as it was. The byte must lie inside the
// image, because operator[] does not check it.
std::vector<quint32> With(std::vector<quint32> image, int byte, quint32 value) {
    image[static_cast<size_t>(byte)] = value;
    return image;
}

// The expectation fails the test when DescribeImage returns nothing, and the empty description
// returned then lets the test go on instead of throwing.
SettingsDescription Describe(bool rpuPage, const std::vector<quint32>& image) {
    std::optional<SettingsDescription> description =
        DescribeImage(rpuPage ? RpuRules() : ReleRules(), image, kRepeater, &Msg);
    EXPECT_TRUE(description.has_value());
    return description.value_or(SettingsDescription{});
}

// Both images are described with the same page rules. The subject and the two names form the
// summary's first line, "Сравнение (стр.): A и B".
Comparison Compare(bool rpuPage, const std::vector<quint32>& first,
                   const std::vector<quint32>& second) {
    return CompareSettings(Describe(rpuPage, first), Describe(rpuPage, second),
                           QStringLiteral("стр."), QStringLiteral("A"), QStringLiteral("B"));
}

// Turns u"" literals into the four columns: output, setting, first value and second value.
ComparisonRow Row(const char16_t* output, const char16_t* setting, const char16_t* first,
                  const char16_t* second) {
    return {QString::fromUtf16(output), QString::fromUtf16(setting), QString::fromUtf16(first),
            QString::fromUtf16(second)};
}

// The receiver page with relay 1 in "Специальный" and the ОК output in "Тревога".
const std::vector<quint32> kRpuBase = Image({{93, 7}, {95, 5}});

// Each page is compared with itself, and the text then has exactly two lines: the heading and the
// no-difference line.
TEST(CompareSettings, EqualSourcesHaveNoDifferences) {
    for (const bool rpuPage : {false, true}) {
        const std::vector<quint32> image = rpuPage ? kRpuBase : Factory();
        const Comparison comparison = Compare(rpuPage, image, image);
        EXPECT_TRUE(comparison.Equal());
        EXPECT_EQ(ComparisonText(comparison),
                  QStringList(
                      {QStringLiteral("Сравнение (стр.): A и B"), QStringLiteral("Различий нет")}));
    }
}

// One named case: which page's rules apply, the byte to change, its new value, and the one row
// that must result.
struct ChangedByte {
    const char* name;
    bool rpuPage;
    int byte;
    quint32 value;
    ComparisonRow row;
};

// Each case changes a single byte of its base. For example, "event" sets byte 16 to 1, and the
// relay page then reports relay 1's "Собственное вскрытие" as changed from "нет" to "да".
const ChangedByte kChanges[] = {
    // The relay page's factory settings: relays in "Специальный".
    {"partition", false, 9, 7, Row(u"Реле №1", u"Привязки к разделам", u"1–8", u"1–8, 10")},
    {"event", false, 16, 1, Row(u"Реле №1", u"Собственное вскрытие", u"нет", u"да")},
    {"inversion", false, 32, 5, Row(u"Реле №1", u"Инверсный режим", u"Нет", u"Да")},
    {"time", false, 33, 20, Row(u"Реле №1", u"Замыкание на время", u"---", u"10,0 с.")},
    // A mode is one difference: what the new mode disables is no other.
    {"mode", false, 43, 5, Row(u"Реле №2", u"Режим работы реле", u"Специальный", u"Тревога")},
    {"rpu_source", true, 50, 0x10,
     Row(u"Реле №1", u"Привязка к источникам информации (ИИ) №", u"нет", u"2")},
    {"rpu_event", true, 79, 1, Row(u"Реле №1", u"Неисправность (пожар ИИ)", u"нет", u"да")},
    {"rpu_inversion", true, 83, 1, Row(u"Реле №1", u"Инверсный режим", u"Нет", u"Да")},
    {"rpu_time", true, 86, 12, Row(u"Реле №1", u"Длительность извещения", u"---", u"1 мин.")},
    {"rpu_mode", true, 93, 5, Row(u"Реле №1", u"Режим работы реле", u"Специальный", u"Тревога")},
};

// Makes a failure name the case instead of dumping the struct's bytes.
void PrintTo(const ChangedByte& c, std::ostream* out) {
    *out << c.name;
}

class OneByteChanged : public ::testing::TestWithParam<ChangedByte> {};

TEST_P(OneByteChanged, ShowsExactlyThatSetting) {
    const ChangedByte& c = GetParam();
    const std::vector<quint32> base = c.rpuPage ? kRpuBase : Factory();
    const Comparison comparison = Compare(c.rpuPage, base, With(base, c.byte, c.value));
    // The ASSERT stops the test before rows[0] is read when the count is wrong.
    ASSERT_EQ(comparison.rows.size(), 1u);
    EXPECT_EQ(comparison.rows[0], c.row);
    EXPECT_FALSE(comparison.Equal());
    // value(1) is the summary's second line, the count of differences. It returns an empty string
    // when that line is missing, so a short summary fails the comparison rather than crashing.
    EXPECT_EQ(ComparisonSummary(comparison).value(1), QStringLiteral("Различий: 1"));
}

// Instances take the case names, which is why those names use only letters and underscores, as
// gtest requires of test names.
INSTANTIATE_TEST_SUITE_P(Fields, OneByteChanged, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Changing a byte whose setting the current mode disables, or that belongs to an output with no
// mode, must leave the comparison equal. For example, byte 39 set to 20 on the factory relay page
// gives no row.
TEST(CompareSettings, ValuesTheModeMakesMeaninglessAreNoDifference) {
    struct Meaningless {
        bool rpuPage;
        int byte;
        quint32 value;
    };
    const Meaningless cases[] = {
        {false, 39, 20},  // the sounder's close time
        {false, 16, 4},   // a tamper bit of the sounder
        {false, 32, 0},   // the sounder's inversion
        {true, 50, 0x02}, // a source of relay 2, which has no mode
        {true, 90, 9},    // the close time of the ОК output in "Тревога"
        {true, 81, 4},    // "Нет связи с ИИ" of the ОК output in "Тревога"
    };
    for (const Meaningless& c : cases) {
        const std::vector<quint32> base = c.rpuPage ? kRpuBase : Factory();
        EXPECT_TRUE(Compare(c.rpuPage, base, With(base, c.byte, c.value)).Equal())
            << "byte " << c.byte;
    }
}

TEST(CompareSettings, FilesOfTheOtherPageShowEveryDifferenceWithoutFailing) {
    // The relay page's factory file read on the receiver page: no modes there.
    const Comparison onRpu = Compare(true, kRpuBase, Factory());
    // On the receiver page, the relay factory image shows only the two mode rows, each second
    // value being "не выбран". The bytes that "не выбран" disables add no further rows.
    EXPECT_EQ(onRpu.rows,
              (std::vector<ComparisonRow>{
                  Row(u"Реле №1", u"Режим работы реле", u"Специальный", u"не выбран"),
                  Row(u"Выход ОК №1", u"Режим работы выхода ОК", u"Тревога", u"не выбран"),
              }));
    // A receiver file read on the relay page: no modes and no partitions there.
    const Comparison onRele = Compare(false, Factory(), kRpuBase);
    // Rows come in output order; within each output, the mode comes before the partition bindings.
    EXPECT_EQ(onRele.rows,
              (std::vector<ComparisonRow>{
                  Row(u"Реле №1", u"Режим работы реле", u"Специальный", u"не выбран"),
                  Row(u"Реле №1", u"Привязки к разделам", u"1–8", u"нет"),
                  Row(u"Реле №2", u"Режим работы реле", u"Специальный", u"не выбран"),
                  Row(u"Реле №2", u"Привязки к разделам", u"9–16", u"нет"),
                  Row(u"Выход ОК №1", u"Режим работы выхода ОК", u"Звуковой", u"не выбран"),
                  Row(u"Выход ОК №1", u"Привязки к разделам", u"1–16", u"нет"),
              }));
}

// The object is held for the whole test. While it exists, row texts and column headers come out in
// English.
TEST(CompareSettings, InEnglish) {
    const EnglishInterface english;
    const Comparison comparison = Compare(false, Factory(), With(Factory(), 33, 3));
    ASSERT_EQ(comparison.rows.size(), 1u);
    EXPECT_EQ(comparison.rows[0], Row(u"Relay No. 1", u"Close for", u"---", u"1.5 s"));
    // The first two headers are fixed; the last two are the source names passed to
    // CompareSettings.
    EXPECT_EQ(ComparisonColumns(comparison),
              QStringList({QStringLiteral("Output"), QStringLiteral("Setting"), QStringLiteral("A"),
                           QStringLiteral("B")}));
}

// An image of 1792 zeros whose last value serves as the configuration code.
std::vector<quint32> Registration(quint32 code) {
    std::vector<quint32> image(1792, 0);
    image.back() = code;
    return image;
}

TEST(CompareRegistration, CountsEveryDifferingByteAndListsTheFirst) {
    std::vector<quint32> changed = Registration(43);
    // Bytes 100 to 123 give 24 differences, and the codes 42 and 43 in the last byte give one
    // more, 25 in all. Only the first ShownByteDifferences of them become rows, so rows[19] is
    // byte 119 and the code byte is not listed.
    for (size_t byte = 100; byte < 124; ++byte)
        changed[byte] = 7;
    const Comparison comparison = CompareRegistration(
        Registration(42), changed, QStringLiteral("Прибор"), QStringLiteral("a.rrg"));
    EXPECT_EQ(comparison.differingBytes, 25);
    ASSERT_EQ(comparison.rows.size(), static_cast<size_t>(ShownByteDifferences));
    EXPECT_EQ(comparison.rows[0], Row(u"", u"100", u"0", u"7"));
    EXPECT_EQ(comparison.rows[19], Row(u"", u"119", u"0", u"7"));
    EXPECT_EQ(ComparisonSummary(comparison),
              QStringList({QStringLiteral("Сравнение (Память регистрации): Прибор и a.rrg"),
                           QStringLiteral("Различающихся байтов: 25"),
                           QStringLiteral("Код конфигурации: 42 — 43"),
                           QStringLiteral("Программа не расшифровывает память регистрации: "
                                          "показаны только число различающихся байтов, коды "
                                          "конфигурации и первые 20 различий.")}));
}

TEST(CompareRegistration, EqualImagesAndImagesOfOtherLengths) {
    const Comparison equal = CompareRegistration(Registration(42), Registration(42),
                                                 QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_TRUE(equal.Equal());
    EXPECT_EQ(ComparisonSummary(equal).value(1), QStringLiteral("Различий нет"));

    // The shorter image lacks a byte: it differs, shown as a dash, and its
    // code is its own last byte.
    const std::vector<quint32> shorter = {0, 0, 9};
    // The images have lengths 3 and 4, so only index 3 differs, and its missing side shows as "—".
    const Comparison comparison = CompareRegistration(shorter, std::vector<quint32>{0, 0, 9, 5},
                                                      QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(comparison.differingBytes, 1);
    ASSERT_EQ(comparison.rows.size(), 1u);
    EXPECT_EQ(comparison.rows[0], Row(u"", u"3", u"—", u"5"));
    EXPECT_EQ(comparison.firstCode, QStringLiteral("9"));
    EXPECT_EQ(comparison.secondCode, QStringLiteral("5"));
    // With both images empty there is no last byte, so the code shows as "—".
    EXPECT_EQ(CompareRegistration({}, {}, QStringLiteral("a"), QStringLiteral("b")).firstCode,
              QStringLiteral("—"));
}

TEST(ComparisonText, SummaryThenAlignedColumns) {
    Comparison comparison;
    comparison.subject = QStringLiteral("Стр");
    comparison.firstName = QStringLiteral("Страница");
    comparison.secondName = QStringLiteral("Прибор");
    comparison.rows = {Row(u"Реле №1", u"Режим работы реле", u"Специальный", u"Тревога"),
                       Row(u"Выход ОК №1", u"Инверсный режим", u"Нет", u"Да")};
    // Each column is as wide as its longest entry, header included; "Выход ОК №1" sets the first
    // column's width to 11. The last column is not padded, and an empty line separates the summary
    // from the table.
    EXPECT_EQ(ComparisonText(comparison),
              QStringList({
                  QStringLiteral("Сравнение (Стр): Страница и Прибор"),
                  QStringLiteral("Различий: 2"),
                  QString(),
                  QStringLiteral("Выход       | Настройка         | Страница    | Прибор"),
                  QStringLiteral("Реле №1     | Режим работы реле | Специальный | Тревога"),
                  QStringLiteral("Выход ОК №1 | Инверсный режим   | Нет         | Да"),
              }));
}

TEST(ComparisonJson, ListsTheDifferencesForPrograms) {
    // Byte 43 set to 5 is the same relay 2 mode change as the "mode" case.
    const Comparison settings = Compare(false, Factory(), With(Factory(), 43, 5));
    const QJsonObject json = ComparisonJson(settings);
    EXPECT_EQ(json[QStringLiteral("kind")].toString(), QStringLiteral("settings"));
    EXPECT_FALSE(json[QStringLiteral("equal")].toBool());
    const QJsonArray rows = json[QStringLiteral("differences")].toArray();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("output")].toString(), QStringLiteral("Реле №2"));
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("second")].toString(), QStringLiteral("Тревога"));

    // Images with codes 1 and 2 differ only in their last byte, index 1791, so that index is the
    // only difference and the second code is "2".
    const QJsonObject registration = ComparisonJson(CompareRegistration(
        Registration(1), Registration(2), QStringLiteral("a"), QStringLiteral("b")));
    EXPECT_EQ(registration[QStringLiteral("kind")].toString(), QStringLiteral("registration"));
    EXPECT_EQ(registration[QStringLiteral("differingBytes")].toInt(), 1);
    EXPECT_EQ(registration[QStringLiteral("differences")]
                  .toArray()[0]
                  .toObject()[QStringLiteral("byte")]
                  .toInt(),
              1791);
    EXPECT_EQ(registration[QStringLiteral("secondConfigurationCode")].toString(),
              QStringLiteral("2"));
}

} // namespace
} // namespace tunbox

// Which texts of an outcome the command line prints: the boxes, and the
// status line's text only when nothing followed it.
#include "cli/Report.h"

#include <gtest/gtest.h>

namespace tunbox::cli {
namespace {

// Builds a status-line note whose id and text are both the number, so a case can list bare ids and
// the printed note can be matched back by its id.
Shown Status(int id) {
    return {Shown::Where::Status, {id, QString::number(id)}};
}

// A box note takes the Error icon unless one is given, and the icon decides the printed kind: in
// statusAfterABox the Information icon prints as "information".
Shown BoxOf(int id, MessageIcon icon = MessageIcon::Error) {
    return {Shown::Where::Box, {id, QString::number(id)}, icon};
}

// Questions default to the Question icon, but questionWithAnErrorIcon expects the kind "question"
// even with the Error icon, so for questions the placement decides the kind and the icon does not.
Shown QuestionOf(int id, MessageIcon icon = MessageIcon::Question) {
    return {Shown::Where::Question, {id, QString::number(id)}, icon};
}

// One outcome's shown notes and what should come out: printed ids and kinds are paired by
// position.
struct PrintCase {
    const char* name;
    std::vector<Shown> shown;
    std::vector<int> printed;
    std::vector<const char*> kinds;
};

// gtest uses this to name a failing parameter, so the case's name is printed instead of its raw
// bytes.
void PrintTo(const PrintCase& c, std::ostream* out) {
    *out << c.name;
}

class PrintedMessagesTest : public ::testing::TestWithParam<PrintCase> {};

// Ids and kinds are gathered in the order PrintedMessages yields them, from an outcome with no
// failure, so only the choice of notes is under test and not the exit code.
TEST_P(PrintedMessagesTest, KeepsWhatTheUserWouldHaveSeen) {
    const PrintCase& c = GetParam();
    std::vector<int> ids;
    std::vector<QString> kinds;
    for (const PrintedMessage& message : PrintedMessages({Failure::None, c.shown})) {
        ids.push_back(message.note.id);
        kinds.push_back(message.kind);
    }
    EXPECT_EQ(ids, c.printed);
    // The sizes are asserted first so that the loop's index into c.kinds stays in range; each kind
    // mismatch reports its index.
    ASSERT_EQ(kinds.size(), c.kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(kinds[i], QLatin1String(c.kinds[i])) << i;
}

// statusAfterABox traced: box 10049 prints as information, then statuses 10040 and 10043 follow it
// and only the last, 10043, is kept, giving {10049, 10043}. In statusThenItsBoxOnce the status
// 10061 is dropped because another note follows it, and 10085 appears once, as its box.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, PrintedMessagesTest,
    ::testing::Values(
        PrintCase{"none", {}, {}, {}},
        PrintCase{
            "lastStatusOnly", {Status(10011), Status(10061), Status(10064)}, {10064}, {"status"}},
        PrintCase{"statusThenItsBoxOnce",
                  {Status(10061), Status(10085), BoxOf(10085)},
                  {10085},
                  {"error"}},
        PrintCase{"boxThenItsStatusOnce", {BoxOf(10065), Status(10065)}, {10065}, {"error"}},
        PrintCase{
            "statusAfterABox",
            {Status(10049), BoxOf(10049, MessageIcon::Information), Status(10040), Status(10043)},
            {10049, 10043},
            {"information", "status"}},
        PrintCase{"questionKept",
                  {Status(10044), QuestionOf(10042), Status(10068)},
                  {10042, 10068},
                  {"question", "status"}},
        PrintCase{"questionWithAnErrorIcon",
                  {QuestionOf(10108, MessageIcon::Error)},
                  {10108},
                  {"question"}},
        PrintCase{
            "warning", {Status(10008), BoxOf(10008, MessageIcon::Warning)}, {10008}, {"warning"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Codes 2 and 6 are not among these; the process tests expect 2 for usage errors and 6 for a unit
// that never answers.
TEST(ExitCodeTest, FollowsTheFailure) {
    EXPECT_EQ(ExitCodeOf(Failure::None), 0);
    EXPECT_EQ(ExitCodeOf(Failure::Unit), 1);
    EXPECT_EQ(ExitCodeOf(Failure::File), 3);
    EXPECT_EQ(ExitCodeOf(Failure::NoUnit), 4);
    EXPECT_EQ(ExitCodeOf(Failure::Declined), 5);
}

} // namespace
} // namespace tunbox::cli

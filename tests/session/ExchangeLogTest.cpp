// The exchange log: one entry per operation of the session with its result
// and message, the detail level as the trace tool prints the same exchange,
// the bound, and the saved file.
#include "SessionTestSupport.h"

#include "LinkTraceCommand.h"
#include "app/MessageIds.h"
#include "app/MessageTable.h"
#include "files/FailingSaveFile.h"
#include "files/LineFile.h"
#include "link/UnitMemoryFile.h"
#include "session/ExchangeLog.h"
#include "session/LogHeader.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace tunbox {
namespace {

// Operation names of the entries from index from onward; taking the count before an act lets a
// test see only what that act added.
QStringList OperationsSince(const ExchangeLog& log, std::size_t from) {
    QStringList names;
    for (std::size_t i = from; i < log.Entries().size(); ++i)
        names << log.Entries()[i].operation;
    return names;
}

// The first entry whose operation text matches exactly, or nullptr; later entries with the same
// text are never reached.
const LogEntry* Find(const ExchangeLog& log, const QString& operation) {
    for (const LogEntry& entry : log.Entries())
        if (entry.operation == operation)
            return &entry;
    return nullptr;
}

// What an act of the user enters in the log, in order; "<tmp>" stands for the
// session's folder.
struct Act {
    const char* name;
    // Runs before the entry count is taken, so its entries are not compared; it may be empty, as
    // for "connect".
    std::function<void(SessionUnderTest&)> before;
    std::function<void(SessionUnderTest&)> act;
    // Expected operations in order, written as Generic rewrites them, with <tmp> for the folder
    // and <stamp> for the time stamp.
    QStringList operations;
};

std::vector<Act> Acts() {
    // ASSERT_TRUE inside a lambda returns only from the lambda; the failure is recorded, but the
    // caller still goes on to the act.
    const auto connected = [](SessionUnderTest& s) { ASSERT_TRUE(s.session.Connect().Ok()); };
    const auto onRpuPage = [](SessionUnderTest& s) {
        ASSERT_TRUE(s.session.Connect().Ok());
        ASSERT_TRUE(s.session.EnterPage(Page::RpuSettings).Ok());
    };
    return {
        {"connect",
         {},
         [](SessionUnderTest& s) { s.session.Connect(); },
         {"open-unit", "close-link", "open-link main"}},
        {"enter a settings page",
         connected,
         [](SessionUnderTest& s) { s.session.EnterPage(Page::RpuSettings); },
         {"close-link", "open-link pages", "read-blocks 1 7"}},
        {"write the settings",
         onRpuPage,
         [](SessionUnderTest& s) {
             s.session.PageModel(Page::RpuSettings).SetMode(1, 4);
             s.session.WriteUnit();
         },
         {"write-blocks 1 7", "verify-blocks 1 7"}},
        {"save a settings file",
         onRpuPage,
         [](SessionUnderTest& s) {
             // The queued path answers the file prompt that SaveFile asks, so no dialog is needed.
             s.prompts.QueueFile(s.Path(QStringLiteral("conf/site.cfg")));
             s.session.SaveFile();
         },
         {"file-write <tmp>/conf/site.cfg"}},
        {"read the registration memory",
         connected,
         [](SessionUnderTest& s) {
             s.session.EnterPage(Page::Backup);
             s.session.ReadUnit();
         },
         {"close-link", "open-link pages", "read-blocks 7 0"}},
        {"update the firmware",
         [](SessionUnderTest& s) {
             s.PutFirmwareFile(QStringLiteral("klt-rpu_10_5.bin"), 105);
             ASSERT_TRUE(s.session.Connect().Ok());
             ASSERT_TRUE(s.session.ReadFirmwareFile(0).Ok());
         },
         [](SessionUnderTest& s) {
             // Yes answers the confirmation UpdateFirmware asks for; the expected list shows the
             // backup copies being written as files before the upload and the unit being read
             // again afterwards.
             s.prompts.QueueAnswer(MessageAnswer::Yes);
             s.session.UpdateFirmware();
         },
         // The copy is read over the link as the pages open it, the upload
         // goes over the link as the main page opens it, and so does the
         // check after connecting anew.
         {"close-link", "open-link pages", "copy-blocks 7 0", "copy-blocks 1 7", "close-link",
          "open-link main", "file-write <tmp>/reg/auto/auto_10_4_<stamp>.rrg",
          "file-write <tmp>/conf/auto/auto_10_4_<stamp>.cfg", "upload 74", "close-link",
          "open-unit", "close-link", "open-link main", "close-link", "open-link pages",
          "read-blocks 7 0", "read-blocks 1 7", "close-link", "open-link main"}},
    };
}

// The operation with the session's folder and the copy's time stamp named.
QString Generic(QString operation, const SessionUnderTest& s) {
    // The folder is replaced first, then any eight digits, a dash and six digits: a name ending in
    // 12345678-123456.cfg becomes <stamp>.cfg.
    operation.replace(s.dir.path(), QStringLiteral("<tmp>"));
    static const QRegularExpression stamp(QStringLiteral("\\d{8}-\\d{6}"));
    return operation.replace(stamp, QStringLiteral("<stamp>"));
}

TEST(ExchangeLog, EachOperationIsOneEntryWithItsResultAndBytes) {
    for (const Act& act : Acts()) {
        SCOPED_TRACE(act.name);
        SessionUnderTest s;
        if (act.before)
            act.before(s);
        // Entries made by before, including its connect, are skipped by starting the comparison
        // here.
        const std::size_t from = s.session.Log().Entries().size();

        act.act(s);

        QStringList operations;
        for (const QString& operation : OperationsSince(s.session.Log(), from))
            operations << Generic(operation, s);
        // Joined with '|' and converted to std::string so a mismatch prints as two plain strings.
        EXPECT_EQ(operations.join(u'|').toStdString(), act.operations.join(u'|').toStdString());
        for (std::size_t i = from; i < s.session.Log().Entries().size(); ++i) {
            const LogEntry& entry = s.session.Log().Entries()[i];
            EXPECT_EQ(entry.result, 0) << entry.operation.toStdString();
            EXPECT_EQ(entry.message.id, 0) << entry.operation.toStdString();
            // Opening the unit moves no bytes; every other operation does.
            if (entry.operation != QLatin1String("open-unit")) {
                EXPECT_GT(entry.bytesOut + entry.bytesIn, 0u) << entry.operation.toStdString();
            }
            EXPECT_TRUE(entry.time.isValid());
            // Detail stays empty because SetDetailed is never switched on in this test.
            EXPECT_TRUE(entry.detail.isEmpty()) << "no detail unless switched on";
        }
    }
}

// A failure's entry carries the result code and the message the user saw.
TEST(ExchangeLog, AFailureCarriesItsResultAndMessage) {
    struct Failing {
        const char* name;
        std::function<void(SessionUnderTest&)> act;
        QString operation;
        int result;
        int message;
    };
    // A result of 0 in a case means only "some nonzero result"; the exact code is pinned just for
    // the silent unit.
    const std::vector<Failing> cases = {
        {"no answer to the link initialisation",
         [](SessionUnderTest& s) {
             s.unit.Faults().silent = true;
             s.session.Connect();
         },
         QStringLiteral("open-link main"), 2, msg::NoDataFromUnit},
        {"a read whose data fail their CRC",
         [](SessionUnderTest& s) {
             ASSERT_TRUE(s.session.Connect().Ok());
             s.unit.Faults().changedStreamByte = 3;
             s.session.EnterPage(Page::RpuSettings);
         },
         QStringLiteral("read-blocks 1 7"), 0, msg::ReadCrcError},
        {"a refused upload",
         [](SessionUnderTest& s) {
             s.PutFirmwareFile(QStringLiteral("klt-rpu_10_5.bin"), 105);
             ASSERT_TRUE(s.session.Connect().Ok());
             ASSERT_TRUE(s.session.ReadFirmwareFile(0).Ok());
             s.unit.Faults().answerStatus = 2;
             s.prompts.QueueAnswer(MessageAnswer::Yes);
             s.session.UpdateFirmware();
         },
         QStringLiteral("upload 74"), 0, msg::FirmwareRefused},
    };
    for (const Failing& c : cases) {
        SCOPED_TRACE(c.name);
        SessionUnderTest s;
        c.act(s);
        const LogEntry* entry = Find(s.session.Log(), c.operation);
        ASSERT_NE(entry, nullptr);
        EXPECT_NE(entry->result, 0);
        if (c.result != 0) {
            EXPECT_EQ(entry->result, c.result);
        }
        EXPECT_EQ(entry->message, Message(c.message));
        // Format shows the message id in square brackets followed by a space, so the id of the
        // case's message must appear as "[id] ".
        EXPECT_TRUE(ExchangeLog::Format(*entry).contains(QStringLiteral("[%1] ").arg(c.message)));
    }
}

TEST(ExchangeLog, AFileThatCannotBeWrittenIsEnteredWithTheSystemsReason) {
    SessionUnderTest s;
    ASSERT_TRUE(s.session.Connect().Ok());
    ASSERT_TRUE(s.session.EnterPage(Page::RpuSettings).Ok());
    // The missing subfolder makes the write fail; the entry must carry a non-empty reason text and
    // no bytes written.
    const QString path = s.Path(QStringLiteral("missing/site.cfg"));
    s.prompts.QueueFile(path);
    s.session.SaveFile();
    const LogEntry* entry = Find(s.session.Log(), QStringLiteral("file-write ") + path);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->result, 0);
    EXPECT_FALSE(entry->message.text.isEmpty());
    EXPECT_EQ(entry->bytesOut, 0u);
}

TEST(ExchangeLog, KeepsTheLastEntriesUpToItsBound) {
    ExchangeLog log;
    // i runs from 0 to Bound, one entry more than the log holds, so the oldest entry, "0", is
    // dropped while AddedCount still counts all Bound + 1.
    for (std::size_t i = 0; i <= ExchangeLog::Bound; ++i) {
        LogEntry entry;
        entry.operation = QString::number(i);
        log.Add(std::move(entry));
    }
    ASSERT_EQ(log.Entries().size(), ExchangeLog::Bound);
    EXPECT_EQ(log.Entries().front().operation, QStringLiteral("1"));
    EXPECT_EQ(log.Entries().back().operation, QString::number(ExchangeLog::Bound));
    EXPECT_EQ(log.AddedCount(), ExchangeLog::Bound + 1);
}

// The detail of an exchange is the trace tool's record of the same exchange
// (the events on the link and the pauses; the tool's own lines aside).
TEST(ExchangeLog, DetailIsWhatTheTraceToolPrintsForTheSameExchange) {
    SessionUnderTest s;
    ASSERT_TRUE(s.session.Connect().Ok());
    const QString memory = s.Path(QStringLiteral("unit.mem"));
    // The trace tool reads the unit's memory saved here and gets the same 104 as the memory file,
    // so both exchanges run on the same data.
    ASSERT_TRUE(WriteUnitMemoryFile(memory.toStdString(), s.unit.Memory(), 104));
    // Detail is switched on before the page is entered, so the read-blocks entry records it.
    s.session.Log().SetDetailed(true);
    ASSERT_TRUE(s.session.EnterPage(Page::RpuSettings).Ok());
    const LogEntry* read = Find(s.session.Log(), QStringLiteral("read-blocks 1 7"));
    ASSERT_NE(read, nullptr);

    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunLinkTrace(
                  {"--version", "104", "--memory", memory.toStdString(), "read-blocks", "1", "7"},
                  out, err),
              0)
        << err.str();
    QStringList traced;
    std::istringstream lines(out.str());
    // Only lines whose first word is a link event or PAUSE are kept; every other line the tool
    // prints is dropped.
    for (std::string line; std::getline(lines, line);) {
        const QString text = QString::fromStdString(line);
        const QString mnemonic = text.section(QLatin1Char(' '), 0, 0);
        static const QStringList onTheLink = {QStringLiteral("W"),    QStringLiteral("WP"),
                                              QStringLiteral("R"),    QStringLiteral("RP"),
                                              QStringLiteral("FW"),   QStringLiteral("FR"),
                                              QStringLiteral("PAUSE")};
        if (onTheLink.contains(mnemonic))
            traced << text;
    }
    EXPECT_EQ(read->detail, traced);
    // Requires at least one RP line, so two empty lists cannot pass the comparison above.
    EXPECT_TRUE(traced.filter(QStringLiteral("RP ")).size() > 0);
}

// Registration memory and firmware images are in the detail level only.
TEST(ExchangeLog, WithoutDetailNoDataOfTheUnitIsKept) {
    SessionUnderTest s;
    s.PutFirmwareFile(QStringLiteral("klt-rpu_10_5.bin"), 105);
    ASSERT_TRUE(s.session.Connect().Ok());
    ASSERT_TRUE(s.session.EnterPage(Page::Backup).Ok());
    ASSERT_TRUE(s.session.ReadUnit().Ok());
    const QString text = s.session.Log().Text({});
    // A detail line would appear as a newline followed by four spaces, so its absence shows that
    // no unit data reached the text.
    EXPECT_FALSE(text.contains(QStringLiteral("\n    ")));
    for (const LogEntry& entry : s.session.Log().Entries())
        EXPECT_TRUE(entry.detail.isEmpty());
}

TEST(ExchangeLog, SavedFileHasTheHeaderThenEveryEntry) {
    SessionUnderTest s;
    ASSERT_TRUE(s.session.Connect().Ok());
    // The origin gives the program line and the libusb line; the Qt line and the unit line come
    // from the running library and the session state.
    const QStringList header = LogHeader(
        {QStringLiteral("tunbox-rpu-klt 9.9"), QStringLiteral("1.0.26")}, s.session.State());
    const QString path = s.Path(QStringLiteral("support.log"));

    ASSERT_TRUE(s.session.Log().Save(path, header).Ok());

    const QStringList lines = ReadLines(path).lines;
    // The header, one blank line, then the three entries that Connect adds.
    ASSERT_GE(lines.size(), header.size() + 1 + 3);
    EXPECT_EQ(lines.mid(0, header.size()), header);
    EXPECT_EQ(lines[0], QStringLiteral("Program: tunbox-rpu-klt 9.9"));
    EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^Qt: 6\\."))).size() == 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("libusb: 1.0.26")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Unit: firmware 10_4, ") + Msg(10005)));
    EXPECT_EQ(lines[header.size()], QString());
    const QStringList entries = lines.mid(header.size() + 1);
    ASSERT_EQ(entries.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(entries[i] + u'\n', ExchangeLog::Format(s.session.Log().Entries()[i]));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Lines are written with CRLF endings even though they are read back without them.
    EXPECT_TRUE(file.readAll().contains("\r\n")) << "lines end as every text file of the program";
}

TEST(ExchangeLog, HeaderNamesTheSessionsUnitOrItsAbsence) {
    SessionUnderTest s;
    const LogOrigin origin{QStringLiteral("p"), QStringLiteral("l")};
    EXPECT_EQ(LogHeader(origin, s.session.State()).last(), QStringLiteral("Unit: not connected"));
    // After ChooseWorkMode(true) the session has no unit, and the header says it is in demo mode.
    s.session.ChooseWorkMode(true);
    EXPECT_EQ(LogHeader(origin, s.session.State()).last(),
              QStringLiteral("Unit: none (demo mode)"));
}

TEST(ExchangeLog, ClearEmptiesTheLogButKeepsCounting) {
    SessionUnderTest s;
    ASSERT_TRUE(s.session.Connect().Ok());
    s.session.Log().Clear();
    EXPECT_TRUE(s.session.Log().Entries().empty());
    // Connect adds three entries (open-unit, close-link, open-link main); Clear removes them but
    // leaves the count at 3.
    EXPECT_EQ(s.session.Log().AddedCount(), 3u);
}

} // namespace
} // namespace tunbox

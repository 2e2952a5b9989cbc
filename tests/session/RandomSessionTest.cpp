// Seeded random sequences of the user's acts against the simulated unit, with
// faults switched in and out, checking after every step what must always hold:
// a failed exchange never leaves the session connected, a failed read changes
// neither the working image nor a page, only the acts that refill the working
// image change it, the state, the identity and the pages offered agree, and
// every block and firmware exchange goes over the link the unit expects.
// A failing sequence prints its seed; TUNBOX_SOAK_SEED and
// TUNBOX_SOAK_SEQUENCES (make soak) replay it or run longer.
#include "SessionTestSupport.h"

#include "app/MessageIds.h"
#include "files/FirmwareCatalogue.h"
#include "files/LineFile.h"
#include "model/SettingsPageModel.h"
#include "model/WorkingImage.h"
#include "session/ExchangeLog.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tunbox {
namespace {

unsigned long EnvNumber(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

// One act of the user, offered only when the window would let the user do it.
struct Act {
    const char* name;
    bool (*offered)(const SessionState&, const Offers&);
    std::function<Outcome(SessionUnderTest&, std::mt19937&)> run;
    // Whether the act may refill the working image.
    bool refills;
    // Whether the act reads the unit into the image or a page.
    bool reads;
};

template <typename T> const T& Pick(const std::vector<T>& items, std::mt19937& random) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

bool Chance(std::mt19937& random, double p) {
    return std::bernoulli_distribution(p)(random);
}

// The files a dialog may be answered with: existing good and bad files, a new
// name, or a cancelled dialog.
QString SomeFile(SessionUnderTest& s, std::mt19937& random, const char* folder) {
    const std::vector<QString> names = {
        QString(),
        s.Path(QStringLiteral("%1/good.%2")
                   .arg(folder, folder == QLatin1String("reg") ? "rrg" : "cfg")),
        s.Path(QStringLiteral("%1/bad.txt").arg(folder)),
        s.Path(QStringLiteral("%1/new%2.dat").arg(folder).arg(random() % 3)),
        s.Path(QStringLiteral("%1/klt_rtr_9_081226_object_4_conf_2.rrg").arg(folder)),
    };
    return Pick(names, random);
}

bool Always(const SessionState&, const Offers&) {
    return true;
}

bool OnPage(const SessionState& state, Page page) {
    return state.pages.shown && state.pages.active == page;
}

std::vector<Act> Acts() {
    return {
        {"choose demo", [](const SessionState&, const Offers& o) { return o.workMode; },
         [](SessionUnderTest& s, std::mt19937&) { return s.session.ChooseWorkMode(true); }, false,
         false},
        {"choose on-line", [](const SessionState&, const Offers& o) { return o.workMode; },
         [](SessionUnderTest& s, std::mt19937&) { return s.session.ChooseWorkMode(false); }, false,
         false},
        {"connect", [](const SessionState&, const Offers& o) { return o.connect; },
         [](SessionUnderTest& s, std::mt19937& r) {
             s.prompts.QueueAnswer(Chance(r, 0.5) ? MessageAnswer::Yes : MessageAnswer::No);
             return s.session.Connect();
         },
         true, false},
        {"disconnect", [](const SessionState&, const Offers& o) { return o.disconnect; },
         [](SessionUnderTest& s, std::mt19937&) { return s.session.Disconnect(); }, false, false},
        {"choose the main page",
         [](const SessionState& st, const Offers& o) { return st.pages.shown && o.pages; },
         [](SessionUnderTest& s, std::mt19937& r) {
             s.prompts.QueueAnswer(Chance(r, 0.5) ? MessageAnswer::Yes : MessageAnswer::No);
             return s.session.EnterPage(Page::Main);
         },
         true, false},
        // The update a failed link's return to the main page may offer is
        // declined, so the entry's read is all that could change a page.
        {"choose another page",
         [](const SessionState& st, const Offers& o) {
             return st.pages.shown && o.pages &&
                    (st.pages.backupTab || st.pages.releTab || st.pages.rpuTab);
         },
         [](SessionUnderTest& s, std::mt19937& r) {
             const PageArea& area = s.session.State().pages;
             std::vector<Page> pages;
             if (area.backupTab)
                 pages.push_back(Page::Backup);
             if (area.releTab)
                 pages.push_back(Page::ReleSettings);
             if (area.rpuTab)
                 pages.push_back(Page::RpuSettings);
             return s.session.EnterPage(Pick(pages, r));
         },
         false, true},
        {"choose an operating mode",
         [](const SessionState& st, const Offers& o) {
             return OnPage(st, Page::Main) && o.modeChoice;
         },
         [](SessionUnderTest& s, std::mt19937& r) {
             std::vector<OperatingMode> modes = {OperatingMode::Rpu, OperatingMode::Mro};
             if (s.session.State().firmware.rtrOffered)
                 modes.push_back(OperatingMode::Rtr);
             return s.session.ChooseOperatingMode(Pick(modes, r));
         },
         false, false},
        {"read", [](const SessionState&, const Offers& o) { return o.read; },
         [](SessionUnderTest& s, std::mt19937&) { return s.session.ReadUnit(); }, true, true},
        {"write", [](const SessionState&, const Offers& o) { return o.write; },
         [](SessionUnderTest& s, std::mt19937&) { return s.session.WriteUnit(); }, false, false},
        {"factory settings", [](const SessionState&, const Offers& o) { return o.defaults; },
         [](SessionUnderTest& s, std::mt19937&) { return s.session.ApplyFactorySettings(); }, false,
         false},
        {"save", [](const SessionState&, const Offers& o) { return o.save; },
         [](SessionUnderTest& s, std::mt19937& r) {
             const bool backup = s.session.State().pages.active == Page::Backup;
             s.prompts.QueueFile(SomeFile(s, r, backup ? "reg" : "conf"));
             s.prompts.QueueAnswer(Chance(r, 0.5) ? MessageAnswer::Yes : MessageAnswer::No);
             return s.session.SaveFile();
         },
         true, false},
        {"load", [](const SessionState&, const Offers& o) { return o.load; },
         [](SessionUnderTest& s, std::mt19937& r) {
             const bool backup = s.session.State().pages.active == Page::Backup;
             s.prompts.QueueFile(SomeFile(s, r, backup ? "reg" : "conf"));
             return s.session.LoadFile();
         },
         true, false},
        {"backup action",
         [](const SessionState& st, const Offers&) { return OnPage(st, Page::Backup); },
         [](SessionUnderTest& s, std::mt19937& r) {
             std::vector<BackupAction> actions = {BackupAction::Delete};
             if (s.session.Offered().backupActions) {
                 actions.push_back(BackupAction::Create);
                 actions.push_back(BackupAction::Restore);
             }
             s.prompts.QueueFile(SomeFile(s, r, "reg"));
             s.prompts.QueueAnswer(Chance(r, 0.3) ? MessageAnswer::Yes : MessageAnswer::No);
             return s.session.ChooseBackupAction(Pick(actions, r));
         },
         false, false},
        {"backup mode and fields",
         [](const SessionState& st, const Offers&) {
             return OnPage(st, Page::Backup) && st.backup.modeEnabled;
         },
         [](SessionUnderTest& s, std::mt19937& r) {
             const Outcome outcome = s.session.ChooseBackupMode(
                 Chance(r, 0.5) ? OperatingMode::Rpu : OperatingMode::Rtr);
             if (s.session.State().backup.fieldsEnabled) {
                 s.session.SetObjectNumber(Pick(std::vector<QString>{"", "12", "a_b"}, r));
                 s.session.SetModuleAddress(Pick(std::vector<QString>{"", "3", "150", "x"}, r));
             }
             return outcome;
         },
         false, false},
        {"read a firmware file",
         [](const SessionState& st, const Offers& o) {
             return OnPage(st, Page::Main) && st.firmware.listShown && o.modeChoice &&
                    !st.firmware.files.isEmpty();
         },
         [](SessionUnderTest& s, std::mt19937& r) {
             const int count = static_cast<int>(s.session.State().firmware.files.size());
             return s.session.ReadFirmwareFile(static_cast<int>(r() % (count + 1)) - 1);
         },
         true, false},
        // The upload's button is on the main page, shown with the firmware list.
        {"update the firmware",
         [](const SessionState& s, const Offers& o) {
             return o.upload && s.pages.shown && s.pages.active == Page::Main &&
                    s.firmware.listShown;
         },
         [](SessionUnderTest& s, std::mt19937& r) {
             s.prompts.QueueAnswer(Chance(r, 0.5) ? MessageAnswer::Yes : MessageAnswer::No);
             return s.session.UpdateFirmware();
         },
         true, false},
        {"switch a fault", Always,
         [](SessionUnderTest& s, std::mt19937& r) {
             SimulatedFaults& f = s.unit.Faults();
             switch (r() % 9) {
             case 0:
                 s.transport.FailWrite(1 + r() % 40);
                 break;
             case 1:
                 s.transport.FailRead(1 + r() % 40);
                 break;
             case 2:
                 f.badHeader = !f.badHeader;
                 break;
             case 3:
                 f.badCrc = !f.badCrc;
                 break;
             case 4:
                 f.answerStatus = f.answerStatus ? 0 : 1;
                 break;
             case 5:
                 f.silent = !f.silent;
                 break;
             case 6:
                 f.wrongMarkByte = f.wrongMarkByte < 0 ? 1 : -1;
                 break;
             case 7:
                 f.unitCount = static_cast<unsigned>(r() % 3);
                 break;
             default:
                 s.unit.Faults() = SimulatedFaults{};
                 s.transport.FailWrite(0);
                 s.transport.FailRead(0);
                 break;
             }
             return Outcome{};
         },
         false, false},
    };
}

// Files the dialogs may name: a good settings file, a good backup file and
// files that are no such files; firmware files of both families, one newer.
// Written once (a save syncs the disk) and copied into each sequence's folder.
void PutFiles(SessionUnderTest& s) {
    static SessionUnderTest templateFolder;
    static const bool written = [] {
        SessionUnderTest& t = templateFolder;
        QStringList settings;
        for (int i = 0; i < 96; ++i)
            settings.append(QStringLiteral("0"));
        WriteLines(t.Path(QStringLiteral("conf/good.cfg")), settings);
        QStringList backup;
        for (int i = 0; i < 1792; ++i)
            backup.append(QString::number(i % 256));
        WriteLines(t.Path(QStringLiteral("reg/good.rrg")), backup);
        WriteLines(t.Path(QStringLiteral("reg/klt_rtr_9_081226_object_4_conf_2.rrg")), backup);
        for (const char* folder : {"conf", "reg"})
            WriteLines(t.Path(QStringLiteral("%1/bad.txt").arg(folder)), {QStringLiteral("x")});
        t.PutFirmwareFile(QStringLiteral("klt-rpu_10_4.bin"), 104);
        t.PutFirmwareFile(QStringLiteral("klt-rpu_10_6.bin"), 106, 138);
        t.PutFirmwareFile(QStringLiteral("klt-mro_2_1.bin"), 21);
        return true;
    }();
    (void)written;
    for (const char* folder : {"conf", "reg", "base"}) {
        const QDir from(templateFolder.Path(QString::fromLatin1(folder)));
        for (const QString& name : from.entryList(QDir::Files))
            QFile::copy(from.filePath(name), s.Path(QStringLiteral("%1/%2").arg(folder, name)));
    }
}

// The tabs the Parts give a unit of that identity with mode chosen.
std::array<bool, 3> ExpectedTabs(const UnitIdentity& unit, OperatingMode chosen) {
    const bool settingsPages = unit.DeviceVersion >= SettingsPagesVersion;
    if (unit.DeviceMode == DeviceModePartner)
        return {false, false, false};
    if (chosen != OperatingMode::None && FirmwareFamilyOf(chosen) != unit.DeviceMode)
        return {false, false, false};
    if (unit.DeviceMode == DeviceModeRelayModule)
        return {false, true, false};
    return {true, chosen == OperatingMode::Rtr && settingsPages,
            chosen == OperatingMode::Rpu && settingsPages};
}

std::array<bool, 3> DemoTabs(OperatingMode chosen) {
    if (chosen == OperatingMode::Rpu)
        return {true, false, true};
    if (chosen == OperatingMode::Rtr)
        return {true, true, false};
    return {false, true, false};
}

// Whether an operation ended with the link established anew: a failed
// exchange followed by a new connection (after a firmware upload whose link
// break failed, the unit is connected again). The version check that follows
// the new connection may still fail the upload: the unit then runs other
// firmware than was sent, over a link that works.
bool EndsConnectedAnew(const Outcome& outcome) {
    for (auto shown = outcome.shown.rbegin(); shown != outcome.shown.rend(); ++shown) {
        if (shown->note.id == msg::Connected)
            return true;
        if (shown->note.id != msg::VersionNotUploaded)
            return false;
    }
    return false;
}

// Checks what must hold after a step; returns what does not.
std::string Broken(const SessionUnderTest& s, const Act& act, const Outcome& outcome,
                   const std::vector<quint32>& imageBefore, const PageState& releBefore,
                   const PageState& rpuBefore) {
    std::ostringstream problems;
    const SessionState& state = s.session.State();
    const Offers offers = OffersOf(state);
    if (outcome.failure == Failure::Unit && state.connection == Connection::Connected &&
        !EndsConnectedAnew(outcome))
        problems << "a failed exchange left the session connected; ";
    const bool imageChanged = s.session.Image().Values() != imageBefore;
    if (imageChanged && !act.refills)
        problems << "the working image changed; ";
    if (act.reads && outcome.failure == Failure::Unit &&
        (imageChanged || s.session.PageModel(Page::ReleSettings).State() != releBefore ||
         s.session.PageModel(Page::RpuSettings).State() != rpuBefore))
        problems << "a failed read changed the image or a page; ";
    const std::array<bool, 3> tabs = {state.pages.backupTab, state.pages.releTab,
                                      state.pages.rpuTab};
    switch (state.connection) {
    case Connection::NotConnected:
        if (state.pages.shown || state.unit.DeviceMode != DeviceModeNone)
            problems << "not connected, but the pages or a unit are shown; ";
        break;
    case Connection::Demo:
        if (!state.pages.shown || tabs != DemoTabs(state.firmware.chosen))
            problems << "demo pages disagree with the mode; ";
        break;
    case Connection::Connected: {
        const UnitIdentity expected = IdentifyUnit(state.unit.DeviceVersion);
        if (state.unit.DeviceMode != expected.DeviceMode ||
            state.typeTextId != expected.TypeTextId ||
            state.versionText.toStdString() != FormatDeviceVersion(state.unit.DeviceVersion))
            problems << "the identity disagrees with the version; ";
        if (!s.unit.IsOpen())
            problems << "connected to a closed unit; ";
        if (tabs != ExpectedTabs(state.unit, state.firmware.chosen))
            problems << "the tabs disagree with the unit and the mode; ";
        break;
    }
    case Connection::LinkFailed:
        if (!state.pages.shown)
            problems << "link failed, but the pages are hidden; ";
        break;
    }
    const bool activeTabShown = state.pages.active == Page::Main ||
                                (state.pages.active == Page::Backup && tabs[0]) ||
                                (state.pages.active == Page::ReleSettings && tabs[1]) ||
                                (state.pages.active == Page::RpuSettings && tabs[2]);
    if (state.pages.shown && !activeTabShown)
        problems << "the active page has no tab; ";
    if (offers.connect == offers.disconnect && state.connection != Connection::Demo)
        problems << "connect and disconnect offered alike; ";
    if (state.firmware.work != FirmwareWork::None)
        problems << "firmware work left running; ";
    if (!s.prompts.busy.empty() && s.prompts.busy.back())
        problems << "the hourglass stays; ";
    return problems.str();
}

// Follows the exchange log for the order the unit expects: blocks are read
// and written over a link the pages opened (0xAA), firmware never goes over
// that one (the main page opens the link for it with 0xA0; after a failed
// opening the upload is tried all the same, and fails). A break, a failed
// opening or a new open of the unit leaves no link.
class LinkOrder {
  public:
    // The entries logged since the last call; what went out of order.
    std::string Check(const ExchangeLog& log) {
        std::ostringstream problems;
        const auto& entries = log.Entries();
        const std::uint64_t fresh = log.AddedCount() - seen_;
        seen_ = log.AddedCount();
        for (auto entry = entries.end() - static_cast<std::ptrdiff_t>(fresh);
             entry != entries.end(); ++entry) {
            const QString& operation = entry->operation;
            if (operation == QLatin1String("open-link pages"))
                link_ = entry->result == 0 ? Link::Pages : Link::None;
            else if (operation == QLatin1String("open-link main"))
                link_ = entry->result == 0 ? Link::Main : Link::None;
            else if (operation == QLatin1String("close-link") ||
                     operation == QLatin1String("open-unit"))
                link_ = Link::None;
            else if (operation.contains(QLatin1String("-blocks ")) && link_ != Link::Pages)
                problems << operation.toStdString() << " without the pages' link; ";
            else if (operation.startsWith(QLatin1String("upload ")) && link_ == Link::Pages)
                problems << operation.toStdString() << " over the pages' link; ";
        }
        return problems.str();
    }

  private:
    enum class Link { None, Main, Pages };
    Link link_ = Link::None;
    std::uint64_t seen_ = 0;
};

// Runs one sequence; an empty text when everything held, else what broke.
std::string RunSequence(unsigned long seed, const std::vector<Act>& acts, int* stepsRun) {
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    SessionUnderTest s(Pick(std::vector<std::uint8_t>{104, 104, 103, 21, 45}, random));
    PutFiles(s);
    std::ostringstream trail;
    LinkOrder linkOrder;
    const int steps = 1 + static_cast<int>(random() % 30);
    for (int step = 0; step < steps; ++step) {
        std::vector<const Act*> offered;
        const SessionState& state = s.session.State();
        const Offers offers = s.session.Offered();
        for (const Act& act : acts)
            if (act.offered(state, offers))
                offered.push_back(&act);
        const Act& act = *Pick(offered, random);
        trail << act.name << "; ";
        const std::vector<quint32> imageBefore = s.session.Image().Values();
        const PageState releBefore = s.session.PageModel(Page::ReleSettings).State();
        const PageState rpuBefore = s.session.PageModel(Page::RpuSettings).State();
        Outcome outcome;
        try {
            outcome = act.run(s, random);
        } catch (const std::exception& error) {
            return trail.str() + " threw " + error.what();
        }
        s.prompts.ClearScript();
        ++*stepsRun;
        const std::string broken = Broken(s, act, outcome, imageBefore, releBefore, rpuBefore) +
                                   linkOrder.Check(s.session.Log());
        if (!broken.empty())
            return trail.str() + " -> " + broken;
    }
    return {};
}

TEST(RandomSession, InvariantsHoldOverSeededSequences) {
    const unsigned long firstSeed = EnvNumber("TUNBOX_SOAK_SEED", 20261212);
    const unsigned long sequences = EnvNumber("TUNBOX_SOAK_SEQUENCES", 2000);
    const std::vector<Act> acts = Acts();
    int steps = 0;
    for (unsigned long i = 0; i < sequences; ++i) {
        const unsigned long seed = firstSeed + i;
        const std::string broken = RunSequence(seed, acts, &steps);
        ASSERT_TRUE(broken.empty())
            << "sequence with seed " << seed << " (replay: make soak SEED=" << seed
            << " SEQUENCES=1): " << broken;
    }
    RecordProperty("sequences", static_cast<int>(sequences));
    RecordProperty("steps", steps);
    std::printf("%lu sequences, %d steps, first seed %lu\n", sequences, steps, firstSeed);
}

} // namespace
} // namespace tunbox

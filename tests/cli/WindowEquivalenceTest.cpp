// "settings write" writes what the window writes after the same file was
// loaded on that page and Write was pressed, the other page showing the
// unit's contents: the window's acts driven on its session, the job on its
// own, each against a unit that starts alike.
#include "CliTestSupport.h"

#include "model/FactoryDefaults.h"
#include "session/Session.h"
#include "session/UnitJobs.h"

#include <gtest/gtest.h>

namespace tunbox::test {
namespace {

struct EquivalenceCase {
    const char* name;
    Page page;
    // The unit starts with the changed settings and the file holds the factory
    // settings, or the other way round.
    bool unitChanged;
};

void PrintTo(const EquivalenceCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowEquivalenceTest : public ::testing::TestWithParam<EquivalenceCase> {
  protected:
    SessionServices ServicesOf(UnitBench& bench) {
        return {bench.unit, bench.runner, bench.prompts, dir.path(), QDate(2026, 12, 8)};
    }
    static void Start(UnitBench& bench, const std::vector<quint32>& settings) {
        for (std::size_t i = 0; i < settings.size(); ++i)
            bench.unit.Memory()[7 * 256 + i] = static_cast<std::uint8_t>(settings[i]);
    }

    QTemporaryDir dir;
};

TEST_P(WindowEquivalenceTest, SettingsWriteEqualsTheWindowsLoadAndWrite) {
    const EquivalenceCase& c = GetParam();
    const std::vector<quint32> factory(FactoryDefaults().begin(), FactoryDefaults().end());
    const std::vector<quint32> unitSettings = c.unitChanged ? ChangedSettings() : factory;
    const QString file = dir.filePath(QStringLiteral("site.cfg"));
    WriteBytes(file, SettingsFileText(c.unitChanged ? factory : ChangedSettings()));

    UnitBench window;
    Start(window, unitSettings);
    {
        Session session(ServicesOf(window));
        session.ChooseWorkMode(false);
        ASSERT_TRUE(session.Connect().Ok());
        // The other page first, in the mode that shows it, so that it shows
        // the unit's contents; then the page itself in its own mode.
        const OperatingMode otherMode =
            c.page == Page::ReleSettings ? OperatingMode::Rpu : OperatingMode::Rtr;
        const OperatingMode pageMode =
            c.page == Page::ReleSettings ? OperatingMode::Rtr : OperatingMode::Rpu;
        session.ChooseOperatingMode(otherMode);
        ASSERT_TRUE(
            session.EnterPage(c.page == Page::ReleSettings ? Page::RpuSettings : Page::ReleSettings)
                .Ok());
        ASSERT_TRUE(session.EnterPage(Page::Main).Ok());
        session.ChooseOperatingMode(pageMode);
        ASSERT_TRUE(session.EnterPage(c.page).Ok());
        window.prompts.chosenFile = file;
        ASSERT_TRUE(session.LoadFile().Ok());
        ASSERT_TRUE(session.WriteUnit().Ok());
    }

    UnitBench job;
    Start(job, unitSettings);
    UnitJobs jobs(ServicesOf(job));
    ASSERT_TRUE(jobs.WriteSettings(c.page, file).Ok());

    EXPECT_EQ(SettingsBlockOf(job.unit), SettingsBlockOf(window.unit));
}

TEST_P(WindowEquivalenceTest, FactorySettingsEqualTheWindowsDefaultsAndWrite) {
    const EquivalenceCase& c = GetParam();
    const std::vector<quint32> factory(FactoryDefaults().begin(), FactoryDefaults().end());
    const std::vector<quint32> unitSettings = c.unitChanged ? ChangedSettings() : factory;

    UnitBench window;
    Start(window, unitSettings);
    {
        Session session(ServicesOf(window));
        session.ChooseWorkMode(false);
        ASSERT_TRUE(session.Connect().Ok());
        session.ChooseOperatingMode(c.page == Page::ReleSettings ? OperatingMode::Rtr
                                                                 : OperatingMode::Rpu);
        ASSERT_TRUE(session.EnterPage(c.page).Ok());
        ASSERT_TRUE(session.ApplyFactorySettings().Ok());
        ASSERT_TRUE(session.WriteUnit().Ok());
    }

    UnitBench job;
    Start(job, unitSettings);
    UnitJobs jobs(ServicesOf(job));
    ASSERT_TRUE(jobs.WriteFactorySettings(c.page).Ok());

    // The other page the window never showed packs its first state, so only
    // the page itself is compared.
    const auto pageBytes = [&c](const std::vector<quint32>& block) {
        return c.page == Page::ReleSettings
                   ? std::vector<quint32>(block.begin(), block.begin() + 45)
                   : std::vector<quint32>(block.begin() + 49, block.begin() + 96);
    };
    EXPECT_EQ(pageBytes(SettingsBlockOf(job.unit)), pageBytes(SettingsBlockOf(window.unit)));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, WindowEquivalenceTest,
    ::testing::Values(EquivalenceCase{"rtrOnChangedUnit", Page::ReleSettings, true},
                      EquivalenceCase{"rpuOnChangedUnit", Page::RpuSettings, true},
                      EquivalenceCase{"rtrOnFactoryUnit", Page::ReleSettings, false},
                      EquivalenceCase{"rpuOnFactoryUnit", Page::RpuSettings, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tunbox::test

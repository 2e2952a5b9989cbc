// The commissioning report: its PDF rendered from the factory settings of both
// settings pages, and the whole report of a simulated 10_4 unit as the
// window's "Отчёт" makes it (connect, the page entry, the settings block and
// the registration memory read with the unit's real pauses, the PDF written).
// Goal: well under a second for the whole.
#include "app/MessageTable.h"
#include "link/SimulatedUnit.h"
#include "link/UnitPause.h"
#include "model/FactoryDefaults.h"
#include "report/ReportDocument.h"
#include "session/ExchangeRunner.h"
#include "session/Session.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace tunbox {
namespace {

std::vector<quint32> Factory() {
    return {FactoryDefaults().begin(), FactoryDefaults().end()};
}

void BM_ReportPdfOfBothPages(benchmark::State& state) {
    const UnitContext repeater{false, 0, OperatingMode::Rtr};
    ReportFacts facts;
    facts.programName = QStringLiteral("TunBox-RPU-KLT");
    facts.programVersion = ProgramVersion();
    facts.when = QDateTime::currentDateTime();
    facts.unitTypeTextId = 10005;
    facts.versionText = QStringLiteral("10_4");
    facts.confCode = QStringLiteral("42");
    facts.pages = {{false, *DescribeImage(ReleRules(), Factory(), repeater, &Msg)},
                   {true, *DescribeImage(RpuRules(), Factory(), repeater, &Msg)}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        const FileOutcome outcome = WriteReportPdf(BuildReport(facts), path);
        if (!outcome.Ok())
            state.SkipWithError("the report could not be written");
    }
}
BENCHMARK(BM_ReportPdfOfBothPages)->Unit(benchmark::kMillisecond);

// Answers the save dialog with the report's path; shows nothing.
class SavePrompts final : public Prompts {
  public:
    explicit SavePrompts(QString path) : path_(std::move(path)) {}
    void ShowStatus(const Note&) override {}
    void SetProgress(int) override {}
    MessageAnswer ShowBox(const Box& box) override {
        return box.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
    QString ChooseFile(const FileChoice&) override { return path_; }
    void SetBusy(bool) override {}

  private:
    QString path_;
};

void BM_ReportOfASimulatedUnit(benchmark::State& state) {
    QTemporaryDir dir;
    SimulatedUnit unit(
        104, std::vector<std::uint8_t>(FactoryDefaults().begin(), FactoryDefaults().end()));
    SavePrompts prompts(dir.filePath(QStringLiteral("report.pdf")));
    BlockingExchangeRunner runner(unit, {[](int) {}, [](int, int) {}}, WaitUnitPause);
    Session session(SessionServices{unit, runner, prompts, dir.path()});
    session.Connect();
    session.ChooseOperatingMode(OperatingMode::Rtr);
    session.EnterPage(Page::ReleSettings);
    for (auto _ : state) {
        const Outcome outcome =
            session.SaveReport([](const CommissioningReport& report, const QString& path) {
                return WriteReportPdf(report, path);
            });
        if (!outcome.Ok())
            state.SkipWithError("the report failed");
    }
}
BENCHMARK(BM_ReportOfASimulatedUnit)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tunbox

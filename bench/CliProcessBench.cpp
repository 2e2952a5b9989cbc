// tunbox-rpu-klt-cli as whole processes against the simulated unit, each
// beside its baseline: identify beside a minimal QtCore program that starts
// and ends (goal: at most 1.3 times its time), settings write beside that
// start plus the pauses the protocol mandates for its exchanges (goal: at
// most 1.05 times).
#include "app/BuiltInMessages.h"
#include "link/SimulatedUnit.h"
#include "model/FactoryDefaults.h"
#include "model/ProcessEnd.h"
#include "session/ExchangeRunner.h"
#include "session/UnitJobs.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace tunbox {
namespace {

constexpr int BaselineRuns = 30;

// Runs program with arguments, its output thrown away; its wall time in ms.
double RunMs(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {0, 1, 2})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null",
                                         stream == 0 ? O_RDONLY : O_WRONLY, 0);
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(child, &status, 0);
    const auto ended = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(ended - started).count();
}

// The minimal QtCore program's start and end, on average.
double StartMs() {
    static const double ms = [] {
        const std::vector<std::string> program{TUNBOX_QTCORE_START_PATH};
        for (int i = 0; i < 3; ++i)
            RunMs(program);
        double sum = 0;
        for (int i = 0; i < BaselineRuns; ++i)
            sum += RunMs(program);
        return sum / BaselineRuns;
    }();
    return ms;
}

class NoPrompts final : public Prompts {
  public:
    void ShowStatus(const Note&) override {}
    void SetProgress(int) override {}
    MessageAnswer ShowBox(const Box&) override { return MessageAnswer::No; }
    QString ChooseFile(const FileChoice&) override { return {}; }
    void SetBusy(bool) override {}
};

// A data folder with a settings file of the factory settings.
struct DataFolder {
    DataFolder() {
        QFile file(Settings());
        if (file.open(QIODevice::WriteOnly))
            for (const quint32 value : FactoryDefaults())
                file.write(QByteArray::number(value) + "\r\n");
    }
    std::string Path() const { return dir.path().toStdString(); }
    QString Settings() const { return dir.filePath(QStringLiteral("site.cfg")); }

    QTemporaryDir dir;
};

// The pauses the protocol mandates for the exchanges of a settings write,
// counted on the same job run in this process.
double SettingsWritePausesMs(const DataFolder& data) {
    const auto& defaults = FactoryDefaults();
    SimulatedUnit unit(104, std::vector<std::uint8_t>(defaults.begin(), defaults.end()));
    double paused = 0;
    BlockingExchangeRunner runner(unit, {}, [&paused](int ms) { paused += ms; });
    NoPrompts prompts;
    UnitJobs jobs(SessionServices{unit, runner, prompts, data.dir.path()});
    jobs.WriteSettings(Page::ReleSettings, data.Settings());
    return paused;
}

// Runs the command line program with arguments once per iteration and reports
// its average wall time beside the baseline.
void Measure(benchmark::State& state, const std::vector<std::string>& arguments,
             double baselineMs) {
    std::vector<std::string> command{TUNBOX_CLI_PATH};
    command.insert(command.end(), arguments.begin(), arguments.end());
    RunMs(command); // the first run meets cold caches
    double sum = 0;
    int runs = 0;
    for (auto _ : state) {
        const double ms = RunMs(command);
        if (ms < 0) {
            state.SkipWithError("the command failed");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
        sum += ms;
        ++runs;
    }
    state.counters["wall_ms"] = sum / runs;
    state.counters["baseline_ms"] = baselineMs;
    state.counters["ratio"] = sum / runs / baselineMs;
}

void BM_QtCoreStart(benchmark::State& state) {
    const std::vector<std::string> program{TUNBOX_QTCORE_START_PATH};
    double sum = 0;
    int runs = 0;
    for (auto _ : state) {
        const double ms = RunMs(program);
        state.SetIterationTime(ms / 1000.0);
        sum += ms;
        ++runs;
    }
    state.counters["wall_ms"] = sum / runs;
}
BENCHMARK(BM_QtCoreStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BaselineRuns);

void BM_CliIdentify(benchmark::State& state) {
    const DataFolder data;
    Measure(state, {"--data-dir", data.Path(), "--simulate", "104", "identify"}, StartMs());
}
BENCHMARK(BM_CliIdentify)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BaselineRuns);

void BM_CliSettingsWrite(benchmark::State& state) {
    const DataFolder data;
    const double pauses = SettingsWritePausesMs(data);
    state.counters["pauses_ms"] = pauses;
    Measure(state,
            {"--data-dir", data.Path(), "--simulate", "104", "--quiet", "settings", "write",
             "--page", "rtr", data.Settings().toStdString()},
            StartMs() + pauses);
}
BENCHMARK(BM_CliSettingsWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace tunbox

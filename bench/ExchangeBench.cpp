// Exchanges with the simulated unit through the window's exchange runner, with
// the real pauses the unit needs. Each reports its wall time beside the sum of
// the pauses the protocol mandates for it (goal: a ratio of at most 1.03 for
// block transfers, 1.05 for an upload) and the longest gap between two turns of
// the window's event loop meanwhile (goal: at most 20 ms). Refilling the working
// image with a 256 KiB firmware image must take well under 50 ms.
#include "BenchFirmwareFile.h"
#include "files/FirmwareFile.h"
#include "link/BlockTransfer.h"
#include "link/CommandFrame.h"
#include "link/FirmwareUpload.h"
#include "link/LinkInit.h"
#include "link/SimulatedUnit.h"
#include "link/UnitPause.h"
#include "model/WorkingImage.h"
#include "ui/common/Dialogs.h"
#include "ui/common/ThreadedExchangeRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace tunbox {
namespace {

class NoDialogs final : public Dialogs {
  public:
    MessageAnswer ShowMessage(const QString&, const QString&, MessageIcon,
                              MessageButtons) override {
        return MessageAnswer::Ok;
    }
    QString GetOpenFileName(const FileDialogRequest&) override { return {}; }
    QString GetSaveFileName(const FileDialogRequest&) override { return {}; }
    void SetHourglass(bool) override {}
    bool OpenUrl(const QUrl&) override { return false; }
};

// A window with a status line and a progress bar the reports go to, and a
// runner whose pauses really wait and are summed.
struct Bench {
    Bench() : unit(104) {
        unit.OpenUnit();
        window.resize(400, 100);
        status.setParent(&window);
        progress.setParent(&window);
        window.show();
    }

    // Runs exchange once; adds its figures to the benchmark's counters.
    template <typename Exchange> void RunOnce(benchmark::State& state, Exchange&& exchange) {
        // As between two clicks, the window first paints what the last
        // exchange left it, before this one is timed.
        QCoreApplication::processEvents();
        mandatedMs = 0;
        qint64 lastTurn = 0;
        qint64 longestGap = 0;
        QElapsedTimer clock;
        // A turn of the loop every millisecond at most, so measuring does not
        // take the processor from the exchange's worker.
        QTimer turns;
        turns.setTimerType(Qt::PreciseTimer);
        turns.setInterval(1);
        QObject::connect(&turns, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longestGap = std::max(longestGap, now - lastTurn);
            lastTurn = now;
        });
        clock.start();
        turns.start();
        const auto started = std::chrono::steady_clock::now();
        runner.Run(exchange);
        const double wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
        longestGap = std::max(longestGap, clock.nsecsElapsed() - lastTurn);
        turns.stop();
        state.SetIterationTime(wallMs / 1000.0);
        wallSum += wallMs;
        mandatedSum += mandatedMs;
        worstGapMs = std::max(worstGapMs, longestGap / 1e6);
        ++runs;
    }

    // Runs exchange once per iteration of state and reports the figures.
    template <typename Exchange> void Measure(benchmark::State& state, Exchange&& exchange) {
        for (auto _ : state)
            RunOnce(state, exchange);
        Report(state);
    }

    void Report(benchmark::State& state) const {
        state.counters["wall_ms"] = wallSum / runs;
        state.counters["mandated_ms"] = mandatedSum / runs;
        if (mandatedSum > 0)
            state.counters["ratio"] = wallSum / mandatedSum;
        state.counters["longest_gap_ms"] = worstGapMs;
    }

    SimulatedUnit unit;
    NoDialogs dialogs;
    QWidget window;
    QStatusBar status;
    QProgressBar progress;
    double mandatedMs = 0;
    double wallSum = 0;
    double mandatedSum = 0;
    double worstGapMs = 0;
    int runs = 0;
    ThreadedExchangeRunner runner{
        unit, dialogs,
        ExchangeRunner::Display{[this](int percent) { progress.setValue(percent); },
                                [this](int id, int percent) {
                                    status.showMessage(
                                        QStringLiteral("%1 %2").arg(id).arg(percent));
                                }},
        [this](int ms) {
            mandatedMs += ms;
            WaitUnitPause(ms);
        }};
};

void BM_LinkInitialisation(benchmark::State& state) {
    Bench bench;
    bench.Measure(state, [](Transport& t, LinkHost&) {
        UnitIdentity identity;
        return OpenLink(t, CmdLink, identity);
    });
}
BENCHMARK(BM_LinkInitialisation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_WriteBlocks(benchmark::State& state) {
    const auto count = static_cast<std::uint8_t>(state.range(0));
    const std::uint8_t address = count == 1 ? SettingsBlockAddress : RegistrationBlockAddress;
    Bench bench;
    const std::vector<std::uint32_t> data(count * BlockLength, 0x5A);
    bench.Measure(
        state, [&](Transport& t, LinkHost& h) { return WriteBlocks(t, h, count, address, data); });
}
BENCHMARK(BM_WriteBlocks)
    ->Arg(1)
    ->Arg(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_ReadBlocks(benchmark::State& state) {
    const auto count = static_cast<std::uint8_t>(state.range(0));
    const std::uint8_t address = count == 1 ? SettingsBlockAddress : RegistrationBlockAddress;
    Bench bench;
    std::vector<std::uint32_t> data(count * BlockLength, 0);
    bench.Measure(
        state, [&](Transport& t, LinkHost& h) { return ReadBlocks(t, h, count, address, data); });
}
BENCHMARK(BM_ReadBlocks)
    ->Arg(1)
    ->Arg(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

// The same read on the calling thread, without the runner: what the exchange
// itself costs beyond its pause, apart from handing it to the worker.
void BM_ReadBlocksWithoutRunner(benchmark::State& state) {
    const auto count = static_cast<std::uint8_t>(state.range(0));
    const std::uint8_t address = count == 1 ? SettingsBlockAddress : RegistrationBlockAddress;
    SimulatedUnit unit(104);
    unit.OpenUnit();
    class PacedHost final : public LinkHost {
      public:
        void SetProgress(int) override {}
        void ShowStatus(int, int) override {}
        void Pause(int ms) override {
            mandatedMs += ms;
            WaitUnitPause(ms);
        }
        void ProcessEvents() override {}
        double mandatedMs = 0;
    } host;
    std::vector<std::uint32_t> data(count * BlockLength, 0);
    double wallSum = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        ReadBlocks(unit, host, count, address, data);
        const double wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
        state.SetIterationTime(wallMs / 1000.0);
        wallSum += wallMs;
    }
    state.counters["ratio"] = wallSum / host.mandatedMs;
}
BENCHMARK(BM_ReadBlocksWithoutRunner)
    ->Arg(1)
    ->Arg(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

// A 65,546-byte image (10 + 64 x 1024) with a valid opening frame.
std::vector<std::uint32_t> UploadImage() {
    std::vector<std::uint32_t> image(10 + 64 * 1024, 0xA5);
    const CommandFrame frame = BuildCommandFrame(CmdFirmware, 105, 0);
    std::copy(frame.begin(), frame.end(), image.begin());
    return image;
}

void BM_UploadFirmware(benchmark::State& state) {
    Bench bench;
    const std::vector<std::uint32_t> image = UploadImage();
    bench.Measure(state, [&](Transport& t, LinkHost& h) {
        return UploadFirmware(t, h, image, image.size());
    });
}
BENCHMARK(BM_UploadFirmware)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A 262,154-byte firmware file read off the window's thread and put into the
// working image, as a click on the file list does: the longest event-loop gap
// meanwhile, and the wall time.
void BM_FirmwareFileIntoWorkingImage(benchmark::State& state) {
    Bench bench;
    WorkingImage image;
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&image);
    const QString& path = BenchFirmwarePath();
    bench.Measure(state, [&](Transport&, LinkHost&) {
        FirmwareRead read = ReadFirmwareFile(path, OperatingMode::Rpu);
        // The window's side of the click, timed with it.
        QMetaObject::invokeMethod(
            &image,
            [&] { image.Refill(std::vector<quint32>(read.image.begin(), read.image.end())); },
            Qt::BlockingQueuedConnection);
        return read.result;
    });
}
BENCHMARK(BM_FirmwareFileIntoWorkingImage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The working image refilled with a 256 KiB firmware image while TempListB2
// views it, as a firmware file read leaves it.
void BM_RefillWorkingImage(benchmark::State& state) {
    WorkingImage image;
    QListView view;
    view.setUniformItemSizes(true);
    view.setModel(&image);
    view.hide();
    std::vector<quint32> values(262144);
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = static_cast<quint32>(k % 256);
    for (auto _ : state) {
        image.Refill(values);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_RefillWorkingImage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tunbox

// A whole write as the window makes it: the registration memory (7 blocks)
// written through the session and read back to verify it, on the window's
// exchange runner with the real pauses the unit needs. Reported beside the
// mandated pauses of both exchanges (goal: at most 1.03), once with the
// exchange log at its normal level and once with every byte detailed (goal:
// the two at most 1.01 apart).
#include "app/BuiltInMessages.h"
#include "app/LanguageState.h"
#include "files/LineFile.h"
#include "link/SimulatedUnit.h"
#include "link/UnitPause.h"
#include "session/ExchangeLog.h"
#include "session/Session.h"
#include "ui/common/Dialogs.h"
#include "ui/common/ThreadedExchangeRunner.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace tunbox {
namespace {

class QuietDialogs final : public Dialogs {
  public:
    MessageAnswer ShowMessage(const QString&, const QString&, MessageIcon,
                              MessageButtons) override {
        return MessageAnswer::Yes;
    }
    QString GetOpenFileName(const FileDialogRequest&) override { return {}; }
    QString GetSaveFileName(const FileDialogRequest&) override { return {}; }
    void SetHourglass(bool) override {}
    bool OpenUrl(const QUrl&) override { return false; }
};

// Answers every question Yes and every file dialog with file.
class ScriptedPrompts final : public Prompts {
  public:
    QString file;
    void ShowStatus(const Note&) override {}
    void SetProgress(int) override {}
    MessageAnswer ShowBox(const Box& box) override {
        return box.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
    QString ChooseFile(const FileChoice&) override { return file; }
    void SetBusy(bool) override {}
};

void BM_VerifiedRegistrationWrite(benchmark::State& state) {
    ActivateLanguage(QString::fromLatin1(BuiltInLanguage));
    QTemporaryDir dir;
    SimulatedUnit unit(104);
    QuietDialogs dialogs;
    ScriptedPrompts prompts;
    double mandatedMs = 0;
    ThreadedExchangeRunner runner(
        unit, dialogs, ExchangeRunner::Display{[](int) {}, [](int, int) {}}, [&mandatedMs](int ms) {
            mandatedMs += ms;
            WaitUnitPause(ms);
        });
    Session session(SessionServices{unit, runner, prompts, dir.path()});
    session.Log().SetDetailed(state.range(0) != 0);

    QStringList lines;
    for (int i = 0; i < 1792; ++i)
        lines << QString::number((i * 7) % 256);
    prompts.file = dir.filePath(QStringLiteral("reg/klt_rpu_2_081226_object_9_conf_1.rrg"));
    if (!session.Connect().Ok() || !session.EnterPage(Page::Backup).Ok() ||
        !WriteLines(prompts.file, lines).Ok()) {
        state.SkipWithError("the session did not reach the backup page");
        return;
    }
    session.ChooseBackupAction(BackupAction::Restore);
    if (!session.LoadFile().Ok()) {
        state.SkipWithError("the backup file did not load");
        return;
    }

    double wallSum = 0;
    double mandatedSum = 0;
    for (auto _ : state) {
        mandatedMs = 0;
        const auto started = std::chrono::steady_clock::now();
        const Outcome outcome = session.WriteUnit();
        const double wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
        if (!outcome.Ok()) {
            state.SkipWithError("the write failed");
            return;
        }
        state.SetIterationTime(wallMs / 1000.0);
        wallSum += wallMs;
        mandatedSum += mandatedMs;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["wall_ms"] = wallSum / runs;
    state.counters["mandated_ms"] = mandatedSum / runs;
    state.counters["ratio"] = wallSum / mandatedSum;
    state.counters["log_entries"] = static_cast<double>(session.Log().Entries().size());
}
BENCHMARK(BM_VerifiedRegistrationWrite)
    ->ArgName("detailed_log")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace
} // namespace tunbox

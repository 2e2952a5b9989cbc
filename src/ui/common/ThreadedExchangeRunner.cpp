#include "ui/common/ThreadedExchangeRunner.h"

#include "ui/common/Dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QScopedValueRollback>

#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace tunbox {

// The exchange's host on the worker. Reports go to the window's thread in the
// order they are made, but a block transfer reports once per byte, far faster
// than a window repaints: reports that arrive while the window has not yet
// taken the last ones are merged, the latest percentage of a message replacing
// the one before. Every message shows, in order, and the last percentage of
// each; only percentages the window had no time to show are left out. Pauses
// are real waits on the worker; the window's own loop keeps it responsive.
class ThreadedExchangeRunner::WorkerHost final : public LinkHost {
  public:
    explicit WorkerHost(ThreadedExchangeRunner& runner) : runner_(runner) {}

    // A block transfer repeats each percentage for many bytes; a report that
    // says what the last one said is left out before it costs a lock.
    void SetProgress(int percent) override {
        if (percent == lastProgress_)
            return;
        lastProgress_ = percent;
        const std::lock_guard lock(mutex_);
        progress_ = percent;
        PostLocked();
    }
    void ShowStatus(int messageId, int percent) override {
        if (messageId == lastStatus_.first && percent == lastStatus_.second)
            return;
        lastStatus_ = {messageId, percent};
        const std::lock_guard lock(mutex_);
        if (!statuses_.empty() && statuses_.back().first == messageId)
            statuses_.back().second = percent;
        else
            statuses_.emplace_back(messageId, percent);
        PostLocked();
    }
    void Pause(int ms) override { runner_.sleep_(ms); }
    void ProcessEvents() override {}

  private:
    void PostLocked() {
        if (posted_)
            return;
        posted_ = true;
        QMetaObject::invokeMethod(
            &runner_, [this] { Deliver(); }, Qt::QueuedConnection);
    }

    // On the window's thread: shows what has come since the last delivery.
    void Deliver() {
        std::vector<std::pair<int, int>> statuses;
        std::optional<int> progress;
        {
            const std::lock_guard lock(mutex_);
            statuses.swap(statuses_);
            progress.swap(progress_);
            posted_ = false;
        }
        for (const auto& [messageId, percent] : statuses)
            runner_.display_.status(messageId, percent);
        if (progress)
            runner_.display_.progress(*progress);
    }

    ThreadedExchangeRunner& runner_;
    // The worker's own record of what it reported last.
    int lastProgress_ = -1;
    std::pair<int, int> lastStatus_{0, -1};
    std::mutex mutex_;
    bool posted_ = false;
    std::vector<std::pair<int, int>> statuses_;
    std::optional<int> progress_;
};

// One exchange handed to the worker: what to run, with which host, and the
// loop to end when it has run.
struct ThreadedExchangeRunner::Job {
    const Work& work;
    WorkerHost& host;
    QEventLoop& loop;
    std::exception_ptr failure;
};

ThreadedExchangeRunner::ThreadedExchangeRunner(Transport& transport, Dialogs& dialogs,
                                               Display display, Sleep sleep)
    : transport_(transport), dialogs_(dialogs), display_(std::move(display)),
      sleep_(std::move(sleep)) {}

ThreadedExchangeRunner::~ThreadedExchangeRunner() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable())
        worker_.join();
}

void ThreadedExchangeRunner::Serve() {
    for (;;) {
        Job* job = nullptr;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || job_ != nullptr; });
            if (job_ == nullptr)
                return;
            job = std::exchange(job_, nullptr);
        }
        try {
            job->work(transport_, job->host);
        } catch (...) {
            job->failure = std::current_exception();
        }
        // Queued behind every report the exchange made, so the loop ends only
        // after each has been shown.
        QMetaObject::invokeMethod(&job->loop, &QEventLoop::quit, Qt::QueuedConnection);
    }
}

void ThreadedExchangeRunner::RunWork(const Work& work) {
    // Exchanges never overlap: the session starts the next only after the last
    // returned, and no user input reaches the window in between.
    Q_ASSERT(!running_);
    const QScopedValueRollback<bool> running(running_, true);
    dialogs_.SetHourglass(true);
    QCoreApplication::instance()->installEventFilter(this);

    if (!worker_.joinable())
        worker_ = std::thread([this] { Serve(); });
    QEventLoop loop;
    WorkerHost host(*this);
    Job job{work, host, loop, nullptr};
    {
        const std::lock_guard lock(mutex_);
        job_ = &job;
    }
    wake_.notify_one();
    loop.exec();

    QCoreApplication::instance()->removeEventFilter(this);
    dialogs_.SetHourglass(false);
    // Whatever escaped the exchange goes on where the window reports it.
    if (job.failure)
        std::rethrow_exception(job.failure);
}

bool ThreadedExchangeRunner::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace tunbox

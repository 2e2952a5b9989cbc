#pragma once

#include "session/ExchangeRunner.h"

#include <QObject>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tunbox {

class Dialogs;

// Runs the window's exchanges with the unit, one at a time, on one worker
// thread that lives as long as the runner, while the window waits in a local
// event loop. Meanwhile the window repaints and its status line and progress
// bar follow the exchange's reports as they come, but it takes no mouse or
// keyboard input and shows the hourglass. Run returns once the exchange has
// ended and every report it made has been shown, so the session goes on at the
// same line, in the order its code reads. The exchanges stay synchronous and
// know no threads.
class ThreadedExchangeRunner final : public QObject, public ExchangeRunner {
    Q_OBJECT
  public:
    ThreadedExchangeRunner(Transport& transport, Dialogs& dialogs, Display display, Sleep sleep);
    ~ThreadedExchangeRunner() override;

    bool Running() const override { return running_; }

  protected:
    void RunWork(const Work& work) override;
    // Swallows the user's input to every window while an exchange runs.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class WorkerHost;
    struct Job;

    // The worker: waits for a job, runs it, waits for the next.
    void Serve();

    Transport& transport_;
    Dialogs& dialogs_;
    Display display_;
    Sleep sleep_;
    bool running_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    Job* job_ = nullptr;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace tunbox

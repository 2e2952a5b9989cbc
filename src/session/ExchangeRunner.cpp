/*
 * Runs each exchange on the calling thread. RunWork builds a Host that forwards progress and
 * status reports to the display callbacks, skipping any left empty, and performs pauses through
 * the sleep function; then it calls the work with the transport.
 */
#include "session/ExchangeRunner.h"

#include <utility>

namespace tunbox {

class BlockingExchangeRunner::Host final : public LinkHost {
  public:
    explicit Host(BlockingExchangeRunner& runner) : runner_(runner) {}

    void SetProgress(int percent) override {
        if (runner_.display_.progress)
            runner_.display_.progress(percent);
    }
    void ShowStatus(int messageId, int percent) override {
        if (runner_.display_.status)
            runner_.display_.status(messageId, percent);
    }
    void Pause(int ms) override {
        if (runner_.sleep_)
            runner_.sleep_(ms);
    }
    void ProcessEvents() override {}

  private:
    BlockingExchangeRunner& runner_;
};

BlockingExchangeRunner::BlockingExchangeRunner(Transport& transport, Display display, Sleep sleep)
    : transport_(transport), display_(std::move(display)), sleep_(std::move(sleep)) {}

void BlockingExchangeRunner::RunWork(const Work& work) {
    // Running() reads true for the span of the call, and the guard's destructor clears it on
    // return or when the work throws.
    struct Flag {
        bool& flag;
        explicit Flag(bool& f) : flag(f) { flag = true; }
        ~Flag() { flag = false; }
    } running(running_);
    Host host(*this);
    work(transport_, host);
}

} // namespace tunbox

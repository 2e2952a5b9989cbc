#pragma once

#include "link/LinkHost.h"
#include "link/Transport.h"

#include <functional>
#include <optional>
#include <type_traits>

namespace tunbox {

// Runs the session's exchanges with the unit, one at a time. An exchange is a
// synchronous call of the link layer; the runner gives it the transport and a
// host that paces it (real pauses) and passes its progress and status reports
// on to a display, in the order made. Run returns once the exchange has ended
// and its reports have been shown. The window runs exchanges on a worker
// thread while it keeps repainting; tests and the command line run them on the
// caller's thread (BlockingExchangeRunner).
class ExchangeRunner {
  public:
    // Where the exchange's reports go, on the thread that called Run.
    struct Display {
        std::function<void(int percent)> progress;
        std::function<void(int messageId, int percent)> status;
    };
    // Waits ms milliseconds: the unit's pacing.
    using Sleep = std::function<void(int ms)>;
    using Work = std::function<void(Transport&, LinkHost&)>;

    virtual ~ExchangeRunner() = default;

    // Runs exchange(transport, host) and returns what it returned.
    template <typename Exchange> auto Run(Exchange&& exchange) {
        using Result = std::invoke_result_t<Exchange&, Transport&, LinkHost&>;
        if constexpr (std::is_void_v<Result>) {
            RunWork([&](Transport& t, LinkHost& h) { exchange(t, h); });
        } else {
            std::optional<Result> result;
            RunWork([&](Transport& t, LinkHost& h) { result.emplace(exchange(t, h)); });
            return std::move(*result);
        }
    }

    // Whether an exchange is running (the program is not left meanwhile).
    virtual bool Running() const = 0;

  protected:
    virtual void RunWork(const Work& work) = 0;
};

// Runs each exchange on the calling thread: reports reach the display at once,
// pauses are slept.
class BlockingExchangeRunner final : public ExchangeRunner {
  public:
    BlockingExchangeRunner(Transport& transport, Display display, Sleep sleep);

    bool Running() const override { return running_; }

  protected:
    void RunWork(const Work& work) override;

  private:
    class Host;

    Transport& transport_;
    Display display_;
    Sleep sleep_;
    bool running_ = false;
};

} // namespace tunbox

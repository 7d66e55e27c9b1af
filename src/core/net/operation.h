/*
 * Lets a blocked thread run one asynchronous socket operation with a deadline. `run` posts the
 * start to the socket thread and waits on a future, which the completion handler fulfils. A timer
 * on the same thread cancels the operation when the deadline passes. Since the socket thread has
 * to complete the work, calling `run` on that thread would block it forever.
 */
#pragma once

#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <future>

#include "core/net/socket_thread.h"

// What the blocking socket classes are made of.
namespace qm {

using boost::system::error_code;

// Keeps only the message, so a caller that cares about a particular code must compare it before
// calling this.
inline void check(const error_code& error) {
    if (error) throw ErrorChain{error.message()};
}

/// One asynchronous operation with a deadline, as its blocked caller sees it.
class Operation : public std::enable_shared_from_this<Operation> {
public:
    struct Result {
        error_code error;
        std::size_t bytes = 0;
    };

    /// Calls `begin(handler)` on the socket thread and waits for that handler.
    template <class Begin>
    static Result run(Deadline deadline, Begin begin) {
        const auto operation = std::make_shared<Operation>();
        auto done = operation->done_.get_future();
        // `begin` can be captured by reference because the caller stays blocked in `done.get()`
        // until the operation has ended.
        asio::post(socket_thread(), [operation, deadline, &begin] {
            begin(operation->handler());
            if (deadline != no_deadline) operation->cancel_at(deadline);
        });
        const auto result = done.get();
        // An abort before the deadline has another cause, such as a closed socket, and is left to
        // the caller.
        if (result.error == asio::error::operation_aborted && Clock::now() >= deadline) throw TimedOut{};
        return result;
    }

private:
    struct Handler {
        std::shared_ptr<Operation> operation;

        // `bytes` has a default because connect and accept complete with an error code alone.
        void operator()(error_code error, std::size_t bytes = 0) const {
            operation->ended_ = true;
            operation->timer_.cancel();
            operation->done_.set_value({error, bytes});
        }
    };

    asio::cancellation_slot_binder<Handler, asio::cancellation_slot> handler() {
        return asio::bind_cancellation_slot(cancel_.slot(), Handler{shared_from_this()});
    }

    void cancel_at(Deadline deadline) {
        timer_.expires_at(deadline);
        timer_.async_wait([self = shared_from_this()](error_code) {
            // The timer may have expired with this callback already queued, when cancelling it
            // comes too late; `ended_` then prevents the signal. Both handlers run on the socket
            // thread, so the flag needs no lock.
            if (!self->ended_) self->cancel_.emit(asio::cancellation_type::terminal);
        });
    }

    std::promise<Result> done_;
    asio::steady_timer timer_{socket_thread()};
    asio::cancellation_signal cancel_;
    bool ended_ = false;
};

}  // namespace qm

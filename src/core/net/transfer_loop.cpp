#include "core/net/transfer_loop.h"

#include <curl/curl.h>

#include <thread>

#include "base/error.h"
#include "core/net/transfer.h"
#include "platform/system.h"

namespace qm {
namespace {

constexpr long kept_connections = 96;
constexpr int longest_sleep_ms = 60'000;
/// On Windows the library can sleep through a socket's becoming writable, which would stall an upload.
constexpr int longest_busy_sleep_ms = 20;

CURLM* open_multi() {
    CURLM* multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) fail("http client");
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, kept_connections);
    return multi;
}

}  // namespace

TransferLoop::TransferLoop() : multi_{open_multi()} {
    std::thread{&TransferLoop::run, this}.detach();
}

void TransferLoop::start(std::shared_ptr<Transfer> transfer) {
    post([this, transfer = std::move(transfer)] {
        running_.emplace(transfer->handle(), transfer);
        curl_multi_add_handle(multi_, transfer->handle());
    });
}

void TransferLoop::resume(std::shared_ptr<Transfer> transfer) {
    post([this, transfer = std::move(transfer)] {
        if (running_.contains(transfer->handle())) curl_easy_pause(transfer->handle(), CURLPAUSE_CONT);
    });
}

void TransferLoop::drop(std::shared_ptr<Transfer> transfer) {
    post([this, transfer = std::move(transfer)] { forget(transfer->handle()); });
}

void TransferLoop::post(std::function<void()> order) {
    orders_.lock()->push_back(std::move(order));
    curl_multi_wakeup(multi_);
}

void TransferLoop::run() {
    while (true) {
        const auto orders = std::exchange(*orders_.lock(), {});
        for (const auto& order : orders) order();

        int still_running = 0;
        curl_multi_perform(multi_, &still_running);
        finish_completed();
        // Once a round and not once a piece, so that a small file costs its reader a single wake-up.
        for (const auto& [handle, transfer] : running_) transfer->announce();
        const bool must_look_soon = !running_.empty() && platform::current_system() == System::Windows;
        curl_multi_poll(multi_, nullptr, 0, must_look_soon ? longest_busy_sleep_ms : longest_sleep_ms,
                        nullptr);
    }
}

void TransferLoop::finish_completed() {
    int waiting = 0;
    while (const auto* message = curl_multi_info_read(multi_, &waiting)) {
        const auto transfer = running_.at(message->easy_handle);
        const auto result = message->data.result;
        forget(transfer->handle());
        transfer->finish(result);
    }
}

void TransferLoop::forget(void* handle) {
    if (!running_.contains(handle)) return;
    curl_multi_remove_handle(multi_, handle);
    running_.erase(handle);
}

}  // namespace qm

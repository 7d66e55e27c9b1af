/*
 * Keeps the recorder's latest messages in a queue behind a lock. Each new line is stamped with the
 * local time and pushes out the oldest once the limit is passed; readers get a copy.
 */
#include "clips/recorder/recorder_log.h"

#include <fmt/core.h>

#include <deque>

#include "base/clock.h"
#include "base/guarded.h"

namespace qm::clips {
namespace {

constexpr std::size_t kept_lines = 300;

Guarded<std::deque<std::string>> recorder_log;

}  // namespace

void push_recorder_log(std::string_view text) {
    const auto lines = recorder_log.lock();
    lines->push_back(fmt::format("{} {}", format_local_time("%H:%M:%S"), text));
    if (lines->size() > kept_lines) lines->pop_front();
}

std::vector<std::string> recorder_log_lines() {
    const auto lines = recorder_log.lock();
    return {lines->begin(), lines->end()};
}

}  // namespace qm::clips

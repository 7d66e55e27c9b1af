#include "game/game_log.h"

#include <deque>
#include <map>
#include <thread>

#include "base/guarded.h"
#include "base/tasks.h"
#include "core/events.h"

namespace qm::game {
namespace {

constexpr std::size_t most_lines = 3000;
/// Paces a flood to what a page can take in and still answer a click.
constexpr auto pause_per_line = 100us;

struct GameLog {
    std::deque<std::string> lines;
    /// How many of the newest lines the pages have not been sent.
    std::size_t unsent = 0;
    bool has_sender = false;
};

struct LinePayload {
    std::string_view instance;
    std::string_view line;

    static void fields(auto& self, auto&& field) {
        field("instance", self.instance);
        field("line", self.line);
    }
};

Guarded<std::map<std::string, GameLog>> logs;
/// Held from taking lines until they are sent, which keeps them in order.
std::mutex sending;

std::vector<std::string> take_unsent(GameLog& log) {
    return {log.lines.end() - static_cast<std::ptrdiff_t>(std::exchange(log.unsent, 0)), log.lines.end()};
}

void send(const std::string& instance, const std::vector<std::string>& lines) {
    for (const auto& line : lines) emit_json_event("game-log", LinePayload{instance, line});
}

/// Answers how many lines it sent; at none, the log is left without a sender.
std::size_t send_next_lines(const std::string& instance) {
    const std::lock_guard in_order{sending};
    std::vector<std::string> lines;
    {
        const auto all = logs.lock();
        auto& log = all->at(instance);
        lines = take_unsent(log);
        log.has_sender = !lines.empty();
    }
    send(instance, lines);
    return lines.size();
}

void send_until_quiet(const std::string& instance) {
    while (const auto count = send_next_lines(instance)) std::this_thread::sleep_for(pause_per_line * count);
}

}  // namespace

std::vector<std::string> game_logs(const std::string& instance) {
    const std::lock_guard in_order{sending};
    std::vector<std::string> lines;
    std::vector<std::string> unsent;
    if (const auto all = logs.lock(); all->contains(instance)) {
        auto& log = all->at(instance);
        lines.assign(log.lines.begin(), log.lines.end());
        unsent = take_unsent(log);
    }
    send(instance, unsent);
    return lines;
}

void push_game_log_line(const std::string& instance, std::string line) {
    const auto all = logs.lock();
    auto& log = (*all)[instance];
    if (log.lines.size() == most_lines) log.lines.pop_front();
    log.lines.push_back(std::move(line));
    log.unsent = std::min(log.unsent + 1, most_lines);
    if (!std::exchange(log.has_sender, true)) spawn([instance] { send_until_quiet(instance); });
}

void reset_game_log(const std::string& instance) {
    const std::lock_guard in_order{sending};
    const auto all = logs.lock();
    auto& log = (*all)[instance];
    log.lines.clear();
    log.unsent = 0;
}

}  // namespace qm::game

/*
 * Keeps one locked map from instance id to whatever holds that instance: a launch, a running game,
 * a change of its files or the data move. A `LaunchClaim`, or a class built on it, makes the entry
 * and erases it when destroyed, unless `record_game` has handed it to the running game; then it
 * stays until `forget_game`. A second claim finds the entry and throws a `Refusal`, whose text
 * depends on who holds the instance and who asks.
 */
#include "game/running_games.h"

#include <map>

#include "base/error.h"
#include "base/guarded.h"
#include "core/language.h"
#include "core/logger.h"

namespace qm::game {
namespace {

constexpr Logger logger{"launch"};

struct Game {
    /// None while the launch is still installing, or while the instance's files are changed.
    std::shared_ptr<platform::Process> process;
    // Goes with the entry, so `stopped_by_player` has to be asked before `forget_game`.
    bool stopped_by_player = false;
    /// A change of the files or the data move; neither for a game, starting or running.
    std::optional<FileChange> change;
    bool data_move = false;
};

Guarded<std::map<std::string, Game>> games;

/// The data move is asked for on the Settings page, so its refusal says which instance.
std::string data_move_refusal(const Game& holder, const std::string& name) {
    if (holder.data_move) return tr(data_already_moving);
    const auto what = holder.change ? fmt::format(fmt::runtime(tr(holder.change->named)), name)
                                    : tr("nejdřív zavři hru v instanci „{}“",
                                         "close the game in the instance \"{}\" first", name);
    return tr("Data zatím nejde přesunout: {}.", "The data can't be moved yet: {}.", what);
}

/// What `asking` is told of an instance that `holder` holds; `name` is for the data move.
std::string refusal(const Game& holder, const Game& asking, const std::string& name) {
    if (asking.data_move) return data_move_refusal(holder, name);
    if (holder.data_move) return tr(data_being_moved);
    if (holder.change) return tr(holder.change->here);
    // A copy asked for during an install gets here, since the holder is neither a data move nor a
    // change, and is told "Close the game first."
    return asking.change ? tr("Nejdřív zavři hru.", "Close the game first.")
                         : tr("Tahle instance už běží", "This instance is already running");
}

[[noreturn]] void refuse(const std::string& instance, const std::string& text) {
    logger.info("{} refused: {}", instance, text);
    throw Refusal{text};
}

}  // namespace

std::vector<std::string> running_games() {
    std::vector<std::string> instances;
    for (const auto& [instance, game] : games.copy()) {
        if (game.process) instances.push_back(instance);
    }
    return instances;
}

bool is_running(const std::string& instance) {
    const auto all = games.lock();
    return all->contains(instance) && all->at(instance).process;
}

// Any entry counts, so a change of the files or the data move makes this true as well.
bool is_in_use(const std::string& instance) {
    return games.lock()->contains(instance);
}

void kill_game(const std::string& instance) {
    // Taken out under the lock but killed after it, so that ending a process tree does not block
    // other callers. The shared pointer keeps the process object alive meanwhile.
    std::shared_ptr<platform::Process> process;
    if (const auto all = games.lock(); all->contains(instance)) {
        auto& game = all->at(instance);
        process = game.process;
        // Set before the kill, so that whoever sees the process end already finds it.
        game.stopped_by_player = process != nullptr;
    }
    if (process) process->kill_tree();
}

LaunchClaim::LaunchClaim(std::string instance) : LaunchClaim{std::move(instance), Holder{}} {}

LaunchClaim::LaunchClaim(std::string instance, Holder holder, const std::string& name)
    : instance_{std::move(instance)} {
    const Game asking{.change = holder.change, .data_move = holder.data_move};
    std::string text;
    {
        const auto all = games.lock();
        // Looks and claims in one step under the lock, so of two simultaneous claims just one gets
        // the entry.
        const auto [held, is_new] = all->try_emplace(instance_, asking);
        if (is_new) return;
        text = refusal(held->second, asking, name);
    }
    // Throwing from the constructor keeps the destructor from running, so a refused claim does not
    // erase the holder's entry.
    refuse(instance_, text);
}

LaunchClaim::~LaunchClaim() {
    if (!recorded_) games.lock()->erase(instance_);
}

void LaunchClaim::record_game(std::shared_ptr<platform::Process> process) {
    games.lock()->at(instance_).process = std::move(process);
    recorded_ = true;
}

ClosedGameClaim::ClosedGameClaim(std::string instance, FileChange change)
    : LaunchClaim{std::move(instance), {.change = change}} {}

DataMoveClaim::DataMoveClaim(std::string instance, const std::string& name)
    : LaunchClaim{std::move(instance), {.data_move = true}, name} {}

void refuse_if_any_in_use(const InstanceNames& name_of) {
    std::optional<std::pair<std::string, Game>> held;
    {
        const auto all = games.lock();
        if (all->empty()) return;
        // A copy, since the entry may be gone once the lock is released.
        held.emplace(*all->begin());
    }
    // Outside the lock: the name may have to be read.
    refuse(held->first, data_move_refusal(held->second, name_of(held->first)));
}

bool stopped_by_player(const std::string& instance) {
    const auto all = games.lock();
    return all->contains(instance) && all->at(instance).stopped_by_player;
}

void forget_game(const std::string& instance) {
    games.lock()->erase(instance);
}

}  // namespace qm::game

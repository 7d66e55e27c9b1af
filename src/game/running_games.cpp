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
    bool stopped_by_player = false;
    /// None for a game, starting or running.
    std::optional<FileChange> change;
};

Guarded<std::map<std::string, Game>> games;

std::string text_of(FileChange change) {
    switch (change) {
        case FileChange::Delete: return tr("Instance se právě maže.", "This instance is being deleted.");
        case FileChange::Restore:
            return tr("Instance se právě obnovuje ze zálohy.",
                      "This instance is being restored from a backup.");
        case FileChange::Optimizer:
            return tr("Na instanci právě běží optimalizace.", "The optimizer is running on this instance.");
        case FileChange::OptimizerUndo:
            return tr("Optimalizace instance se právě vrací.",
                      "The optimization of this instance is being undone.");
        case FileChange::DataMove: return tr("Data se právě přesouvají.", "The data is being moved.");
        case FileChange::Duplicate:
            return tr("Instance se právě kopíruje.", "This instance is being copied.");
    }
    return {};
}

/// What holds the instance, for the data move's refusal: that is asked for on the Settings page, so it says
/// which instance.
std::string what_holds(const Game& holder, const std::string& name) {
    if (!holder.change) {
        return tr("nejdřív zavři hru v instanci „{}“", "close the game in the instance \"{}\" first", name);
    }
    switch (*holder.change) {
        case FileChange::Delete:
            return tr("instance „{}“ se právě maže", "the instance \"{}\" is being deleted", name);
        case FileChange::Restore:
            return tr("instance „{}“ se právě obnovuje ze zálohy",
                      "the instance \"{}\" is being restored from a backup", name);
        case FileChange::Optimizer:
            return tr("na instanci „{}“ právě běží optimalizace",
                      "the optimizer is running on the instance \"{}\"", name);
        case FileChange::OptimizerUndo:
            return tr("optimalizace instance „{}“ se právě vrací",
                      "the optimization of the instance \"{}\" is being undone", name);
        case FileChange::Duplicate:
            return tr("instance „{}“ se právě kopíruje", "the instance \"{}\" is being copied", name);
        case FileChange::DataMove: break;
    }
    return {};
}

std::string data_move_refusal(const Game& holder, const std::string& name) {
    if (holder.change == FileChange::DataMove) {
        return tr("Data se už přesouvají.", "The data is already being moved.");
    }
    return tr("Data zatím nejde přesunout: {}.", "The data can't be moved yet: {}.",
              what_holds(holder, name));
}

/// What `asking` is told of an instance that `holder` holds; `name` is for the data move.
std::string refusal(const Game& holder, std::optional<FileChange> asking, const std::string& name) {
    if (asking == FileChange::DataMove) return data_move_refusal(holder, name);
    if (holder.change) return text_of(*holder.change);
    return asking ? tr("Nejdřív zavři hru.", "Close the game first.")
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

bool is_in_use(const std::string& instance) {
    return games.lock()->contains(instance);
}

void kill_game(const std::string& instance) {
    std::shared_ptr<platform::Process> process;
    if (const auto all = games.lock(); all->contains(instance)) {
        auto& game = all->at(instance);
        process = game.process;
        game.stopped_by_player = process != nullptr;
    }
    if (process) process->kill_tree();
}

LaunchClaim::LaunchClaim(std::string instance) : LaunchClaim{std::move(instance), std::nullopt} {}

LaunchClaim::LaunchClaim(std::string instance, std::optional<FileChange> change, const std::string& name)
    : instance_{std::move(instance)} {
    std::string text;
    {
        const auto all = games.lock();
        const auto [held, is_new] = all->try_emplace(instance_, Game{.change = change});
        if (is_new) return;
        text = refusal(held->second, change, name);
    }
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
    : LaunchClaim{std::move(instance), change} {}

ClosedGameClaim::ClosedGameClaim(std::string instance, const std::string& name)
    : LaunchClaim{std::move(instance), FileChange::DataMove, name} {}

void refuse_if_any_in_use(const InstanceNames& name_of) {
    std::optional<std::pair<std::string, Game>> held;
    {
        const auto all = games.lock();
        if (all->empty()) return;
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

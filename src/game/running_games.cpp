#include "game/running_games.h"

#include <map>

#include "base/error.h"
#include "base/guarded.h"
#include "core/language.h"

namespace qm::game {
namespace {

struct Game {
    /// None while the launch is still installing, or while the instance's files are changed.
    std::shared_ptr<platform::Process> process;
    bool stopped_by_player = false;
};

Guarded<std::map<std::string, Game>> games;

/// False when the instance is in use already.
bool claim(const std::string& instance) {
    return games.lock()->try_emplace(instance).second;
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

bool is_any_in_use() {
    return !games.lock()->empty();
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

LaunchClaim::LaunchClaim(std::string instance) : LaunchClaim{std::move(instance), Purpose::Play} {}

LaunchClaim::LaunchClaim(std::string instance, Purpose purpose) : instance_{std::move(instance)} {
    if (claim(instance_)) return;
    if (purpose == Purpose::ChangeFiles) throw Refusal{tr("Nejdřív zavři hru.", "Close the game first.")};
    throw ErrorChain{tr("Tahle instance už běží", "This instance is already running")};
}

LaunchClaim::~LaunchClaim() {
    if (!recorded_) games.lock()->erase(instance_);
}

void LaunchClaim::record_game(std::shared_ptr<platform::Process> process) {
    games.lock()->at(instance_).process = std::move(process);
    recorded_ = true;
}

ClosedGameClaim::ClosedGameClaim(std::string instance)
    : LaunchClaim{std::move(instance), Purpose::ChangeFiles} {}

bool stopped_by_player(const std::string& instance) {
    const auto all = games.lock();
    return all->contains(instance) && all->at(instance).stopped_by_player;
}

void forget_game(const std::string& instance) {
    games.lock()->erase(instance);
}

}  // namespace qm::game

/*
 * Keeps one locked registry of the work running in instances and of the deletes and data moves
 * that must not overlap with it. Each guard object checks the registry and enters itself under a
 * single lock, and its destructor takes the entry out again. Work is refused while its instance is
 * being deleted or the data moves; a delete or a move is refused while work that it would disturb
 * is running. A refusal is logged and thrown at once, with no queueing for the other side to
 * finish.
 */
#include "core/instance_work.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "base/error.h"
#include "base/guarded.h"
#include "core/language.h"
#include "core/logger.h"

namespace qm {
namespace {

constexpr Logger logger{"instances"};

struct Work {
    /// Empty while the instance is yet to be made.
    std::string instance;
    // Holds views, so the texts must outlive the work; string literals do.
    Phrase what;
};

struct Registry {
    /// By the order in which the work started.
    std::map<std::uint64_t, Work> running;
    std::uint64_t next = 0;
    // A multiset, because two deletes of one instance may be held at once: the first to end must
    // leave the other's mark in place.
    std::multiset<std::string> deleting;
    int moving = 0;
};

Guarded<Registry> registry;

[[noreturn]] void refuse(const std::string& text) {
    logger.info("refused: {}", text);
    throw Refusal{text};
}

/// Under the registry's lock.
void refuse_if_stopped(const Registry& held, const std::string& instance) {
    if (held.moving > 0) refuse(tr(data_being_moved));
    if (!instance.empty() && held.deleting.contains(instance)) {
        refuse(tr(instance_being_deleted));
    }
}

}  // namespace

InstanceWork::InstanceWork(std::string instance, Phrase what) {
    const auto held = registry.lock();
    // Check and entry share one lock, so no delete or move can slip in between. If this throws,
    // the destructor does not run and there is no entry to remove.
    refuse_if_stopped(*held, instance);
    number_ = held->next++;
    held->running.emplace(number_, Work{std::move(instance), what});
}

InstanceWork::InstanceWork(Phrase what) : InstanceWork{"", what} {}

InstanceWork::~InstanceWork() {
    registry.lock()->running.erase(number_);
}

void InstanceWork::attach(const std::string& instance) {
    // A new id, whose folder does not exist yet: a delete from here on waits for this work.
    registry.lock()->running.at(number_).instance = instance;
}

NoWorkOnInstance::NoWorkOnInstance(std::string instance) : instance_{std::move(instance)} {
    std::optional<Phrase> runs;
    {
        // The scope frees the registry before the refusal is worded and logged.
        const auto held = registry.lock();
        for (const auto& [number, work] : held->running) {
            if (work.instance == instance_) {
                runs = work.what;
                break;
            }
        }
        if (!runs) {
            held->deleting.insert(instance_);
            return;
        }
    }
    refuse(tr("Instanci zatím nejde smazat: ještě běží {}. Smazat ji půjde, až doběhne.",
              "This instance can't be deleted yet: {} is still running. You can delete it once that's done.",
              tr(*runs)));
}

NoWorkOnInstance::~NoWorkOnInstance() {
    const auto held = registry.lock();
    // Erasing by iterator removes one mark; erasing by value would remove those of other deletes
    // too.
    held->deleting.erase(held->deleting.find(instance_));
}

NoWorkOnAnyInstance::NoWorkOnAnyInstance(const InstanceNames& name_of) {
    // A copy, since the work may end and its entry vanish once the lock is released. `name_of` is
    // then called without the lock.
    std::optional<Work> runs;
    {
        const auto held = registry.lock();
        if (held->running.empty()) {
            ++held->moving;
            return;
        }
        // The instance, if the work has one by now.
        const auto named = std::ranges::find_if(
            held->running, [](const auto& work) { return !work.second.instance.empty(); });
        runs = (named != held->running.end() ? named : held->running.begin())->second;
    }
    if (runs->instance.empty()) {
        refuse(tr("Data zatím nejde přesunout: ještě běží {}. Přesunout je půjde, až doběhne.",
                  "The data can't be moved yet: {} is still running. You can move it once that's done.",
                  tr(runs->what)));
    }
    refuse(
        tr("Data zatím nejde přesunout: v instanci „{}“ ještě běží {}. Přesunout je půjde, až doběhne.",
           "The data can't be moved yet: {1} is still running in the instance \"{0}\". You can move it once "
           "that's done.",
           name_of(runs->instance), tr(runs->what)));
}

NoWorkOnAnyInstance::~NoWorkOnAnyInstance() {
    --registry.lock()->moving;
}

}  // namespace qm

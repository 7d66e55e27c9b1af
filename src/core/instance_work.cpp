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
    WorkKind kind;
};

struct Registry {
    /// By the order in which the work started.
    std::map<std::uint64_t, Work> running;
    std::uint64_t next = 0;
    std::multiset<std::string> deleting;
    int moving = 0;
};

Guarded<Registry> registry;

/// As a refusal says it runs: "ještě běží {}" / "{} is still running".
std::string what_runs(WorkKind kind) {
    switch (kind) {
        case WorkKind::ContentInstall: return tr("instalace obsahu", "a content install");
        case WorkKind::ContentUpdate: return tr("aktualizace obsahu", "a content update");
        case WorkKind::PackInstall: return tr("instalace modpacku", "a modpack install");
        case WorkKind::ModInstall: return tr("instalace modů", "a mod install");
        case WorkKind::Repair: return tr("oprava modů", "a mod repair");
        case WorkKind::Optimizer: return tr("optimalizace", "the optimizer");
        case WorkKind::WorldBackup: return tr("záloha světa", "a world backup");
        case WorkKind::Snapshot: return tr("záloha instance", "a backup of the instance");
    }
    return {};
}

[[noreturn]] void refuse(const std::string& text) {
    logger.info("refused: {}", text);
    throw Refusal{text};
}

/// Under the registry's lock.
void refuse_if_stopped(const Registry& held, const std::string& instance) {
    if (held.moving > 0) refuse(tr("Data se právě přesouvají.", "The data is being moved."));
    if (!instance.empty() && held.deleting.contains(instance)) {
        refuse(tr("Instance se právě maže.", "This instance is being deleted."));
    }
}

}  // namespace

InstanceWork::InstanceWork(std::string instance, WorkKind kind) {
    const auto held = registry.lock();
    refuse_if_stopped(*held, instance);
    number_ = held->next++;
    held->running.emplace(number_, Work{std::move(instance), kind});
}

InstanceWork::InstanceWork(WorkKind kind) : InstanceWork{"", kind} {}

InstanceWork::~InstanceWork() {
    registry.lock()->running.erase(number_);
}

void InstanceWork::attach(const std::string& instance) {
    // A new id, whose folder does not exist yet: a delete from here on waits for this work.
    registry.lock()->running.at(number_).instance = instance;
}

NoWorkOnInstance::NoWorkOnInstance(std::string instance) : instance_{std::move(instance)} {
    std::optional<WorkKind> runs;
    {
        const auto held = registry.lock();
        for (const auto& [number, work] : held->running) {
            if (work.instance == instance_) {
                runs = work.kind;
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
              what_runs(*runs)));
}

NoWorkOnInstance::~NoWorkOnInstance() {
    const auto held = registry.lock();
    held->deleting.erase(held->deleting.find(instance_));
}

NoWorkOnAnyInstance::NoWorkOnAnyInstance(const InstanceNames& name_of) {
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
                  what_runs(runs->kind)));
    }
    refuse(
        tr("Data zatím nejde přesunout: v instanci „{}“ ještě běží {}. Přesunout je půjde, až doběhne.",
           "The data can't be moved yet: {1} is still running in the instance \"{0}\". You can move it once "
           "that's done.",
           name_of(runs->instance), what_runs(runs->kind)));
}

NoWorkOnAnyInstance::~NoWorkOnAnyInstance() {
    --registry.lock()->moving;
}

}  // namespace qm

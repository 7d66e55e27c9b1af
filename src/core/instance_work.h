#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/pinned.h"
#include "core/language.h"

// What runs in an instance's folder, so that a delete or a data move does not pull the folder from under it.
namespace qm {

/// The name that the player sees for an instance id, for a refusal given away from the instance's page.
using InstanceNames = std::function<std::string(const std::string& instance)>;

/// What a refusal says while the instance is being deleted, while the data moves, and to a second move.
inline constexpr Phrase instance_being_deleted{"Instance se právě maže.", "This instance is being deleted."};
inline constexpr Phrase data_being_moved{"Data se právě přesouvají.", "The data is being moved."};
inline constexpr Phrase data_already_moving{"Data se už přesouvají.", "The data is already being moved."};

/// Work that writes into an instance's folder, for as long as it lives. Any number may run side by side, on
/// one instance too. Refuses to start while the instance is being deleted or the data moves. `what` is how a
/// refusal names the work: "ještě běží {}" / "{} is still running", as in "instalace obsahu" / "a content
/// install".
class InstanceWork : private Pinned {
public:
    InstanceWork(std::string instance, Phrase what);
    /// For an instance that is yet to be made; `attach` names it as soon as its id is chosen, before its
    /// folder exists. The data move waits for it already.
    explicit InstanceWork(Phrase what);
    ~InstanceWork();

    void attach(const std::string& instance);

private:
    std::uint64_t number_;
};

/// While it lives, none of the instance's work runs and none starts: a delete holds it. Refuses, naming what
/// runs, while any does.
class NoWorkOnInstance : private Pinned {
public:
    explicit NoWorkOnInstance(std::string instance);
    ~NoWorkOnInstance();

private:
    std::string instance_;
};

/// As `NoWorkOnInstance`, for every instance and for those yet to be made: the data move holds it. Its
/// refusal names the instance by `name_of`.
class NoWorkOnAnyInstance : private Pinned {
public:
    explicit NoWorkOnAnyInstance(const InstanceNames& name_of);
    ~NoWorkOnAnyInstance();
};

}  // namespace qm

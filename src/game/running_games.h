#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/pinned.h"
#include "core/instance_work.h"
#include "core/language.h"
#include "platform/process.h"

// Which instances are being started and which are being played, by instance id.
namespace qm::game {

/// The instances whose game process runs now.
std::vector<std::string> running_games();
bool is_running(const std::string& instance);

/// Like `is_running`, but also true while a launch is still installing.
bool is_in_use(const std::string& instance);

/// Ends the game and everything that it started, as the player's own wish. Nothing happens if none runs.
void kill_game(const std::string& instance);

/// A change of a closed game's files, which is what holds its instance meanwhile, as refusals name it: `here`
/// on the instance's own page, and `named` on the Settings page, where the data move is asked for and "{}"
/// names the instance.
struct FileChange {
    Phrase here;
    Phrase named;
};

inline constexpr FileChange deleting{instance_being_deleted,
                                     {"instance „{}“ se právě maže", "the instance \"{}\" is being deleted"}};
inline constexpr FileChange restoring{
    {"Instance se právě obnovuje ze zálohy.", "This instance is being restored from a backup."},
    {"instance „{}“ se právě obnovuje ze zálohy", "the instance \"{}\" is being restored from a backup"}};
inline constexpr FileChange copying{
    {"Instance se právě kopíruje.", "This instance is being copied."},
    {"instance „{}“ se právě kopíruje", "the instance \"{}\" is being copied"}};

/// The sole right to start an instance, from the press of Play until its process runs.
class LaunchClaim : private Pinned {
public:
    /// Refuses an instance that is in use, naming what holds it.
    explicit LaunchClaim(std::string instance);
    ~LaunchClaim();

    /// From here on the instance counts as running, until `forget_game`.
    void record_game(std::shared_ptr<platform::Process> process);

protected:
    /// What claims the instance instead of a Play: a change of its files, or the data move, which names the
    /// instance by `name`, the one that the player sees, when it is refused.
    struct Holder {
        std::optional<FileChange> change;
        bool data_move = false;
    };
    LaunchClaim(std::string instance, Holder holder, const std::string& name = {});

private:
    std::string instance_;
    bool recorded_ = false;
};

/// The sole right to change an instance's files while its game is closed, from the check to the end of the
/// work: a Play meanwhile is refused, naming the change. Refuses "Close the game first." while a game of it
/// runs or is starting, and names the other change while one holds it.
class ClosedGameClaim : LaunchClaim {
public:
    ClosedGameClaim(std::string instance, FileChange change);
};

/// As `ClosedGameClaim`, for the data move, which the player asks for away from the instance: a refusal names
/// the instance by `name`, the one that the player sees.
class DataMoveClaim : LaunchClaim {
public:
    DataMoveClaim(std::string instance, const std::string& name);
};

/// Refuses as the data move's claim would be refused if any instance is in use.
void refuse_if_any_in_use(const InstanceNames& name_of);

/// Whether `kill_game` ended the game of this instance.
bool stopped_by_player(const std::string& instance);

/// Frees the instance of a game that has ended.
void forget_game(const std::string& instance);

}  // namespace qm::game

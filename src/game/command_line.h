#pragma once

#include "accounts/accounts.h"
#include "game/destination.h"
#include "game/jvm_options.h"
#include "game/libraries.h"

namespace qm::game {

/// Everything that decides how a game is started.
struct LaunchPlan {
    System system = System::Windows;
    /// The merged version file.
    Json version;
    Libraries libraries;
    fs::path client_jar;
    fs::path game_dir;
    fs::path natives_dir;
    /// As `resolve_assets` answered it.
    fs::path game_assets;
    accounts::Account account;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    JvmOptions jvm;
    Destination destination;
};

struct CommandLine {
    /// Up to the main class. No secret is among these.
    Arguments jvm;
    /// From the main class on.
    Arguments game;

    Arguments all() const;
};

CommandLine build_command_line(const LaunchPlan& plan);

/// The command line for the log, with "***" for the access token.
std::string loggable_command_line(LaunchPlan plan);

/// Whether the JVM's arguments must, and can, go through a file.
bool needs_argument_file(const CommandLine& line, const LaunchPlan& plan);

}  // namespace qm::game

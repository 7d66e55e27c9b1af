#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/process.h"

namespace qm::game {

/// Turns the log4j XML events among a game's output lines into readable lines, and passes on all others.
class OutputDecoder {
public:
    explicit OutputDecoder(std::function<void(std::string)> take) : take_{std::move(take)} {}

    void add_line(std::string line);
    /// Ends the open event, if there is one.
    void finish_event();

private:
    void start_event(std::string_view text);
    void add_to_event(std::string_view line);

    std::function<void(std::string)> take_;
    bool in_event_ = false;
    /// "[time] [thread/level] " of the open event, until its first line has come.
    std::optional<std::string> header_;
};

/// Reads one stream of a game to its end into the instance's game log. Old versions print their access
/// token, so `secret` is blanked out.
void read_game_output(const std::string& instance, platform::Process& process, platform::Stream stream,
                      const std::string& secret);

}  // namespace qm::game

#include "app/command_table.h"

#include <future>

#include "core/logger.h"
#include "instances/instance.h"

namespace qm::app {

const Json& CommandTable::Arguments::next_value(bool may_be_missing) {
    const auto& key = keys_.at(used_++);
    if (!may_be_missing && !call_.arguments.contains(key)) {
        refuse(fmt::format("command {} missing required key {}", call_.name, key));
    }
    return json_at(call_.arguments, key);
}

void CommandTable::Arguments::refuse(std::string_view reason) const {
    throw Refusal{
        fmt::format("invalid args `{}` for command `{}`: {}", keys_[used_ - 1], call_.name, reason)};
}

void CommandTable::add(std::string name, Command command) {
    if (contains(name)) fail("the command {} is registered twice", name);
    commands_.emplace(std::move(name), std::move(command));
}

std::map<std::string, CommandTable::Keys> CommandTable::keys_by_command() const {
    std::map<std::string, Keys> keys;
    for (const auto& [name, command] : commands_) keys[name] = command.keys;
    return keys;
}

CommandResult CommandTable::run(const Command& command, const CommandCall& call) {
    try {
        Arguments arguments{call, command.keys};
        return {true, command.run(arguments)};
    } catch (const instances::MissingInstance& missing) {
        // Unlike other refusals, an instance that is gone or cannot be read is a fault that the log must
        // show.
        root_logger.error("{}", missing.what());
        return {false, missing.what()};
    } catch (const Refusal& refusal) {
        return {false, refusal.what()};
    } catch (const std::exception& error) {
        auto text = error_text(error);
        root_logger.error("{}", text);
        return {false, std::move(text)};
    }
}

void CommandTable::dispatch(CommandCall call, std::function<void(CommandResult)> answer) {
    const auto found = commands_.find(call.name);
    if (found == commands_.end()) {
        answer({false, fmt::format("Command {} not found", call.name)});
        return;
    }
    const auto& command = found->second;
    Task work = [&command, call = std::move(call), answer = std::move(answer)] {
        answer(run(command, call));
    };
    if (command.is_serial) {
        serial_worker_.post(std::move(work));
    } else {
        spawn(std::move(work));
    }
}

void CommandTable::wait_for_serial_commands() {
    const auto reached = std::make_shared<std::promise<void>>();
    serial_worker_.post([reached] { reached->set_value(); });
    reached->get_future().wait();
}

}  // namespace qm::app

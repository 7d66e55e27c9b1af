#pragma once

#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "app/command_table.h"
#include "base/json.h"

namespace qm::test {

/// Dispatches a command from the main window and waits for its answer.
inline app::CommandResult call(app::CommandTable& table, std::string name, std::string_view arguments) {
    const auto result = std::make_shared<std::promise<app::CommandResult>>();
    table.dispatch({std::move(name), parse_json(arguments), {"main"}},
                   [result](app::CommandResult answer) { result->set_value(std::move(answer)); });
    return result->get_future().get();
}

}  // namespace qm::test

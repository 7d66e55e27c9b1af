#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/record.h"
#include "base/tasks.h"

namespace qm::app {

/// The answer to a page: JSON text after a success, the error's text after a failure.
struct CommandResult {
    bool ok = false;
    std::string text;
};

/// A handler that takes this gets the label of the calling window. It uses up no argument key.
struct Caller {
    std::string window;
};

struct CommandCall {
    std::string name;
    Json arguments;
    Caller caller;
};

/// Everything that the pages can call. A command is one line; the types of its arguments and of its answer
/// are the handler's own (see base/record.h), and an optional argument may be missing:
///
///     table.task("backup_world", {"instance", "world"}, make_world_backup);
///
/// What a handler throws is logged and answered as its text; a `Refusal` is only answered, except that a
/// missing instance is logged too.
class CommandTable {
public:
    using Keys = std::vector<std::string>;

    /// Quick work. These commands run one at a time, in the order of their calls.
    template <class Handler>
    void serial(std::string name, Keys keys, Handler handler) {
        add(std::move(name), {true, std::move(keys), adapt(std::function{std::move(handler)})});
    }

    /// Work that may take long, as a task of its own.
    template <class Handler>
    void task(std::string name, Keys keys, Handler handler) {
        add(std::move(name), {false, std::move(keys), adapt(std::function{std::move(handler)})});
    }

    bool contains(std::string_view name) const { return commands_.contains(name); }
    /// The keys of every command, by its name.
    std::map<std::string, Keys> keys_by_command() const;

    /// Returns at once; `answer` is called exactly once, on any thread.
    void dispatch(CommandCall call, std::function<void(CommandResult)> answer);

    /// Waits until the serial commands that were dispatched so far have run.
    void wait_for_serial_commands();

private:
    /// Hands out a call's arguments in the order of the keys, or refuses the call.
    class Arguments {
    public:
        Arguments(const CommandCall& call, const Keys& keys) : call_{call}, keys_{keys} {}

        template <class T>
        T next() {
            if constexpr (std::same_as<T, Caller>) {
                return call_.caller;
            } else {
                const auto& value = next_value(record_detail::is_a<T, std::optional>);
                try {
                    return from_json<T>(value);
                } catch (const Refusal&) {
                    throw;
                } catch (const ErrorChain& mismatch) {
                    refuse(mismatch.what());
                }
            }
        }

    private:
        const Json& next_value(bool may_be_missing);
        [[noreturn]] void refuse(std::string_view reason) const;

        const CommandCall& call_;
        const Keys& keys_;
        std::size_t used_ = 0;
    };

    struct Command {
        bool is_serial;
        Keys keys;
        std::function<std::string(Arguments&)> run;
    };

    template <class Result, class... Parameters>
    static auto adapt(std::function<Result(Parameters...)> handler) {
        return [handler = std::move(handler)]([[maybe_unused]] Arguments& arguments) -> std::string {
            // Braces, so that the arguments are read from left to right.
            std::tuple<std::decay_t<Parameters>...> values{arguments.next<std::decay_t<Parameters>>()...};
            if constexpr (std::is_void_v<Result>) {
                std::apply(handler, std::move(values));
                return "null";
            } else {
                return to_json_text(std::apply(handler, std::move(values)));
            }
        };
    }

    void add(std::string name, Command command);
    static CommandResult run(const Command& command, const CommandCall& call);

    std::map<std::string, Command, std::less<>> commands_;
    SerialWorker serial_worker_;
};

}  // namespace qm::app

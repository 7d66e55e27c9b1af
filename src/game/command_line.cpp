/*
 * Turns a launch plan into the arguments that start the game. One table of placeholder values is
 * computed first; then the JVM half and the game half each gather "${...}" templates from the
 * version file, add fallbacks for what those do not mention, and fill in the values. The order
 * matters: whether a placeholder is mentioned can only be asked of the unfilled templates, as
 * filling in removes the marks. The log text and the length check work on the two halves joined
 * with spaces.
 */
#include "game/command_line.h"

#include <algorithm>
#include <map>

#include "base/text.h"
#include "core/product.h"
#include "game/assets.h"
#include "game/layout.h"
#include "game/rules.h"
#include "instances/servers/address.h"

namespace qm::game {
namespace {

using Placeholders = std::map<std::string, std::string, std::less<>>;

void append(Arguments& arguments, const Arguments& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
}

bool mentions(const Arguments& arguments, std::string_view placeholder) {
    return std::ranges::any_of(arguments,
                               [&](const auto& argument) { return contains(argument, placeholder); });
}

Placeholders placeholders_of(const LaunchPlan& plan) {
    const auto* const separator = plan.system == System::Windows ? ";" : ":";
    std::string classpath;
    for (const auto& library : plan.libraries.classpath) classpath += to_text(library) + separator;
    // The client jar closes the list, so no separator trails: on Linux, libraries a.jar and b.jar
    // with client c.jar give "a.jar:b.jar:c.jar".
    classpath += to_text(plan.client_jar);

    // An empty value would make the game take the next option for it.
    const auto or_zero = [](const std::string& value) { return value.empty() ? "0" : value; };
    const auto& account = plan.account;
    return {
        {"auth_player_name", account.username},
        {"auth_uuid", account.uuid},
        {"auth_access_token", or_zero(account.access_token)},
        {"auth_session", fmt::format("token:{}:{}", or_zero(account.access_token), account.uuid)},
        {"auth_xuid", or_zero(account.xuid)},
        {"clientid", "0"},
        {"user_type", account.is_microsoft() ? "msa" : "legacy"},
        {"user_properties", "{}"},
        {"version_name", text_at(plan.version, "id")},
        {"version_type", as_text(json_at(plan.version, "type")).value_or("release")},
        {"game_directory", to_text(plan.game_dir)},
        {"assets_root", to_text(assets_dir())},
        {"game_assets", to_text(plan.game_assets)},
        {"assets_index_name", asset_index_name(plan.version)},
        {"resolution_width", std::to_string(plan.width)},
        {"resolution_height", std::to_string(plan.height)},
        {"natives_directory", to_text(plan.natives_dir)},
        {"library_directory", to_text(libraries_dir())},
        {"classpath", classpath},
        {"classpath_separator", separator},
        {"launcher_name", std::string{product_folder_name}},
        {"launcher_version", std::string{product_version}},
        {"quickPlayMultiplayer", plan.destination.server.value_or("")},
        {"quickPlaySingleplayer", plan.destination.world.value_or("")},
        {"path", to_text(plan.libraries.logging_configuration.value_or(""))},
    };
}

/// In one pass, so that a value, such as a world's name, is never read as a placeholder itself.
std::string filled_in(std::string_view text, const Placeholders& values) {
    std::string result;
    while (true) {
        const auto start = text.find("${");
        // Without a "${", start is npos and the search from there finds nothing either, so the
        // check below ends the loop both for plain text and for a mark that is never closed.
        const auto end = text.find('}', start);
        if (end == std::string_view::npos) return result += text;
        const auto value = values.find(text.substr(start + 2, end - start - 2));
        // An unknown placeholder stays as written, braces included. With only x known as 1,
        // "a${x}b${y}" becomes "a1b${y}".
        result += value == values.end() ? std::string{text.substr(0, end + 1)}
                                        : std::string{text.substr(0, start)} + value->second;
        text.remove_prefix(end + 1);
    }
}

Arguments filled_in(Arguments arguments, const Placeholders& values) {
    for (auto& argument : arguments) argument = filled_in(argument, values);
    return arguments;
}

/// The arguments of one kind, "jvm" or "game", that the version file has for this launch.
Arguments listed_arguments(const LaunchPlan& plan, std::string_view kind) {
    // The window size is passed on each launch, so this feature is always on; the quick-play ones
    // follow the destination, which keeps their options out of a launch to the main menu.
    Features features{"has_custom_resolution"};
    if (plan.destination.server) features.insert("is_quick_play_multiplayer");
    if (plan.destination.world) features.insert("is_quick_play_singleplayer");

    Arguments arguments;
    for (const auto& element : list_at(plan.version, "arguments", kind)) {
        if (!rules_allow(json_at(element, "rules"), plan.system, features)) continue;
        // An element is a plain string or an object whose "value" is one string or a list of them,
        // so a single element can add several arguments, such as "--width" and its number.
        const auto& value = element.is_object() ? json_at(element, "value") : element;
        append(arguments, value.is_string() ? Arguments{*as_text(value)} : as_texts(value));
    }
    return arguments;
}

Arguments jvm_arguments(const LaunchPlan& plan, const Placeholders& values) {
    auto wanted = listed_arguments(plan, "jvm");
    // Version files that carry only "minecraftArguments" list nothing for the JVM, so the
    // classpath and the natives folder come from here.
    if (!mentions(wanted, "${classpath}")) {
        append(wanted, {"-Djava.library.path=${natives_directory}", "-cp", "${classpath}"});
    }
    const auto logging = as_text(json_at(plan.version, "logging", "client", "argument"));
    // The logging argument refers to the configuration file, so without that file it is left out
    // rather than filled with an empty path.
    if (logging && plan.libraries.logging_configuration) wanted.push_back(*logging);

    auto arguments = tuning_arguments(plan.jvm);
    append(arguments, filled_in(wanted, values));
    // The user's arguments come last because HotSpot takes the last of a repeated option such as
    // -Xmx. They are not filled in, so a "${" in them reaches the JVM as typed.
    append(arguments, plan.jvm.user_arguments);
    return arguments;
}

Arguments game_arguments(const LaunchPlan& plan, const Placeholders& values) {
    // The main class must stay first: Java hands whatever follows it to the game.
    Arguments wanted{as_text(json_at(plan.version, "mainClass")).value_or("net.minecraft.client.main.Main")};
    // Splitting comes before filling in, so a game folder with a space in its path remains one
    // argument.
    append(wanted, split_words(text_at(plan.version, "minecraftArguments")));
    append(wanted, listed_arguments(plan, "game"));
    if (!mentions(wanted, "${resolution_width}")) {
        append(wanted, {"--width", "${resolution_width}", "--height", "${resolution_height}"});
    }

    auto arguments = filled_in(wanted, values);
    // Asks the templates, not the filled arguments, where the mark would be gone. A version
    // without quick play gets the address in two parts: "host:25570" becomes "--server host --port
    // 25570", and a missing port becomes the default one.
    if (plan.destination.server && !mentions(wanted, "${quickPlayMultiplayer}")) {
        const auto address = instances::parse_server_address(*plan.destination.server);
        append(arguments, {"--server", address.host, "--port",
                           std::to_string(address.port.value_or(instances::default_server_port))});
    }
    return arguments;
}

}  // namespace

Arguments CommandLine::all() const {
    auto arguments = jvm;
    append(arguments, game);
    return arguments;
}

CommandLine build_command_line(const LaunchPlan& plan) {
    const auto values = placeholders_of(plan);
    return {jvm_arguments(plan, values), game_arguments(plan, values)};
}

std::string loggable_command_line(LaunchPlan plan) {
    // The plan is a copy, so the caller keeps the real token. Masking it before the build covers
    // both values made from it, auth_access_token and auth_session.
    plan.account.access_token = "***";
    return join(build_command_line(plan).all(), " ");
}

bool needs_argument_file(const CommandLine& line, const LaunchPlan& plan) {
    // Windows allows 32,767 characters, of which the program's path and the quotes take some.
    constexpr std::size_t longest_on_windows = 30'000;
    // Java reads arguments from a file only since version 9, so for an older one the answer is no
    // at whatever length.
    return plan.system == System::Windows && plan.jvm.java_major >= 9 &&
           join(line.all(), " ").size() > longest_on_windows;
}

}  // namespace qm::game

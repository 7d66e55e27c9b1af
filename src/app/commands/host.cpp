/*
 * Gives pages what they need from the desktop: file and message dialogs, path joining, a restart,
 * the installation's addresses and the opening of links and folders. Both file dialogs turn a
 * page's optional arguments into a FileDialog and pass it to `choose`, which shapes the answer.
 * Dialogs and the restart go through the one host handle, which is fetched anew at each call and
 * not kept here.
 */
#include "app/commands/areas.h"
#include "base/text.h"
#include "core/installation.h"
#include "core/language.h"
#include "host/launcher_windows.h"
#include "host/opener.h"
#include "platform/desktop.h"

namespace qm::app {
namespace {

using host::FileDialog;
using Filters = std::optional<std::vector<host::FileFilter>>;

host::Dialogs& dialogs() {
    return host::host_handle()->dialogs();
}

/// Null when cancelled, a list when several may be picked, else the path.
Json choose(const FileDialog& dialog) {
    const auto paths = dialogs().choose_files(dialog);
    // An empty list is how a cancel arrives here, so it must be handled before `front()`, which is
    // undefined on an empty list.
    if (paths.empty()) return nullptr;
    return dialog.multiple ? to_json(paths) : to_json(paths.front());
}

Json open_dialog(const std::optional<std::string>& title, std::optional<bool> directory,
                 std::optional<bool> multiple, const Filters& filters,
                 const std::optional<fs::path>& default_path) {
    // An absent flag compares unequal to `true`, so a page that leaves out "directory" and
    // "multiple" gets a dialog for a single file.
    return choose({
        .purpose = directory == true ? FileDialog::Purpose::OpenFolder : FileDialog::Purpose::OpenFile,
        .title = title.value_or(""),
        .multiple = multiple == true,
        .filters = filters.value_or(Filters::value_type{}),
        .default_path = default_path.value_or(""),
    });
}

Json save_dialog(const std::optional<std::string>& title, const Filters& filters,
                 const std::optional<fs::path>& default_path) {
    return choose({
        .purpose = FileDialog::Purpose::Save,
        .title = title.value_or(""),
        .filters = filters.value_or(Filters::value_type{}),
        .default_path = default_path.value_or(""),
    });
}

void message_dialog(const std::string& message) {
    dialogs().show_message(message);
}

bool confirm_dialog(const std::string& message) {
    return dialogs().confirm(message, tr("Ano", "Yes"), tr("Ne", "No"));
}

fs::path join_paths(const std::vector<fs::path>& parts) {
    fs::path joined;
    // Appending an absolute path with `/=` would throw away what is joined so far, so each later
    // part loses its root first: "/a", "/b", "../c" give "/a/b/../c", which normalizes to "/a/c".
    // Leading empty parts leave `joined` empty, so the first part with text keeps its root.
    for (const auto& part : parts) joined /= joined.empty() ? part : part.relative_path();
    return joined.lexically_normal();
}

void restart() {
    host::host_handle()->end(host::Ending::Restart);
}

/// Addresses only: the installation's keys and ids never reach a page.
Json installation_addresses() {
    Json addresses = Json::object();
    Installation::fields(installation(), [&](const std::string& key, const auto& value, auto...) {
        // The choice goes by the field's name alone, so a field added to Installation reaches
        // pages as soon as its name ends in "Url" or contains "Server". Name keys and ids
        // accordingly.
        if (key.ends_with("Url") || contains(key, "Server")) addresses[key] = to_json(value);
    });
    return addresses;
}

}  // namespace

// The operations on a page's own window are answered by the host itself.
void add_host_commands(CommandTable& table) {
    table.serial("open_logs_window", {}, host::show_logs_window);
    table.serial("host:app.installation", {}, installation_addresses);
    table.serial("host:path.join", {"paths"}, join_paths);
    table.serial("host:process.restart", {}, restart);

    table.task("host:dialog.open", {"title", "directory", "multiple", "filters", "defaultPath"}, open_dialog);
    table.task("host:dialog.save", {"title", "filters", "defaultPath"}, save_dialog);
    table.task("host:dialog.message", {"message"}, message_dialog);
    table.task("host:dialog.confirm", {"message"}, confirm_dialog);

    table.task("host:opener.open_url", {"url"}, host::open_url_for_page);
    table.task("host:opener.open_path", {"path"}, host::open_path_for_page);
    table.task("host:opener.reveal", {"path"}, platform::reveal_path);
}

}  // namespace qm::app

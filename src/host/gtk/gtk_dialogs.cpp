/*
 * Shows file choosers and message boxes on the window thread while the calling thread waits for
 * the player. Each public method hands ask a function that builds and shows a dialog; ask posts it
 * to the host and blocks on a promise. The dialog's response handler fulfils that promise and then
 * disposes of the dialog, so the answer must be given exactly once.
 */
#include "host/gtk/gtk_dialogs.h"

#include <gtk/gtk.h>

#include <future>

#include "base/files.h"
#include "base/text.h"
#include "host/gtk/gobject.h"

namespace qm::host::gtk {
namespace {

/// Shows a dialog from the window thread, which goes on working, and waits here for what it answers.
template <class Answer, class Show>
Answer ask(Host& host, Show show) {
    // The promise is shared because the response handler, a copyable std::function, still needs it
    // after the posted work has returned.
    const auto answer = std::make_shared<std::promise<Answer>>();
    // Capturing show by reference works because this frame waits until the answer is set. On the
    // window thread that wait would stop the very loop that has to run the work.
    host.post([&show, answer] { show([answer](Answer value) { answer->set_value(std::move(value)); }); });
    return answer->get_future().get();
}

GtkWindow* active_window() {
    // The list is freed here, but the windows in it are not owned.
    g_autoptr(GList) windows = gtk_window_list_toplevels();
    for (auto* entry = windows; entry; entry = entry->next) {
        if (gtk_window_is_active(GTK_WINDOW(entry->data))) return GTK_WINDOW(entry->data);
    }
    return nullptr;
}

GtkFileChooserAction action_for(FileDialog::Purpose purpose) {
    if (purpose == FileDialog::Purpose::Save) return GTK_FILE_CHOOSER_ACTION_SAVE;
    return purpose == FileDialog::Purpose::OpenFolder ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                                      : GTK_FILE_CHOOSER_ACTION_OPEN;
}

// Patterns tell upper from lower case, so "png" yields "*.png" and "*.PNG", while a file ending in
// ".Png" matches neither. The chooser takes over the filter's floating reference.
GtkFileFilter* make_filter(const FileFilter& wanted) {
    auto* const filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, wanted.name.c_str());
    for (const auto& extension : wanted.extensions) {
        for (const auto& spelling : {extension, to_upper(extension)}) {
            gtk_file_filter_add_pattern(filter, (spelling == "*" ? spelling : "*." + spelling).c_str());
        }
    }
    return filter;
}

// An absolute path to a folder is where the chooser starts. For the file /home/a/b.txt it starts
// in /home/a and, when saving, proposes b.txt; a relative b.txt gives just the name.
void propose_path(GtkFileChooser* chooser, const FileDialog& dialog) {
    const auto& path = dialog.default_path;
    const bool is_start_folder = is_folder(path);
    if (path.is_absolute())
        gtk_file_chooser_set_current_folder(chooser, (is_start_folder ? path : path.parent_path()).c_str());
    if (dialog.purpose == FileDialog::Purpose::Save && !is_start_folder) {
        gtk_file_chooser_set_current_name(chooser, file_name_of(path).c_str());
    }
}

// The caller owns the result and must unref it: a native chooser is not a widget, so GTK does not
// keep it alive.
GtkFileChooserNative* make_file_chooser(const FileDialog& dialog) {
    const auto* const title = dialog.title.empty() ? g_get_application_name() : dialog.title.c_str();
    auto* const native =
        gtk_file_chooser_native_new(title, active_window(), action_for(dialog.purpose), nullptr, nullptr);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(native), TRUE);

    auto* const chooser = GTK_FILE_CHOOSER(native);
    gtk_file_chooser_set_select_multiple(chooser, dialog.multiple);
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    for (const auto& filter : dialog.filters) gtk_file_chooser_add_filter(chooser, make_filter(filter));
    propose_path(chooser, dialog);
    return native;
}

std::vector<fs::path> chosen_paths(GtkFileChooser* chooser) {
    std::vector<fs::path> paths;
    auto* const names = gtk_file_chooser_get_filenames(chooser);
    for (auto* name = names; name; name = name->next)
        paths.emplace_back(static_cast<const char*>(name->data));
    g_slist_free_full(names, g_free);
    return paths;
}

// The text goes in through "%s", so a percent sign in it is shown as it is.
GtkDialog* make_message_box(GtkMessageType type, GtkButtonsType buttons, const std::string& text) {
    auto* const box =
        gtk_message_dialog_new(active_window(), GTK_DIALOG_MODAL, type, buttons, "%s", text.c_str());
    gtk_window_set_title(GTK_WINDOW(box), g_get_application_name());
    return GTK_DIALOG(box);
}

void show_message_box(GtkDialog* box, std::function<void(int)> answer) {
    connect(box, "response", [box, answer = std::move(answer)](int response) {
        answer(response);
        gtk_widget_destroy(GTK_WIDGET(box));
    });
    gtk_widget_show(GTK_WIDGET(box));
}

}  // namespace

std::vector<fs::path> NativeDialogs::choose_files(const FileDialog& dialog) {
    return ask<std::vector<fs::path>>(host_, [&](auto answer) {
        auto* const chooser = make_file_chooser(dialog);
        connect(chooser, "response", [chooser, answer](int response) {
            // Cancelling and closing the chooser both end up as an empty list.
            answer(response == GTK_RESPONSE_ACCEPT ? chosen_paths(GTK_FILE_CHOOSER(chooser))
                                                   : std::vector<fs::path>{});
            g_object_unref(chooser);
        });
        gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
    });
}

void NativeDialogs::show_message(const std::string& message) {
    ask<int>(host_, [&](auto answer) {
        show_message_box(make_message_box(GTK_MESSAGE_INFO, GTK_BUTTONS_OK, message), answer);
    });
}

bool NativeDialogs::confirm(const std::string& question, const std::string& yes, const std::string& no) {
    const auto response = ask<int>(host_, [&](auto answer) {
        auto* const box = make_message_box(GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE, question);
        gtk_dialog_add_buttons(box, no.c_str(), GTK_RESPONSE_NO, yes.c_str(), GTK_RESPONSE_YES, nullptr);
        show_message_box(box, answer);
    });
    // Closing the box without pressing a button gives another response, which counts as no.
    return response == GTK_RESPONSE_YES;
}

}  // namespace qm::host::gtk

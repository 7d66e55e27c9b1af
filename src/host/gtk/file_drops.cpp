/*
 * Turns GTK's four drag signals on a widget into reports of dragged files. The first motion asks
 * for the paths, their arrival is reported as Enter, and later motions as Over. A drop asks for
 * them again and is reported once they arrive. One watcher holds the phase, position and paths for
 * all the handlers.
 */
#include "host/gtk/file_drops.h"

#include "host/gtk/gobject.h"

namespace qm::host::gtk {
namespace {

GdkAtom uri_list() {
    return gdk_atom_intern_static_string("text/uri-list");
}

// A drag that began in this program has a source widget and is left to the web view.
bool is_file_drag(GdkDragContext* context) {
    return !gtk_drag_get_source_widget(context) &&
           g_list_find(gdk_drag_context_list_targets(context), uri_list());
}

std::vector<fs::path> local_paths(GtkSelectionData* data) {
    std::vector<fs::path> paths;
    g_auto(GStrv) uris = gtk_selection_data_get_uris(data);
    for (auto* uri = uris; uri && *uri; ++uri) {
        // The result is null for an address that is not a local file, such as one with http, and
        // that entry is skipped.
        g_autofree char* path = g_filename_from_uri(*uri, nullptr, nullptr);
        if (path) paths.emplace_back(path);
    }
    return paths;
}

/// Follows one drag at a time. Its paths have to be asked for and arrive later, once on entering and once
/// more on dropping; GTK also reports a leave just before every drop.
class DropWatcher {
public:
    DropWatcher(GtkWidget* view, std::function<void(const FileDrag&)> report)
        : view_{view}, report_{std::move(report)} {}

    // While the phase is Enter the paths are still on their way, so a motion just updates the
    // position that the Enter report will carry.
    bool moved(GdkDragContext* context, int x, int y, guint time) {
        if (!is_file_drag(context)) return false;
        drag_.x = x;
        drag_.y = y;
        if (drag_.phase == DragPhase::Leave) {
            ask_for_paths(DragPhase::Enter, context, time);
        } else if (drag_.phase == DragPhase::Over) {
            report();
        }
        gdk_drag_status(context, GDK_ACTION_COPY, time);
        return true;
    }

    void left(GdkDragContext* context) {
        if (!is_file_drag(context)) return;
        // This signal has no result to say it was handled, so stopping it is what keeps the web
        // view's own handler from running.
        g_signal_stop_emission_by_name(view_, "drag-leave");
        drag_.phase = DragPhase::Leave;
        report();
    }

    bool dropped(GdkDragContext* context, guint time) {
        if (!is_file_drag(context)) return false;
        ask_for_paths(DragPhase::Drop, context, time);
        return true;
    }

    void received(GdkDragContext* context, GtkSelectionData* data, guint time) {
        if (!is_file_drag(context)) return;
        g_signal_stop_emission_by_name(view_, "drag-data-received");
        drag_.paths = local_paths(data);
        if (drag_.phase == DragPhase::Enter) {
            report();
            drag_.phase = DragPhase::Over;
        } else if (drag_.phase == DragPhase::Drop) {
            report();
            // This happens even when no paths came and nothing was reported. The FALSE tells the
            // source not to delete its files.
            gtk_drag_finish(context, TRUE, FALSE, time);
            drag_ = {.phase = DragPhase::Leave};
        }
    }

private:
    // The phase is set first because received reads it to tell which request was answered.
    void ask_for_paths(DragPhase phase, GdkDragContext* context, guint time) {
        drag_.phase = phase;
        gtk_drag_get_data(view_, context, uri_list(), time);
    }

    /// A link dragged out of a browser comes as a list of addresses too, but has no paths.
    void report() const {
        if (!drag_.paths.empty()) report_(drag_);
    }

    GtkWidget* view_;
    std::function<void(const FileDrag&)> report_;
    FileDrag drag_{.phase = DragPhase::Leave};
};

}  // namespace

void watch_file_drops(GtkWidget* view, std::function<void(const FileDrag&)> report) {
    // Each handler holds a share, so the watcher lives as long as the view's connections.
    const auto watcher = std::make_shared<DropWatcher>(view, std::move(report));
    connect(view, "drag-motion", [watcher](GdkDragContext* context, int x, int y, guint time) -> gboolean {
        return watcher->moved(context, x, y, time);
    });
    connect(view, "drag-leave", [watcher](GdkDragContext* context, guint) { watcher->left(context); });
    connect(view, "drag-drop", [watcher](GdkDragContext* context, int, int, guint time) -> gboolean {
        return watcher->dropped(context, time);
    });
    connect(view, "drag-data-received",
            [watcher](GdkDragContext* context, int, int, GtkSelectionData* data, guint, guint time) {
                watcher->received(context, data, time);
            });
}

}  // namespace qm::host::gtk

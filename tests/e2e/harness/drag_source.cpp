// Stands in for a file manager: a window from which the addresses given as arguments can be dragged.

#include <gtk/gtk.h>

#include "host/gtk/gobject.h"

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    auto* const window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Drag source");
    gtk_window_move(GTK_WINDOW(window), 0, 0);
    gtk_drag_source_set(window, GDK_BUTTON1_MASK, nullptr, 0, GDK_ACTION_COPY);
    gtk_drag_source_add_uri_targets(window);
    qm::host::gtk::connect(window, "drag-data-get",
                           [argv](GdkDragContext*, GtkSelectionData* data, guint, guint) {
                               gtk_selection_data_set_uris(data, argv + 1);
                           });
    gtk_widget_show(window);
    gtk_main();
}

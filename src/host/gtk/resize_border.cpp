/*
 * Makes the outer 5 pixels of a window's content act as its frame. Motion over them changes the
 * cursor, and a primary press there has the window manager start a resize; other events go on to
 * the page. Both handlers find the edge through grip_at, which gives none for a maximized window.
 */
#include "host/gtk/resize_border.h"

#include <array>

#include "host/gtk/gobject.h"

namespace qm::host::gtk {
namespace {

constexpr int border_width = 5;

struct Grip {
    GdkWindowEdge edge;
    const char* cursor;
};

/// The window as three rows of three; the middle is the page's.
constexpr std::array<Grip, 9> grips{{
    {GDK_WINDOW_EDGE_NORTH_WEST, "nw-resize"},
    {GDK_WINDOW_EDGE_NORTH, "n-resize"},
    {GDK_WINDOW_EDGE_NORTH_EAST, "ne-resize"},
    {GDK_WINDOW_EDGE_WEST, "w-resize"},
    {{}, nullptr},
    {GDK_WINDOW_EDGE_EAST, "e-resize"},
    {GDK_WINDOW_EDGE_SOUTH_WEST, "sw-resize"},
    {GDK_WINDOW_EDGE_SOUTH, "s-resize"},
    {GDK_WINDOW_EDGE_SOUTH_EAST, "se-resize"},
}};

// Gives 0, 1 or 2 for the near edge, the middle and the far edge: of 100 pixels, 4 gives 0, 5 and
// 94 give 1, and 95 gives 2.
std::size_t band(double position, int length) {
    if (position < border_width) return 0;
    return position < length - border_width ? 1 : 2;
}

const Grip* grip_at(GtkWindow* window, double x, double y) {
    if (gtk_window_is_maximized(window)) return nullptr;
    GtkAllocation area;
    gtk_widget_get_allocation(GTK_WIDGET(window), &area);
    // In a window of 800 by 600, the point (798, 300) is in row 1 and column 2, so 1 * 3 + 2 = 5,
    // the east edge.
    const auto& grip = grips.at(band(y, area.height) * 3 + band(x, area.width));
    return grip.cursor ? &grip : nullptr;
}

void show_cursor(GtkWidget* content, const Grip* grip) {
    const ObjectPtr<GdkCursor> cursor{
        grip ? gdk_cursor_new_from_name(gtk_widget_get_display(content), grip->cursor) : nullptr};
    gdk_window_set_cursor(gtk_widget_get_window(content), cursor.get());
}

}  // namespace

void add_resize_border(GtkWindow* window, GtkWidget* content) {
    // Remembers between motions which grip's cursor is showing, starting with null for none.
    const auto shown = std::make_shared<const Grip*>();
    connect(content, "motion-notify-event", [=](GdkEventMotion* motion) -> gboolean {
        // A slider or a selection that is dragged to the edge stays the page's.
        const auto* const grip =
            (motion->state & GDK_BUTTON1_MASK) ? nullptr : grip_at(window, motion->x, motion->y);
        // Setting it on a change alone leaves the page's own cursor in place during motion in the
        // middle.
        if (grip != *shown) show_cursor(content, grip);
        *shown = grip;
        return grip != nullptr;
    });
    connect(content, "button-press-event", [=](GdkEventButton* press) -> gboolean {
        const auto* const grip = grip_at(window, press->x, press->y);
        if (!grip || press->button != GDK_BUTTON_PRIMARY) return FALSE;
        gtk_window_begin_resize_drag(window, grip->edge, GDK_BUTTON_PRIMARY, static_cast<int>(press->x_root),
                                     static_cast<int>(press->y_root), press->time);
        return TRUE;
    });
}

}  // namespace qm::host::gtk

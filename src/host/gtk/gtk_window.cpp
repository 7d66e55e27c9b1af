/*
 * Wraps a web view in a window without a frame and passes what happens there to the host under the
 * window's label. The constructor connects the signals and then shows a normal window at once,
 * while an overlay stays hidden until it is asked for. The last button press is recorded so that a
 * page can later have the window dragged.
 */
#include "host/gtk/gtk_window.h"

#include <gdk/gdkx.h>

#include "host/gtk/file_drops.h"
#include "host/gtk/resize_border.h"

namespace qm::host::gtk {
namespace {

// Splits 0xRRGGBB into fractions: 0x336699 gives 51, 102 and 153 out of 255, so 0.2, 0.4 and 0.6.
GdkRGBA opaque_colour(unsigned rgb) {
    const auto channel = [rgb](unsigned shift) { return ((rgb >> shift) & 0xFFU) / 255.0; };
    return {channel(16), channel(8), channel(0), 1.0};
}

/// Until its web view has drawn for the first time, a window would flash in the theme's colour.
void paint_background(GtkWindow* window, const GdkRGBA& colour) {
    gtk_widget_set_app_paintable(GTK_WIDGET(window), TRUE);
    connect(window, "draw", [colour](cairo_t* canvas) -> gboolean {
        gdk_cairo_set_source_rgba(canvas, &colour);
        cairo_paint(canvas);
        // FALSE lets GTK go on and draw the web view over the colour.
        return FALSE;
    });
}

bool is_primary_button_down(GdkWindow* surface) {
    auto* const pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(surface)));
    GdkModifierType buttons{};
    gdk_window_get_device_position(surface, pointer, nullptr, nullptr, &buttons);
    return (buttons & GDK_BUTTON1_MASK) != 0;
}

/// A popup is not the window manager's: it lies above even a full-screen game and never gets the focus.
GtkWindow* make_toplevel(const WindowOptions& options) {
    return GTK_WINDOW(gtk_window_new(options.is_overlay ? GTK_WINDOW_POPUP : GTK_WINDOW_TOPLEVEL));
}

// Has to run before the window is realized, since its visual is chosen then. The view's opaque
// background gives way to one with zero alpha, and the empty input region lets clicks through to
// what lies below.
void make_see_through(GtkWidget* window, WebKitWebView* view) {
    gtk_widget_set_visual(window, gdk_screen_get_rgba_visual(gtk_widget_get_screen(window)));
    gtk_widget_set_app_paintable(window, TRUE);
    const GdkRGBA transparent{};
    webkit_web_view_set_background_color(view, &transparent);

    auto* const nowhere = cairo_region_create();
    gtk_widget_input_shape_combine_region(window, nowhere);
    cairo_region_destroy(nowhere);
}

}  // namespace

// The handlers copy the label because they outlive options, but refer to the host, which must
// outlive the window.
FramelessWindow::FramelessWindow(Host& host, WebEngine& engine, const WindowOptions& options)
    : window_{make_toplevel(options)},
      view_{engine.make_view(
          options, [&host, label = options.label](auto text) { host.page_sent(label, text); },
          [&host, label = options.label](auto reason) { host.page_ended(label, reason); })} {
    gtk_window_set_title(window_, options.title.c_str());
    gtk_window_set_decorated(window_, FALSE);
    gtk_window_set_default_size(window_, options.size.width, options.size.height);
    gtk_widget_set_size_request(GTK_WIDGET(window_), options.smallest_size.width,
                                options.smallest_size.height);
    if (options.centred) gtk_window_set_position(window_, GTK_WIN_POS_CENTER);
    connect(window_, "delete-event", [&host, label = options.label](GdkEvent*) -> gboolean {
        host.close_requested(label);
        // TRUE keeps GTK from destroying the window itself, so a close request is left to the
        // host.
        return TRUE;
    });

    auto* const view = GTK_WIDGET(view_);
    const auto background = opaque_colour(window_background);
    webkit_web_view_set_background_color(view_, &background);
    add_resize_border(window_, view);
    watch_file_drops(
        view, [&host, label = options.label](const FileDrag& drag) { host.files_dragged(label, drag); });
    // Connected after the resize border, whose handler ends the signal for presses it takes, so
    // those are not recorded. FALSE lets the page see the press too.
    connect(view, "button-press-event", [this](GdkEventButton* press) -> gboolean {
        last_press_ = *press;
        return FALSE;
    });

    gtk_container_add(GTK_CONTAINER(window_), view);
    gtk_widget_show(view);
    if (options.is_overlay) {
        make_see_through(GTK_WIDGET(window_), view_);
        return;
    }
    paint_background(window_, background);
    gtk_widget_show(GTK_WIDGET(window_));
    gtk_widget_grab_focus(view);
}

FramelessWindow::~FramelessWindow() {
    gtk_widget_destroy(GTK_WIDGET(window_));
}

void FramelessWindow::show() {
    gtk_widget_show(GTK_WIDGET(window_));
}

void FramelessWindow::show_in_corner(const Corner& corner) {
    // GTK places windows in logical pixels.
    const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(window_));
    int width = 0;
    gtk_window_get_size(window_, &width, nullptr);
    // The corner is in device pixels, its margin and the window's width in logical ones. At scale
    // 2, with right 3840, top 0, margin 16 and width 400, the window lands at 1920 - 400 - 16 =
    // 1504 across and 16 down.
    gtk_window_move(window_, corner.right / scale - width - corner.margin,
                    corner.top / scale + corner.margin);
    show();
    // Showing comes first, since there is no surface to raise before the window is realized.
    gdk_window_raise(gtk_widget_get_window(GTK_WIDGET(window_)));
}

void FramelessWindow::hide() {
    // A window manager places a window that comes back as if it were new.
    int x = 0;
    int y = 0;
    gtk_window_get_position(window_, &x, &y);
    gtk_widget_hide(GTK_WIDGET(window_));
    gtk_window_move(window_, x, y);
}

void FramelessWindow::focus() {
    // Presenting would also bring up a hidden window, so that case ends here.
    if (!gtk_widget_get_visible(GTK_WIDGET(window_))) return;
    // X11 window managers give the focus only to a request that is newer than the player's last input.
    auto* const surface = gtk_widget_get_window(GTK_WIDGET(window_));
    gtk_window_present_with_time(
        window_, GDK_IS_X11_WINDOW(surface) ? gdk_x11_get_server_time(surface) : GDK_CURRENT_TIME);
}

void FramelessWindow::minimize() {
    gtk_window_iconify(window_);
}

void FramelessWindow::unminimize() {
    gtk_window_deiconify(window_);
}

void FramelessWindow::toggle_maximize() {
    if (is_maximized()) {
        gtk_window_unmaximize(window_);
    } else {
        gtk_window_maximize(window_);
    }
}

bool FramelessWindow::is_maximized() const {
    // Maximizing is a request to the window manager, so just after toggle_maximize this can still
    // give the old state.
    return gtk_window_is_maximized(window_);
}

void FramelessWindow::start_dragging() {
    // After a quick click the window would stick to the pointer.
    if (!is_primary_button_down(gtk_widget_get_window(GTK_WIDGET(window_)))) return;
    // The page's request carries no GTK event, so the recorded press supplies the position and
    // time.
    gtk_window_begin_move_drag(window_, GDK_BUTTON_PRIMARY, static_cast<int>(last_press_.x_root),
                               static_cast<int>(last_press_.y_root), last_press_.time);
}

void FramelessWindow::deliver(const std::string& batch) {
    deliver_to_view(view_, batch);
}

}  // namespace qm::host::gtk

/*
 * Shows a tray icon and opens its menu. The first call of show creates the icon, and later ones
 * replace its picture, tooltip and tray_. The signal handlers read tray_ when they run, so they
 * follow the latest tray without being connected again.
 */
#include "host/gtk/status_icon.h"

// GTK has deprecated the status icon, and offers nothing in its place.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS

namespace qm::host::gtk {
namespace {

ObjectPtr<GdkPixbuf> picture_of(const Tray& tray) {
    // The icon must hold size * size pixels of four bytes, alpha last, without padding between
    // rows.
    g_autoptr(GBytes) pixels = g_bytes_new(tray.icon.data(), tray.icon.size());
    constexpr int size = Tray::icon_size;
    return ObjectPtr<GdkPixbuf>{
        gdk_pixbuf_new_from_bytes(pixels, GDK_COLORSPACE_RGB, TRUE, 8, size, size, size * 4)};
}

GtkWidget* make_menu_item(const TrayItem& item) {
    if (item.text.empty()) return gtk_separator_menu_item_new();
    auto* const widget = gtk_menu_item_new_with_label(item.text.c_str());
    // The item keeps its own copy of on_chosen, so replacing tray_ while a menu is open does not
    // affect it.
    connect(widget, "activate", item.on_chosen);
    return widget;
}

}  // namespace

void StatusIcon::show(Tray tray) {
    tray_ = std::move(tray);
    if (!icon_) {
        icon_.reset(gtk_status_icon_new());
        connect(icon_.get(), "activate", [this] { tray_.on_click(); });
        connect(icon_.get(), "popup-menu", [this](guint /*button*/, guint /*time*/) { open_menu(); });
    }
    gtk_status_icon_set_from_pixbuf(icon_.get(), picture_of(tray_).get());
    gtk_status_icon_set_tooltip_text(icon_.get(), tray_.tooltip.c_str());
}

void StatusIcon::open_menu() {
    // The previous menu is kept until the next opening, which builds a new one from the current
    // tray_.
    if (menu_) gtk_widget_destroy(menu_);
    menu_ = gtk_menu_new();
    for (const auto& item : tray_.menu) gtk_menu_shell_append(GTK_MENU_SHELL(menu_), make_menu_item(item));
    gtk_widget_show_all(menu_);
    gtk_menu_popup(GTK_MENU(menu_), nullptr, nullptr, gtk_status_icon_position_menu, icon_.get(),
                   GDK_BUTTON_SECONDARY, gtk_get_current_event_time());
}

}  // namespace qm::host::gtk

G_GNUC_END_IGNORE_DEPRECATIONS

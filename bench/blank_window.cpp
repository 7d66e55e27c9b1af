// The yardstick of bench/ui.ts: an empty WebKitGTK window of the launcher's size that says when it has drawn.
#include <webkit2/webkit2.h>

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    auto* const window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1180, 720);
    auto* const view = WEBKIT_WEB_VIEW(webkit_web_view_new());
    g_signal_connect(view, "notify::title", G_CALLBACK(+[] { g_printerr("first frame drawn\n"); }), nullptr);
    webkit_web_view_load_html(
        view, "<script>requestAnimationFrame(() => setTimeout(() => document.title = 'drawn'))</script>",
        nullptr);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    gtk_widget_show_all(window);
    gtk_main();
}

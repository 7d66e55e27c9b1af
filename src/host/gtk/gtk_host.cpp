/*
 * Sets up GTK for the process and provides the host that runs its main loop. Work from other
 * threads enters that loop through post, and the host owns the web engine, dialogs, tray icon and
 * key grab. make_system_host has to initialise GTK before it loads the icon and builds the host.
 */
#include <gtk/gtk.h>

#include <clocale>

#include "host/assets.h"
#include "host/gtk/gtk_dialogs.h"
#include "host/gtk/gtk_window.h"
#include "host/gtk/key_grab.h"
#include "host/gtk/status_icon.h"
#include "host/gtk/web_engine.h"
#include "host/launcher_windows.h"
#include "host/system_host.h"

namespace qm::host {
namespace gtk {
namespace {

void set_window_icon() {
    const auto png = serve_asset(embedded_assets(), "/icon.png").body;
    // The stream reads png without copying it, so the string has to be declared first and outlive
    // it.
    const ObjectPtr<GInputStream> stream{
        g_memory_input_stream_new_from_data(png.data(), std::ssize(png), nullptr)};
    const ObjectPtr<GdkPixbuf> icon{gdk_pixbuf_new_from_stream(stream.get(), nullptr, nullptr)};
    if (icon) gtk_window_set_default_icon(icon.get());
}

class GtkHost final : public Host {
public:
    void post(std::function<void()> work) override {
        using Work = decltype(work);
        const auto run = [](gpointer data) -> gboolean {
            (*static_cast<Work*>(data))();
            return G_SOURCE_REMOVE;
        };
        const auto release = [](gpointer data) { delete static_cast<Work*>(data); };
        // This priority is above that of GTK's redraws, so work does not queue behind drawing. The
        // copy is deleted after its single run.
        g_idle_add_full(G_PRIORITY_DEFAULT, run, new Work{std::move(work)}, release);
    }

    Dialogs& dialogs() override { return dialogs_; }
    void show_tray(Tray tray) override { status_icon_.show(std::move(tray)); }

    void set_hotkey(std::optional<Hotkey> hotkey) override {
        // The old grab is let go first; when taking the new key throws, no hotkey is left.
        key_grab_.reset();
        if (hotkey) key_grab_.emplace(std::move(*hotkey));
    }

private:
    void run_loop() override { gtk_main(); }
    void stop_loop() override { gtk_main_quit(); }

    std::unique_ptr<Window> make_window(const WindowOptions& options) override {
        return std::make_unique<FramelessWindow>(*this, engine_, options);
    }

    WebEngine engine_;
    NativeDialogs dialogs_{*this};
    StatusIcon status_icon_;
    std::optional<KeyGrab> key_grab_;
};

}  // namespace
}  // namespace gtk

std::unique_ptr<Host> make_system_host() {
    g_set_prgname("quelmar-client");
    g_set_application_name(std::string{application_name}.c_str());
    if (!gtk_init_check(nullptr, nullptr)) throw NoDisplay{};
    // GTK has just adopted the user's locale, but files and command lines are written with decimal points.
    std::setlocale(LC_NUMERIC, "C");
    gtk::set_window_icon();
    return std::make_unique<gtk::GtkHost>();
}

}  // namespace qm::host

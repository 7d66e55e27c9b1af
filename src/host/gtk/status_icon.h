/*
 * Ties a tray description to one GTK status icon and the menu it opens.
 */
#pragma once

#include <gtk/gtk.h>

#include "host/gtk/gobject.h"
#include "host/tray.h"

namespace qm::host::gtk {

class StatusIcon {
public:
    void show(Tray tray);

private:
    void open_menu();

    Tray tray_;
    ObjectPtr<GtkStatusIcon> icon_;
    GtkWidget* menu_ = nullptr;
};

}  // namespace qm::host::gtk

#pragma once

#include <gtk/gtk.h>

namespace qm::host::gtk {

/// Lets the outermost pixels of `content`, which fills a window without a frame, resize that window.
void add_resize_border(GtkWindow* window, GtkWidget* content);

}  // namespace qm::host::gtk

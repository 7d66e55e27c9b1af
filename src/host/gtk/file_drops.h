#pragma once

#include <gtk/gtk.h>

#include <functional>

#include "host/window.h"

namespace qm::host::gtk {

/// Takes over drags of files from other programs, whose paths a web view would not tell its page.
void watch_file_drops(GtkWidget* view, std::function<void(const FileDrag&)> report);

}  // namespace qm::host::gtk

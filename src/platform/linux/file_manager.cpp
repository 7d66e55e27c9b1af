/*
 * Moves files to the desktop's trash through GIO, whose message becomes the exception; hiding has
 * nothing to do here, since the leading dot is enough.
 */
#include "platform/file_manager.h"

#include <gio/gio.h>

#include "base/error.h"

namespace qm::platform {

void move_to_recycle_bin(const fs::path& file) {
    g_autoptr(GFile) entry = g_file_new_for_path(file.c_str());
    g_autoptr(GError) error = nullptr;
    if (!g_file_trash(entry, nullptr, &error)) throw ErrorChain{error->message};
}

void mark_hidden(const fs::path& /*path*/) {}

}  // namespace qm::platform

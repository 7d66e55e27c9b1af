#pragma once

#include <string>

#include "base/paths.h"

// What a page may have the system open. Pages show text from outside, so this is never a program.
namespace qm::host {

/// Throws unless the address is openable.
void open_url_for_page(const std::string& url);

/// Throws unless the path, with its links followed, is a folder, a picture, a video or a log.
void open_path_for_page(const fs::path& path);

/// For a web view that was asked to leave the embedded pages: opens the address with the system if it is
/// openable. Neither waits nor throws.
void open_link_outside(std::string url);

}  // namespace qm::host

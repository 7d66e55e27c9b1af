/*
 * Maps a file's extension to its content type through two tables. Both serve the type lookup, but
 * the first one alone decides what counts as media, so it matters which table an entry is put in.
 */
#include "host/content_types.h"

#include <map>

namespace qm::host {
namespace {

using TypesByExtension = std::map<std::string_view, std::string_view>;

// An extension added here is also accepted by is_media_name.
const TypesByExtension media_types{
    {"png", "image/png"},        {"jpg", "image/jpeg"},      {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},        {"webp", "image/webp"},     {"bmp", "image/bmp"},
    {"ico", "image/x-icon"},     {"mp4", "video/mp4"},       {"webm", "video/webm"},
    {"mkv", "video/x-matroska"}, {"mov", "video/quicktime"}, {"avi", "video/x-msvideo"},
};

const TypesByExtension page_types{
    {"html", "text/html"},    {"js", "text/javascript"}, {"css", "text/css"},
    {"svg", "image/svg+xml"}, {"woff2", "font/woff2"},
};

}  // namespace

std::string_view content_type_of(const fs::path& file) {
    const auto extension = extension_of(file);
    for (const auto* types : {&media_types, &page_types}) {
        if (const auto found = types->find(extension); found != types->end()) return found->second;
    }
    // An extension in neither table is declared as plain bytes.
    return "application/octet-stream";
}

bool is_media_name(const fs::path& file) {
    return media_types.contains(extension_of(file));
}

}  // namespace qm::host

#include "base/removal.h"

#include <vector>

namespace qm {

void remove_tree(const fs::path& path, std::error_code& first_error) {
    std::error_code error;
    fs::remove(path, error);
    // Only a real folder refuses like this.
    if (error == std::errc::directory_not_empty) {
        std::vector<fs::path> entries;
        for (fs::directory_iterator entry{path, error}; entry != end(entry); entry.increment(error)) {
            entries.push_back(entry->path());
        }
        for (const auto& entry : entries) remove_tree(entry, first_error);
        if (!error) fs::remove(path, error);
    }
    if (!first_error) first_error = error;
}

void remove_tree(const fs::path& path) {
    std::error_code error;
    remove_tree(path, error);
    if (error) throw fs::filesystem_error{"cannot remove", path, error};
}

}  // namespace qm

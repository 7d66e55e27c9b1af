// Runs the launcher's downloader alone. usage: bench-download LIST.json
// The list holds [url, path, sha1] triples.

#include "base/tasks.h"
#include "core/json_files.h"
#include "core/net/download.h"
#include "platform/system.h"

int main(int argc, char** argv) {
    using namespace qm;
    const auto list = read_file_checked(to_path(platform::start_process(argc, argv).at(1)));
    std::vector<DownloadItem> items;
    for (const auto& file : as_list(list)) {
        items.push_back(
            {.url = text_at(file, 0), .path = to_path(text_at(file, 1)), .sha1 = text_at(file, 2)});
    }
    download_all(std::move(items), 48, "bench", "Downloading");
    end_process(0);
}

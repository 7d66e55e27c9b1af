#include "core/net/download.h"

#include <thread>

#include "base/digest.h"
#include "base/guarded.h"
#include "base/text.h"
#include "core/downloads.h"
#include "support/fixtures.h"
#include "support/local_server.h"

namespace qm::test {
namespace {

using Request = LocalServer::Request;

/// Answers "/<status>" with that status and the body "data", and "/cut" with half of what it announces.
class Download : public LauncherTest {
protected:
    const LocalServer server{[](const Request& request, const TcpStream& client) {
        client.write(request.path == "/cut" ? reply_head(200, 8) + "data"
                                            : reply(std::stoi(request.path.substr(1)), "data"));
    }};
    const fs::path target = scratch("out/a.jar");
};

TEST_F(Download, TriesEachAddressThreeTimesButA404Once) {
    const auto busy = server.url("/503");
    EXPECT_EQ(error_of([&] {
                  download_file({.url = busy, .path = target, .mirrors = {busy, busy}});
              }),
              "download " + busy + ": HTTP 503 Service Unavailable");
    EXPECT_EQ(server.requests().size(), 9U);

    const DownloadItem mirrored{.url = server.url("/404"),
                                .path = target,
                                .sha1 = to_upper(hex_digest(Hash::Sha1, "data")),
                                .mirrors = {server.url("/200")}};
    download_file(mirrored);
    download_file(mirrored);
    EXPECT_EQ(read_file(target), "data");
    EXPECT_EQ(server.requests().size(), 11U);
}

TEST_F(Download, ItsAttemptsShareTheWaitsForA429) {
    const LocalServer busy{[](const Request&, const TcpStream& client) {
        client.write("HTTP/1.1 429 X\r\nRetry-After: 1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    }};
    const auto url = busy.url("/a.jar");
    EXPECT_EQ(error_of([&] {
                  download_file({url, target});
              }),
              "download " + url + ": HTTP 429 Too Many Requests");
    // Three waits in all: the first attempt takes them, and the two after it find none left.
    EXPECT_EQ(busy.requests().size(), 6U);
}

TEST_F(Download, AWrongDigestOrACutBodyLeavesNothing) {
    EXPECT_THAT(error_of([&] { download_file({.url = server.url("/200"), .path = target, .sha1 = "404"}); }),
                HasSubstr("sha1 mismatch (" + hex_digest(Hash::Sha1, "data") + " != 404)"));
    EXPECT_EQ(server.requests().size(), 3U);
    EXPECT_THAT(error_of([&] { download_file({server.url("/cut"), target}); }), StartsWith("download "));
    EXPECT_FALSE(path_exists(scratch("out")));
}

TEST_F(Download, OneFailureDoesNotStopTheOthers) {
    const std::vector<DownloadItem> items{{server.url("/404"), scratch("out/missing")},
                                          {server.url("/200"), scratch("out/a.json")},
                                          {server.url("/200"), scratch("out/a.toml")}};
    EXPECT_THAT(error_of([&] { download_many(items, "pack"); }), HasSubstr("HTTP 404 Not Found"));
    EXPECT_EQ(read_files(scratch("out")), (Files{{"a.json", "data"}, {"a.toml", "data"}}));
}

/// Forty files of two bytes, each of which is held back after the first.
class WatchedDownload : public LauncherTest {
protected:
    WatchedDownload() {
        std::vector<DownloadItem> items;
        for (int file = 0; file < 40; ++file)
            items.push_back({server.url("/"), scratch(std::to_string(file)), 2});
        id = register_modpack_download("Pack", [items, ended = ended](DownloadHandle& handle) {
            const Finally mark{[&] { *ended = true; }};
            download_many(items, "pack", &handle);
        });
        EXPECT_TRUE(eventually([&] { return entry().done == 16; }));
    }
    ~WatchedDownload() override { released = true; }

    DownloadEntry entry() const { return download_snapshot().back(); }

    std::atomic<bool> released = false;
    const std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>();
    const LocalServer server{[this](const Request&, const TcpStream& client) {
        client.write(reply_head(200, 2) + "a");
        eventually([this] { return released.load(); });
        client.write("b");
    }};
    std::uint64_t id = 0;
};

TEST_F(WatchedDownload, RunsSixteenAtATimeAndAPauseFreezesTheCount) {
    set_download_state(id, DownloadStatus::Paused);
    released = true;
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(entry().done, 16U);
    EXPECT_EQ(server.requests().size(), 16U);
    clear_downloads();

    set_download_state(id, DownloadStatus::Running);
    ASSERT_TRUE(eventually([&] { return entry().status == DownloadStatus::Done; }));
    EXPECT_EQ(entry().done, 80U);
    EXPECT_EQ(entry().total, 80U);
    clear_downloads();
    EXPECT_THAT(download_snapshot(), IsEmpty());
}

TEST_F(WatchedDownload, ACancelSendsNothingMoreAndIsFinal) {
    set_download_state(id, DownloadStatus::Canceled);
    set_download_state(id, DownloadStatus::Running);
    ASSERT_TRUE(eventually([&] { return ended->load(); }));
    EXPECT_EQ(entry().status, DownloadStatus::Canceled);
    EXPECT_EQ(server.requests().size(), 16U);
    EXPECT_THAT(read_files(scratch("")), IsEmpty());
}

}  // namespace
}  // namespace qm::test

#include "core/net/download.h"

#include <thread>

#include "base/digest.h"
#include "base/guarded.h"
#include "base/text.h"
#include "core/downloads.h"
#include "core/net/fetch.h"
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

/// A line so slow that a file takes longer than a whole request may, with both limits shortened to match:
/// "/steady" sends a file at a steady pace, "/halfway" half of it and then nothing, "/closes" half of it
/// slowly and then closes the connection, but only the first time, "/silent" no answer at all, and "/json" a
/// list.
class SlowLine : public LauncherTest {
protected:
    static std::string body_of(std::size_t size) {
        std::string body(size, ' ');
        for (std::size_t index = 0; index < size; ++index) body[index] = static_cast<char>('a' + index % 26);
        return body;
    }

    const ShorterHttpLimits shorter;
    const std::string file = body_of(600'000);
    std::atomic<bool> closed_halfway = false;
    const LocalServer server{[this](const Request& request, const TcpStream& client) {
        if (request.path == "/json") {
            const auto list = "[\"" + body_of(300'000) + "\"]";
            client.write(reply_head(200, list.size()));
            write_slowly(client, list, 100'000);
        } else if (request.path == "/silent") {
            char ignored[1];
            client.read_some(ignored);
        } else if (request.path == "/closes" && !closed_halfway.exchange(true)) {
            client.write(reply_head(200, file.size()));
            write_slowly(client, std::string_view{file}.substr(0, file.size() / 2), 200'000);
        } else if (request.path == "/halfway") {
            write_half_then_hold(client, file);
        } else if (request.path == "/steady") {
            client.write(reply_head(200, file.size()));
            write_slowly(client, file, 200'000);
        } else {
            client.write(reply(200, file));
        }
    }};
};

TEST_F(SlowLine, AFileGoesOnWhileItsBytesComeAndEndsWhenTheyStop) {
    enum class Fetch { File, PausedFile, Json };
    const struct {
        Fetch fetch;
        const char* path;
        std::string error;
        std::size_t requests;
        Milliseconds at_least;
    } cases[] = {
        // 3 s of sending, past the whole request's limit.
        {Fetch::File, "/steady", "no error", 1, 2500ms},
        // Three stall times and the waits of 500 and 1000 ms between the attempts.
        {Fetch::File, "/halfway", "download " + server.url("/halfway") + ": no data for 1 s", 3, 4500ms},
        // The same while waiting for a head that never comes.
        {Fetch::File, "/silent", "download " + server.url("/silent") + ": no data for 1 s", 3, 4500ms},
        // Paused for longer than either limit, and on the same connection afterwards.
        {Fetch::PausedFile, "/steady", "no error", 1, 3s},
        // Closed by the server during the pause: the read after it fails, and after the wait of 500 ms a new
        // attempt fetches the file whole, counted once.
        {Fetch::PausedFile, "/closes", "no error", 2, 3500ms},
        {Fetch::Json, "/json", "GET " + server.url("/json") + ": Operation timed out after ", 1, 1900ms},
    };
    // Beyond the lower bounds, which show the attempts and the waits, only a hang or another limit takes this
    // long, even under Wine, which now and then holds a program for many seconds.
    constexpr auto slack = 30s;
    for (std::size_t asked = 0; const auto& [fetch, path, error, requests, at_least] : cases) {
        const auto target = scratch(fmt::format("{}-{}", path + 1, asked));
        const DownloadItem item{
            .url = server.url(path), .path = target, .sha1 = hex_digest(Hash::Sha1, file)};
        DownloadHandle handle;
        const StoppableThread player{[&](const StopToken& ended) {
            const auto over = [&] { return ended.stop_requested(); };
            if (fetch == Fetch::PausedFile && eventually([&] { return over() || handle.done > 0; }) &&
                !over()) {
                handle.set_paused(true);
                std::this_thread::sleep_for(3s);
                handle.set_paused(false);
            }
            // A download that hangs fails its row in place of holding up the test.
            if (!eventually(over)) handle.cancel();
        }};
        const auto start = Clock::now();
        const auto outcome = error_of([&] {
            if (fetch == Fetch::Json) {
                fetch_json(item.url);
            } else {
                download_afresh(item, &handle);
            }
        });
        const auto took = Clock::now() - start;

        EXPECT_THAT(outcome, StartsWith(error)) << path;
        EXPECT_EQ(server.requests().size() - asked, requests) << path;
        asked = server.requests().size();
        EXPECT_TRUE(took >= at_least && took <= at_least + slack)
            << path << " took " << std::chrono::duration_cast<Milliseconds>(took).count() << " ms";
        if (fetch == Fetch::Json) continue;
        // The bytes of a failed attempt are taken back.
        EXPECT_EQ(handle.done, error == "no error" ? file.size() : 0) << path;
        EXPECT_TRUE(try_read_file(target) == (error == "no error" ? std::optional{file} : std::nullopt))
            << path;
    }
}

TEST_F(SlowLine, TheListShowsTheBytesOfAStalledFileComeAndGo) {
    const auto url = server.url("/halfway");
    const DownloadItem item{.url = url, .path = scratch("a.jar"), .size = file.size()};
    const auto id = register_modpack_download(
        "Pack", [&](DownloadHandle& handle) { download_many({item}, "pack", &handle); });
    const auto entry = [&] {
        const auto list = download_snapshot();
        return *std::ranges::find(list, id, &DownloadEntry::id);
    };
    std::uint64_t most_done = 0;
    std::uint64_t fastest = 0;
    ASSERT_TRUE(eventually([&] {
        const auto seen = entry();
        most_done = std::max(most_done, seen.done);
        fastest = std::max(fastest, seen.speed);
        return seen.status == DownloadStatus::Error;
    }));
    EXPECT_EQ(entry().error, "download " + url + ": no data for 1 s");
    EXPECT_EQ(most_done, file.size() / 2);
    // The bytes that a failed attempt takes back are no speed.
    EXPECT_GT(fastest, 0U);
    EXPECT_LE(fastest, file.size());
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

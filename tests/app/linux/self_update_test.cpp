/*
 * Exercises the search for an update and its download, signature check and start, from end to end.
 * A local server plays both the update endpoints and the download host, and the minisign program,
 * which must be installed, makes the keys and signatures in the test's scratch folder. The package
 * is a shell script that leaves a file called "ran" behind, so a test can tell whether it was
 * started and with which arguments.
 */
#include "app/update/self_update.h"

#include "base/encoding.h"
#include "base/text.h"
#include "platform/process.h"
#include "support/fixtures.h"
#include "support/local_server.h"

namespace qm::test {
namespace {

using namespace app;

/// The installer is a script that writes down its arguments; keys and signatures are the real minisign's.
class SelfUpdate : public LauncherTest {
protected:
    // Runs in the scratch folder, so the relative file names in the arguments land there. A failed
    // ASSERT leaves only this helper, not the test that called it, and needs the void return type.
    void minisign(const std::string& arguments) const {
        const auto finished = platform::run_program({"minisign", split_words(arguments), scratch("")});
        ASSERT_EQ(finished.exit_code, 0) << finished.errors;
    }

    // -W makes a key without a password, so that signing never stops to ask for one. The whole
    // .pub file is encoded, its comment line included.
    std::string new_key(const std::string& name) const {
        minisign(fmt::format("-G -W -p {0}.pub -s {0}.key", name));
        return to_base64(read_file(scratch(name + ".pub")));
    }

    // Signs the same bytes that "/setup.exe" serves. Each call overwrites package.minisig, so the
    // text is returned for the caller to keep.
    std::string sign(const std::string& key, std::string_view options = "") const {
        write_file(scratch("package"), installer);
        minisign(fmt::format("-S {} -s {}.key -m package", options, key));
        return read_file(scratch("package.minisig"));
    }

    // Gives the error's text, or "no error" when the install succeeds. The progress member keeps
    // just the last report.
    std::string install(std::string_view path, const std::string& signature, const std::string& key) {
        const Update update{"1.0.0", "", server.url(path), signature};
        return error_of([&] {
            install_update(update, key, [&](auto done, auto total) { progress = {done, total}; });
        });
    }

    // Must stay above served and server, which are built from it. Members end in reverse order, so
    // the server is gone before the data its handler reads.
    const std::string installer = fmt::format("#!/bin/sh\necho \"$@\" > '{}'\n", to_text(scratch("ran")));
    const Files served{
        {"/setup.exe", installer},
        {"/tampered.exe", installer + "#"},
        {"/junk.json", "{}"},
        {"/same.json", R"({"version": "0.9.0"})"},
        {"/newer.json",
         R"({"version": "1.0.0", "platforms": {"linux-x86_64": {"url": "u", "signature": "s"}}})"}};
    /// "/slow.exe" comes a byte every 50 ms, for longer than a whole request may take; "/stalls.exe" stops
    /// half-way.
    const LocalServer server{[this](const LocalServer::Request& request, const TcpStream& client) {
        if (request.path == "/slow.exe") {
            client.write(reply_head(200, installer.size()));
            write_slowly(client, installer, installer.size() / 3);
        } else if (request.path == "/stalls.exe") {
            write_half_then_hold(client, installer);
        } else {
            // An unlisted path answers 503, which is how "/down.json" stands for an endpoint that
            // is out of order.
            client.write(served.contains(request.path) ? reply(200, served.at(request.path))
                                                       : reply(503, ""));
        }
    }};
    std::pair<std::uint64_t, std::uint64_t> progress;
};

TEST_F(SelfUpdate, TheFirstUsableEndpointDecides) {
    const auto find = [&](auto... paths) { return find_update({server.url(paths)...}); };
    EXPECT_EQ(find("/down.json", "/newer.json").value().url, "u");
    EXPECT_EQ(find("/junk.json", "/newer.json").value().version, "1.0.0");
    // An endpoint that offers the current version is usable, so it ends the search with no update
    // even though the next one has 1.0.0.
    EXPECT_FALSE(find("/same.json", "/newer.json"));
    // When no endpoint is usable, the error of the last one is reported.
    EXPECT_THAT(error_of([&] { find("/junk.json", "/down.json"); }), HasSubstr("503"));
}

TEST_F(SelfUpdate, OnlyWhatTheMakerSignedIsRun) {
    const auto key = new_key("maker");
    new_key("stranger");
    const auto signature = sign("maker");

    // The added "#" leaves the script runnable, so nothing but the signature can stop it.
    EXPECT_THAT(install("/tampered.exe", signature, key), HasSubstr("does not match"));
    // The file name stands in minisign's trusted comment, which is signed too, so changing it must
    // spoil the signature.
    EXPECT_THAT(install("/setup.exe", replace_all(signature, "file:package", "file:other"), key),
                HasSubstr("does not match"));
    EXPECT_THAT(install("/setup.exe", sign("stranger"), key), HasSubstr("another key"));
    EXPECT_THAT(install("/setup.exe", "", key), HasSubstr("malformed"));
    EXPECT_THAT(install("/setup.exe", signature, ""), HasSubstr("no key"));
    EXPECT_FALSE(path_exists(scratch("ran")));

    // The signature is accepted in base64 here and as plain text below, where -l asks minisign for
    // its legacy format.
    EXPECT_EQ(install("/setup.exe", to_base64(signature), key), "no error");
    EXPECT_THAT(read_file(scratch("ran")), StartsWith("/P /D="));
    EXPECT_EQ(progress, (std::pair{installer.size(), installer.size()}));
    EXPECT_EQ(install("/setup.exe", sign("maker", "-l"), key), "no error");
}

TEST_F(SelfUpdate, ThePackageTakesAsLongAsItsBytesKeepComing) {
    // The shorter limits last as long as this object, so it has to outlive both installs.
    const ShorterHttpLimits shorter;
    const auto key = new_key("maker");
    const auto signature = to_base64(sign("maker"));

    EXPECT_EQ(install("/slow.exe", signature, key), "no error");
    EXPECT_THAT(read_file(scratch("ran")), StartsWith("/P /D="));
    EXPECT_THAT(install("/stalls.exe", signature, key), HasSubstr("no data for 1 s"));
}

}  // namespace
}  // namespace qm::test

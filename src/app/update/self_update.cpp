#include "app/update/self_update.h"

#include "app/update/manual_check.h"
#include "base/error.h"
#include "base/files.h"
#include "base/minisign.h"
#include "base/text.h"
#include "core/installation.h"
#include "core/language.h"
#include "core/logger.h"
#include "core/net/fetch.h"
#include "platform/process.h"
#include "platform/system.h"

namespace qm::app {
namespace {

constexpr Logger logger{"updater"};

Update read_manifest(const std::string& address) {
    const auto manifest = fetch_json(address);
    const auto version = text_at(manifest, "version");
    if (parse_version_parts(version).empty()) fail("{} names no version", address);
    const auto& package =
        json_at(manifest, "platforms", fmt::format("{}-x86_64", system_name(platform::current_system())));
    return {version, text_at(manifest, "notes"), text_at(package, "url"), text_at(package, "signature")};
}

void download_package(const std::string& url, const fs::path& file, const UpdateProgress& report) {
    auto reply = http_client().open(HttpRequest::get(url));
    if (!is_success(reply.status())) fail("HTTP {}", status_text(reply.status()));
    const auto total = reply.content_length().value_or(0);
    std::uint64_t done = 0;
    report(done, total);

    FileWriter writer{file};
    for (auto chunk = reply.read(); !chunk.empty(); chunk = reply.read()) {
        writer.write(chunk);
        report(done += chunk.size(), total);
    }
    writer.close();
}

void run_installer(const fs::path& installer) {
    fs::permissions(installer, fs::perms::owner_exec, fs::perm_options::add);
    // The installer takes the rest of its command line for the folder and allows no quotes around it, so a
    // folder with spaces goes as several arguments.
    const auto arguments = split("/P /D=" + to_text(platform::executable_path().parent_path()), " ");
    const auto exit_code = platform::Process::start({installer, arguments})->wait();
    if (exit_code != 0) {
        throw ErrorChain{tr("Instalátor skončil s kódem {}", "The installer ended with code {}", exit_code)};
    }
}

}  // namespace

std::vector<std::string> update_endpoints() {
    const auto& mirror = installation().mirror_url;
    std::vector<std::string> endpoints;
    // With neither server, asking for the address refuses with the text that says what to set.
    if (has_api_server() || mirror.empty()) endpoints.push_back(api_address("/latest.json"));
    if (!mirror.empty()) endpoints.push_back(mirror + "/quelmar/latest.json");
    return endpoints;
}

std::optional<Update> find_update(const std::vector<std::string>& endpoints) {
    for (const auto& address : endpoints) {
        try {
            auto latest = read_manifest(address);
            if (is_newer_than_this(latest.version)) return latest;
            break;
        } catch (const ErrorChain& error) {
            if (&address == &endpoints.back()) throw;
            logger.warn("trying the next update server: {}", error.what());
        }
    }
    return std::nullopt;
}

void install_update(const Update& update, std::string_view public_key, const UpdateProgress& report) {
    if (public_key.empty()) {
        throw ErrorChain{tr("Tohle sestavení nemá klíč pro ověření aktualizací, a tak žádnou nenainstaluje.",
                            "This build has no key to verify updates with, so it installs none.")};
    }
    if (update.url.empty()) {
        throw ErrorChain{
            tr("Aktualizace nemá balíček pro tenhle systém.", "The update has no package for this system.")};
    }
    const TemporaryFolder folder;
    const auto installer = folder.path() / "quelmar-client-setup.exe";
    with_context("download " + update.url, [&] { download_package(update.url, installer, report); });
    with_context(tr("Aktualizaci se nepodařilo ověřit", "The update couldn't be verified"),
                 [&] { verify_minisign(installer, update.signature, public_key); });
    logger.info("installing version {}", update.version);
    run_installer(installer);
}

}  // namespace qm::app

#include "accounts/skin_image.h"

#include <algorithm>

#include "accounts/accounts.h"
#include "accounts/profile.h"
#include "base/digest.h"
#include "base/encoding.h"
#include "base/files.h"
#include "base/text.h"
#include "core/data_dir.h"
#include "core/installation.h"
#include "core/language.h"
#include "core/net/fetch.h"
#include "core/staging.h"

namespace qm::accounts {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view public_skins_path = "/u/skins/";
constexpr std::uint64_t largest_skin_bytes = 1 << 20;

bool is_skin_png(std::string_view bytes) {
    constexpr auto start = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
    constexpr std::string_view sizes[] = {"\0\0\0\x40\0\0\0\x40"sv, "\0\0\0\x40\0\0\0\x20"sv};
    return bytes.starts_with(start) && std::ranges::count(sizes, bytes.substr(start.size(), 8)) > 0 &&
           contains(bytes, "IDAT") && contains(bytes, "IEND");
}

ErrorChain not_a_skin() {
    return ErrorChain{tr("Skin musí být obrázek PNG o velikosti 64×64 nebo 64×32.",
                         "A skin must be a PNG image of 64×64 or 64×32 pixels.")};
}

fs::path skins_dir() {
    return data_dir() / "skins";
}

std::string player_id(const std::string& name) {
    const auto unknown = ErrorChain{tr("Hráč {} neexistuje", "There is no player called {}", name)};
    if (!is_plain_name(name)) throw unknown;
    const auto reply = call_service(
        "Mojang", HttpRequest::get("https://api.mojang.com/users/profiles/minecraft/" + url_segment(name)));
    if (reply.status == 404 || reply.status == 204) throw unknown;
    return reply.required("id");
}

Json textures_of(const std::string& player_id) {
    const auto address =
        "https://sessionserver.mojang.com/session/minecraft/profile/" + url_segment(player_id);
    const auto reply = call_service("Mojang", HttpRequest::get(address));
    for (const auto& property : list_at(reply.checked().body, "properties")) {
        if (text_at(property, "name") != "textures") continue;
        return json_at(parse_json(from_base64(text_at(property, "value")).value_or("")), "textures");
    }
    return nullptr;
}

}  // namespace

Skin make_skin(std::string png, std::string_view variant) {
    if (!is_skin_png(png)) throw not_a_skin();
    return {std::move(png), equals_ignoring_case(variant, "slim")};
}

Skin read_skin_file(const fs::path& file, std::string_view variant) {
    if (size_of_file(file) > largest_skin_bytes || (path_exists(file) && !is_file(file))) throw not_a_skin();
    return make_skin(with_context("read " + to_text(file), [&] { return read_file(file); }), variant);
}

Skin fetch_player_skin(const std::string& player_name) {
    const std::string name{trim(player_name)};
    const auto textures = textures_of(player_id(name));
    const auto url = text_at(textures, "SKIN", "url");
    if (url.empty()) throw ErrorChain{tr("Hráč {} má výchozí skin", "{} uses the default skin", name)};
    return make_skin(fetch_bytes(secure_texture_url(url)), text_at(textures, "SKIN", "metadata", "model"));
}

std::string keep_local_skin(const Skin& skin) {
    const auto name = hex_digest(Hash::Md5, skin.png) + ".png";
    replace_file(child_path(skins_dir(), name), skin.png);
    return fmt::format("{}{}{}", installation().api_url, public_skins_path, name);
}

std::optional<fs::path> local_skin_file(std::string_view url) {
    // An address made before the installation had a server is the bare path.
    const auto path = without_prefix(url, installation().api_url);
    if (!path.starts_with(public_skins_path)) return std::nullopt;
    const auto name = path.substr(public_skins_path.size());
    const auto is_allowed = [](char c) { return is_ascii_alnum(c) || c == '.'; };
    if (name.empty() || name.starts_with('.') || !std::ranges::all_of(name, is_allowed)) return std::nullopt;

    auto file = child_path(skins_dir(), name);
    std::error_code ignored;
    if (!fs::is_regular_file(fs::symlink_status(file, ignored))) return std::nullopt;
    return file;
}

std::string load_picture(const std::string& url) {
    const auto local = local_skin_file(url);
    return local ? read_file(*local) : fetch_bytes(url);
}

}  // namespace qm::accounts

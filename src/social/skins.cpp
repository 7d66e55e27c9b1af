#include "social/skins.h"

#include "accounts/skin_image.h"
#include "base/error.h"
#include "base/files.h"
#include "social/cosmetics.h"
#include "social/log.h"
#include "social/requests.h"
#include "social/session.h"

namespace qm::social {
namespace {

using accounts::without_dashes;

void upload_skin(const fs::path& file, bool slim, const SocialSession& session) {
    auto request = HttpRequest::put(social_address(fmt::format("/skin?slim={}", slim)));
    request.body = read_file(file);
    read_social_reply(http_client().send(request.bearer(session.token)));
}

}  // namespace

void sync_social_skin(const accounts::Account& account) {
    const auto session = current_session();
    if (account.is_microsoft() || !session) return;
    if (without_dashes(session->uuid) != without_dashes(account.uuid)) return;
    try {
        if (const auto file = accounts::local_skin_file(account.skin_url)) {
            upload_skin(*file, account.is_slim(), *session);
        } else {
            social_request("DELETE", "/skin");
        }
        forget_cached(Cosmetics::Skins);
    } catch (const std::exception& error) {
        logger.warn("social: skin upload failed: {}", error_text(error));
    }
}

Json skins_with_own() {
    Json skins = as_object(cached_social_get(Cosmetics::Skins));
    const auto store = accounts::load_accounts();
    for (const auto& account : store.accounts) {
        if (account.id != store.active || account.is_microsoft()) continue;
        const auto key = without_dashes(account.uuid);
        if (const auto file = accounts::local_skin_file(account.skin_url)) {
            skins[key] = {{"file", to_text(*file)}, {"slim", account.is_slim()}, {"url", account.skin_url}};
        } else {
            skins.erase(key);
        }
    }
    return skins;
}

}  // namespace qm::social

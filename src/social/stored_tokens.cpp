#include "social/stored_tokens.h"

#include "core/data_dir.h"
#include "core/json_files.h"
#include "core/secrets.h"
#include "social/log.h"

namespace qm::social {
namespace {

using Tokens = std::map<std::string, Json>;

Store<Tokens> token_store() {
    return Store<Tokens>{data_dir() / "social-sessions.json", Readers::OnlyUser};
}

void protect_plain_tokens(Tokens& tokens) {
    for (auto& [id, value] : tokens) {
        const auto token = as_text(value);
        if (token && !is_protected_secret(*token)) value = protect_secret(*token);
    }
}

}  // namespace

std::optional<std::string> stored_social_token(const std::string& account_id) {
    auto token = reveal_secret(text_at(token_store().load()[account_id]));
    return token.empty() ? std::nullopt : std::optional{std::move(token)};
}

void save_social_session(const std::string& account_id, const std::optional<std::string>& token) {
    try {
        token_store().update([&](Tokens& tokens) {
            tokens.erase(account_id);
            protect_plain_tokens(tokens);
            if (token) tokens[account_id] = protect_secret(*token);
        });
    } catch (const std::exception& error) {
        logger.warn("social: couldn't save the session: {}", error_text(error));
    }
}

}  // namespace qm::social

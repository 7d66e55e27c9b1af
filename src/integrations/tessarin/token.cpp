/*
 * Keeps the Tessarin token in one file of the settings folder, passing it through protect_secret
 * on the way in and reveal_secret on the way out.
 */
#include "integrations/tessarin/token.h"

#include "base/files.h"
#include "base/text.h"
#include "core/product.h"
#include "core/secrets.h"
#include "core/staging.h"

namespace qm::integrations {
namespace {

fs::path tessarin_token_path() {
    return settings_dir() / "tessarin.token";
}

}  // namespace

std::string read_tessarin_token() {
    const auto stored = try_read_file(tessarin_token_path()).value_or("");
    return std::string{trim(reveal_secret(trim(stored)))};
}

void write_tessarin_token(const std::string& token) {
    replace_file(tessarin_token_path(), protect_secret(token), Flush::Yes, Readers::OnlyUser);
}

void delete_tessarin_token() {
    // A file that is already gone is no error.
    fs::remove(tessarin_token_path());
}

}  // namespace qm::integrations

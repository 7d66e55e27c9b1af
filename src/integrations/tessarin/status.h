#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm::integrations {

/// The link to Tessarin as the pages see it.
struct TessarinStatus {
    bool available = false;
    /// A token is stored.
    bool registered = false;
    bool connected = false;
    /// A registration waits for the player's decision in Tessarin.
    bool pending = false;
    std::vector<std::string> granted_scopes;
    bool signed_in = false;
    std::string app_version;
    std::optional<std::string> error;
    /// How long Tessarin asked the launcher to wait before it registers again.
    std::optional<std::uint64_t> retry_after_ms;

    static void fields(auto& self, auto&& field) {
        field("available", self.available);
        field("registered", self.registered);
        field("connected", self.connected);
        field("pending", self.pending);
        field("grantedScopes", self.granted_scopes);
        field("signedIn", self.signed_in);
        field("appVersion", self.app_version);
        field("error", self.error);
        field("retryAfterMs", self.retry_after_ms);
    }
};

TessarinStatus tessarin_status();

/// Also tells the pages.
void change_tessarin_status(const std::function<void(TessarinStatus&)>& change);

}  // namespace qm::integrations

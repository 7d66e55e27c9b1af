#pragma once

#include <cstdint>
#include <string>

#include "base/clock.h"
#include "base/stop.h"

// The Microsoft identity platform: device codes and tokens.
namespace qm::accounts {

struct DeviceCodeInfo {
    std::string user_code;
    std::string verification_uri;
    std::string device_code;
    /// Seconds between two polls.
    std::uint64_t interval = 0;
    std::uint64_t expires_in = 0;

    static void fields(auto& self, auto&& field) {
        field("userCode", self.user_code);
        field("verificationUri", self.verification_uri);
        field("deviceCode", self.device_code);
        field("interval", self.interval);
        field("expiresIn", self.expires_in);
    }
};

struct MicrosoftTokens {
    std::string access_token;
    std::string refresh_token;
};

DeviceCodeInfo request_device_code();

/// Polls until the player has finished in the browser. A stop throws `Canceled`.
MicrosoftTokens wait_for_microsoft_tokens(const std::string& device_code, std::chrono::seconds interval,
                                          Clock::time_point expiry, const StopToken& stop);

MicrosoftTokens refresh_microsoft_tokens(const std::string& refresh_token);

}  // namespace qm::accounts

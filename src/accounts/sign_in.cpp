#include "accounts/sign_in.h"

#include <algorithm>

#include "accounts/game_login.h"
#include "base/error.h"
#include "base/guarded.h"
#include "core/language.h"
#include "core/logger.h"

namespace qm::accounts {
namespace {

constexpr Logger logger{"auth"};
constexpr std::uint64_t longest_code_life_seconds = 30 * 60;
constexpr std::uint64_t longest_interval_seconds = 60;

struct SignIn {
    std::string device_code;
    Clock::time_point expiry;
    StopSource stop;
};

Guarded<SignIn> current_sign_in;

void replace_sign_in(SignIn& current, const std::string& device_code, std::uint64_t life_seconds) {
    current.stop.request_stop();
    current = {device_code,
               Clock::now() + std::chrono::seconds(std::min(life_seconds, longest_code_life_seconds))};
}

/// Only the code of the latest start is polled: any other would wait for a sign-in that nobody began.
SignIn sign_in_with(const std::string& device_code) {
    const auto current = current_sign_in.lock();
    if (device_code.empty() || current->device_code != device_code)
        throw ErrorChain{
            tr("Tohle přihlášení už neběží, začni znovu", "This sign-in is no longer running, start again")};
    return *current;
}

}  // namespace

DeviceCodeInfo ms_login_start() {
    auto code = request_device_code();
    replace_sign_in(*current_sign_in.lock(), code.device_code, code.expires_in);
    return code;
}

AccountInfo ms_login_poll(const std::string& device_code, std::uint64_t interval_seconds) {
    const auto sign_in = sign_in_with(device_code);
    const std::chrono::seconds interval(
        std::clamp<std::uint64_t>(interval_seconds, 1, longest_interval_seconds));
    try {
        const auto tokens =
            wait_for_microsoft_tokens(device_code, interval, sign_in.expiry, sign_in.stop.get_token());
        const auto account = log_in_to_game(tokens);
        if (sign_in.stop.stop_requested()) throw Canceled{};
        store_account(account);
        logger.info("signed in as {}", account.username);
        return info_of(account, true);
    } catch (const Canceled&) {
        throw ErrorChain{tr("Přihlášení zrušeno", "Sign-in cancelled")};
    }
}

void ms_login_cancel() {
    current_sign_in.lock()->stop.request_stop();
}

}  // namespace qm::accounts

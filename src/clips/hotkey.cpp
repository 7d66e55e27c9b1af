#include "clips/hotkey.h"

#include "base/error.h"
#include "clips/logger.h"
#include "clips/save.h"
#include "core/language.h"

namespace qm::clips {
namespace {

Guarded<std::optional<std::string>> latest_error;

}  // namespace

std::optional<std::string> register_clip_hotkey(host::Host& host, const std::string& hotkey) {
    host.set_hotkey(std::nullopt);
    try {
        host.set_hotkey(host::Hotkey{host::parse_shortcut(hotkey), [] { clips_save(AskedFrom::Outside); }});
        latest_error.set(std::nullopt);
        return std::nullopt;
    } catch (const std::exception& reason) {
        const auto text = tr("Klávesu {} nejde zaregistrovat (nemáš zapnutý starý Quelmar Clips?): {}",
                             "Cannot register the {} key (is the old Quelmar Clips app still running?): {}",
                             hotkey, error_text(reason));
        logger.warn("{}", text);
        latest_error.set(text);
        return text;
    }
}

std::optional<std::string> hotkey_error() {
    return latest_error.copy();
}

}  // namespace qm::clips

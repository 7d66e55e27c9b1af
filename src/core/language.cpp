#include "core/language.h"

#include "core/settings.h"

namespace qm {

bool ui_is_english() {
    return current_settings().language == "en";
}

}  // namespace qm

#include "integrations/tessarin/status.h"

#include "base/guarded.h"
#include "core/events.h"
#include "integrations/tessarin/installed.h"
#include "integrations/tessarin/token.h"

namespace qm::integrations {
namespace {

Guarded<TessarinStatus> held_status;

TessarinStatus with_facts_from_disk(TessarinStatus status) {
    status.available = is_tessarin_available();
    status.registered = !read_tessarin_token().empty();
    return status;
}

}  // namespace

TessarinStatus tessarin_status() {
    return with_facts_from_disk(held_status.copy());
}

void change_tessarin_status(const std::function<void(TessarinStatus&)>& change) {
    // Sent under the lock, or an older status could reach the pages after a newer one.
    const auto status = held_status.lock();
    change(*status);
    emit_json_event("tessarin-status", with_facts_from_disk(*status));
}

}  // namespace qm::integrations

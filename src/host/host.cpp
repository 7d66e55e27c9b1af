#include "host/host.h"

#include <atomic>

namespace qm::host {
namespace {

std::atomic<Host*> running_host;

}  // namespace

Host* host_handle() {
    return running_host;
}

void set_host_handle(Host& host) {
    Host* none = nullptr;
    running_host.compare_exchange_strong(none, &host);
}

}  // namespace qm::host

#pragma once

namespace qm::platform {

/// In a process that `restart_program` started: waits until the old one has let go of its log and its place.
void wait_for_predecessor();

}  // namespace qm::platform

#pragma once

#include <functional>

namespace qm::test {

/// Runs `work` on a thread of its own, bound by the file permissions as a player is. The suite may run as the
/// administrator, whom they do not bind; only that thread gives this up. Linux only.
void as_a_player(const std::function<void()>& work);

}  // namespace qm::test

#pragma once

namespace qm::clips {

/// A player who asks from outside the pages cannot see their toasts, and is refused in the overlay too.
enum class AskedFrom { Pages, Outside };

/// Saves the last seconds as a clip. Returns at once and tells the outcome through the overlay and the events
/// "clips-saving", "clips-saved" and "clips-toast". A request right after another one is ignored.
void clips_save(AskedFrom origin);

/// Returns when no save is under way, or after half a minute.
void wait_for_saves();

}  // namespace qm::clips

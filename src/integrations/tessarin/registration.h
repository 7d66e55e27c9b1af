#pragma once

namespace qm::integrations {

/// Asks Tessarin for access and waits for the player's decision there; an approval starts the session. A
/// refusal throws "denied", "blocked", "expired" or Tessarin's message. While one request waits, a second one
/// does nothing.
void register_tessarin_app();

}  // namespace qm::integrations

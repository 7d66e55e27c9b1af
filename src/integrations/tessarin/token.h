#pragma once

#include <string>

// What Tessarin issued when the player approved the launcher.
namespace qm::integrations {

/// Empty when there is none.
std::string read_tessarin_token();
void write_tessarin_token(const std::string& token);
/// Throws when a token is left.
void delete_tessarin_token();

}  // namespace qm::integrations

#include "support/home.h"

namespace qm::test {

void use_home_folders(const fs::path& /*home*/) {
    // The variables of `use_home` name them.
}

}  // namespace qm::test

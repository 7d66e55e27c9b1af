#include "base/text.h"
#include "fuzz/target.h"
#include "health/compat/versions.h"

namespace qm::fuzz {

std::vector<std::string> seeds() {
    return {"v1.2.3-beta.1+mc1.21\n>=1.2- <2\n~1.2.0", "0.5\n0.x\n^0.5 *\n=18446744073709551616"};
}

/// A version, and a range on each further line.
void take(const std::string& input) {
    using health::compare_versions;
    auto ranges = split(input, "\n");
    const auto version = ranges.front();
    ranges.erase(ranges.begin());
    health::version_matches(version, ranges);

    // Sorting by an order that contradicts itself is undefined.
    require(!compare_versions(version, version), "no version is older than itself");
    if (ranges.size() < 2) return;
    require(!compare_versions(version, ranges[1]) || compare_versions(version, ranges[0]) ||
                compare_versions(ranges[0], ranges[1]),
            "any third version has a place in the order of two");
}

}  // namespace qm::fuzz

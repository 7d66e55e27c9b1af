/*
 * Parses version texts into numbers and an optional pre-release part, and judges them against
 * range words. compare_versions and version_matches both rest on parse_version and order, so they
 * agree on which of two versions is older. For a single word, satisfies tries the operators first,
 * then wildcards, and otherwise asks for an equal version.
 */
#include "health/compat/versions.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <span>

#include "base/text.h"

namespace qm::health {
namespace {

using Numbers = std::vector<std::uint64_t>;

struct ParsedVersion {
    /// Never empty.
    Numbers numbers;
    std::optional<std::string> pre;

    // Missing numbers count as zero, which makes "1.20" equal to "1.20.0".
    std::uint64_t number(std::size_t index) const { return index < numbers.size() ? numbers[index] : 0; }
};

ParsedVersion parse_version(std::string_view text) {
    text = trim(text);
    while (text.starts_with('v')) text.remove_prefix(1);
    // The build part must go before the dash is looked for, since it may hold one itself:
    // "1.0+mc-1.20" is no pre-release. "v1.20.1-beta.2+fabric" gives 1, 20, 1 and "beta.2".
    text = without_build(text);

    ParsedVersion version;
    const auto dash = text.find('-');
    if (dash != std::string_view::npos) version.pre = text.substr(dash + 1);
    for (const auto& part : split(text.substr(0, dash), ".")) {
        // Only leading digits count, so "4b" is 4 and "x" is 0.
        const std::string_view digits{part.begin(), std::ranges::find_if_not(part, is_ascii_digit)};
        version.numbers.push_back(parse_number<std::uint64_t>(digits).value_or(0));
    }
    return version;
}

std::weak_ordering order(const ParsedVersion& a, const ParsedVersion& b) {
    for (std::size_t index = 0; index < std::max(a.numbers.size(), b.numbers.size()); ++index) {
        if (a.number(index) != b.number(index)) return a.number(index) <=> b.number(index);
    }
    if (a.pre && b.pre) return *a.pre <=> *b.pre;
    // With equal numbers a pre-release is older than the release, because false sorts before true.
    return !a.pre <=> !b.pre;
}

bool start_alike(const Numbers& a, const Numbers& b, std::size_t count) {
    return std::ranges::equal(std::span{a}.first(std::min(count, a.size())),
                              std::span{b}.first(std::min(count, b.size())));
}

bool matches_wildcard(const ParsedVersion& version, std::string_view word) {
    Numbers prefix;
    for (const auto& part : split(word, ".")) {
        if (part == "*" || part == "x" || part == "X") break;
        if (const auto number = parse_number<std::uint64_t>(without_prefix(part, "+")))
            prefix.push_back(*number);
    }
    // "1.20.x" gives the prefix 1, 20: "1.20.4" fits, "1.21" does not, and a bare "1" is too
    // short.
    return start_alike(version.numbers, prefix, prefix.size());
}

struct Operator {
    std::string_view sign;
    bool (*accepts)(std::partial_ordering);
    /// How many leading numbers must also be the same.
    std::size_t fixed_numbers = 0;
};

// The first sign that fits is used, so ">=" must stand before ">" and "<=" before "<". "^1.2.3"
// accepts 1.9.0 but not 2.0.0; "~1.2.3" accepts 1.2.9 but not 1.3.0.
constexpr Operator operators[] = {
    {">=", std::is_gteq}, {"<=", std::is_lteq},   {"<", std::is_lt},      {"=", std::is_eq},
    {">", std::is_gt},    {"^", std::is_gteq, 1}, {"~", std::is_gteq, 2},
};

bool satisfies(const ParsedVersion& version, std::string_view word) {
    if (word == "*") return true;
    for (const auto& [sign, accepts, fixed_numbers] : operators) {
        if (!word.starts_with(sign)) continue;
        const auto bound = parse_version(word.substr(sign.size()));
        return accepts(order(version, bound)) && start_alike(version.numbers, bound.numbers, fixed_numbers);
    }
    if (contains(word, ".x") || contains(word, ".X") || contains(word, ".*"))
        return matches_wildcard(version, word);
    return std::is_eq(order(version, parse_version(word)));
}

}  // namespace

bool compare_versions(std::string_view a, std::string_view b) {
    return std::is_lt(order(parse_version(a), parse_version(b)));
}

bool version_matches(std::string_view version, const std::vector<std::string>& ranges) {
    const auto parsed = parse_version(version);
    // An empty list accepts nothing, while a range without words accepts every version.
    return std::ranges::any_of(ranges, [&](const std::string& range) {
        return std::ranges::all_of(split_words(range),
                                   [&](const auto& word) { return satisfies(parsed, word); });
    });
}

std::string_view without_build(std::string_view version) {
    return version.substr(0, version.find('+'));
}

}  // namespace qm::health

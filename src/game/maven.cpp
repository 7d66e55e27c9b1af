/*
 * Converts Maven coordinates into repository paths, addresses and version-free identities.
 */
#include "game/maven.h"

#include <fmt/core.h>

#include "base/text.h"
#include "core/net/url.h"

namespace qm::game {

MavenName MavenName::parse(std::string_view coordinate) {
    const auto at = coordinate.find('@');
    auto pieces = split(coordinate.substr(0, at), ":");
    // Pads a missing classifier with an empty text, so the four reads below are valid.
    pieces.resize(4);
    MavenName name{pieces[0], pieces[1], pieces[2], pieces[3]};
    if (at != std::string_view::npos) name.extension = coordinate.substr(at + 1);
    return name;
}

// "a.b:c:1:d@zip" gives "a/b/c/1/c-1-d.zip".
std::string MavenName::path() const {
    return fmt::format("{0}/{1}/{2}/{1}-{2}{3}.{4}", replace_all(group, ".", "/"), artifact, version,
                       classifier.empty() ? "" : "-" + classifier, extension);
}

std::string MavenName::identity() const {
    return join({group, artifact, classifier, extension}, ":");
}

std::string repository_url(std::string_view repository, std::string_view path) {
    std::string url{without_suffix(repository, "/")};
    // Each level is encoded by itself, which keeps the slashes between them as separators.
    for (const auto& level : split(path, "/")) url += "/" + url_segment(level);
    return url;
}

}  // namespace qm::game

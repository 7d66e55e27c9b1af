#pragma once

#include <string>
#include <string_view>

namespace qm::game {

constexpr std::string_view vendor_repository = "https://libraries.minecraft.net/";
constexpr std::string_view central_repository = "https://repo1.maven.org/maven2/";
constexpr std::string_view forge_repository = "https://maven.minecraftforge.net/";
constexpr std::string_view neoforge_repository = "https://maven.neoforged.net/releases/";

/// "group:artifact:version[:classifier][@extension]".
struct MavenName {
    std::string group;
    std::string artifact;
    std::string version;
    std::string classifier;
    std::string extension = "jar";

    static MavenName parse(std::string_view coordinate);

    /// The file's place in a repository, with "/" between the levels.
    std::string path() const;
    /// The same for every version of one file.
    std::string identity() const;
};

/// The address of a repository path, percent-encoded.
std::string repository_url(std::string_view repository, std::string_view path);

}  // namespace qm::game

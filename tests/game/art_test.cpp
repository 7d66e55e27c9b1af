/*
 * Matches release notes, news and a picture index into one entry of art per release, and compares
 * the entries as JSON. The name of an update is found in the text of a note; it then leads to a
 * news picture and to a large picture. The notes run from newest to oldest, so a hotfix has to
 * look further down the list for the update it belongs to.
 */
#include "game/art.h"

#include "base/record.h"
#include "support/fixtures.h"

namespace qm::game {
namespace {

Json note(const std::string& version, const std::string& text, const std::string& type = "release") {
    return {{"version", version}, {"shortText", text}, {"type", type}, {"image", {{"url", "/" + version}}}};
}

TEST(VersionArt, ReleasesGetTheNameAndPicturesOfTheirUpdate) {
    const Json notes = {
        {"entries",
         {note("25w01a", "Chaos Cubed is here", "snapshot"), note("1.22.1", "A hotfix"),
          note("1.21.9", "Minecraft has entered The Copper Age!"),
          note("1.21.6", "Take off in our Chase the Skies game drop"), note("1.21.5", "A Hotfix is here"),
          note("1.21.4", "Today The Garden Awakens is out now"),
          note("1.20", "Minecraft Java Edition is out now")}}};
    // The first title names the update too but has no picture, so the search must go on to the
    // second, whose capitals must not matter.
    const auto news = parse_json(R"({"entries":[{"title":"The Garden Awakens, no picture"},
        {"title":"Play THE GARDEN AWAKENS","newsPageImage":{"url":"/garden"}}]})");
    const Json index = {{"Chase the Skies", "https://other/skies.jpg"}, {"The Garden Awakens", "garden.jpg"}};
    const auto art = to_json(match_version_art(notes, news, index, "https://maker/art/"));

    const std::string vendor = "https://launchercontent.mojang.com";
    EXPECT_EQ(art["1.21.4"], to_json(VersionArtEntry{"The Garden Awakens", vendor + "/1.21.4",
                                                     vendor + "/garden", "https://maker/art/garden.jpg"}));
    // The hotfix names no update, so it takes the whole entry of 1.21.4, picture included.
    EXPECT_EQ(art["1.21.5"], art["1.21.4"]);
    EXPECT_EQ(art["1.21.6"]["hd"], "https://other/skies.jpg");
    // The index lacks this update, so the file name is made from its name.
    EXPECT_EQ(art["1.21.9"]["hd"], "https://maker/art/copper-age.jpg");
    // No earlier 1.22 release is in the notes, and the name must not come from 1.21.9.
    EXPECT_EQ(art["1.22.1"], to_json(VersionArtEntry{"", vendor + "/1.22.1"}));
    EXPECT_EQ(art["1.20"]["name"], "");
    EXPECT_FALSE(art.contains("25w01a"));
    EXPECT_EQ(match_version_art(notes, news, nullptr, "").at("1.21.9").hd, std::nullopt);
}

}  // namespace
}  // namespace qm::game

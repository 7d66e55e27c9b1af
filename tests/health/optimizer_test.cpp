/*
 * Checks what the optimizer proposes, what it changes and how that is undone. The planning tests
 * write options, mods and a game log, then compare the plan for a given computer as short lines of
 * text. The applying tests pass chosen ids to apply_optimization, look at the files and call
 * undo_optimization, which takes back the latest run first. Plans use the instance held by the
 * fixture, while applying and undoing use the stored one, so a value set only on the fixture does
 * not reach them.
 */
#include "core/settings.h"
#include "health/optimizer/apply.h"
#include "health/optimizer/plan.h"
#include "health/optimizer/video.h"
#include "modded_instance.h"

namespace qm::health {
namespace {

// Threads, then memory in MB. Four threads make a computer weak however much memory it has. The
// other two differ by a single MB, which puts them on either side of the limit at 16384.
constexpr Computer weak{4, 65536};
constexpr Computer middling{12, 16384};
constexpr Computer strong{12, 16385};

class Optimizer : public ModdedInstance {
protected:
    // Enough memory that the plans for the three computers above contain no change of it. It is
    // not saved, so the stored instance still has no value of its own.
    Optimizer() { instance.ram_mb = 8192; }

    /// Each change as "id", or as "id: from > to".
    Texts planned(Computer computer, const ModCandidates& candidates = {}) const {
        const auto plan = plan_optimization_for(instance, computer, candidates);
        Texts lines;
        for (const auto& change : plan.changes) {
            // A change that has an old value is expected to have a new one too; "to" is read here
            // without a check of its own.
            lines.push_back(change.from ? change.id + ": " + *change.from + " > " + *change.to : change.id);
        }
        return lines;
    }
};

TEST_F(Optimizer, LowersSettingsAsFarAsTheComputerNeeds) {
    // Only the first renderDistance counts, so the plan starts from 16 and not 32. "many" is not a
    // number and gives no proposal. The spaces around 60 and the quotes around true must not hide
    // the values.
    write_files(
        game, {{"config/sodium-options.json", "{}"},
               {"options.txt",
                "renderDistance:16\r\nrenderDistance:32\r\nsimulationDistance:many\r\nmaxFps: 60 \r\n"
                "graphicsMode:2\r\nrenderClouds:\"true\"\r\nentityShadows:true\r\nbiomeBlendRadius:2\r\n"}});
    const std::string fps = "opt:maxFps=260: 60 FPS > Unlimited";
    const std::string shadows = "opt:entityShadows=false: On > Off";
    const std::string graphics = "opt:graphicsMode=1: Fabulous > Fancy";
    EXPECT_THAT(planned(strong), ElementsAre(fps, graphics));
    EXPECT_THAT(planned(middling), ElementsAre(shadows, fps, graphics,
                                               "opt:renderDistance=12: 16 chunks > 12 chunks", "sodium"));
    EXPECT_THAT(planned(weak), ElementsAre("opt:renderClouds=\"fast\": On > Fast", shadows, fps,
                                           "opt:renderDistance=8: 16 chunks > 8 chunks", "sodium"));

    // The stored settings now hold what the proposal would write, so it must not be offered a
    // second time.
    apply_optimization(id, {"sodium"});
    EXPECT_THAT(planned(weak), Not(testing::Contains("sodium")));
}

TEST_F(Optimizer, CorrectsMemoryOnlyWhenItIsClearlyOff) {
    // 9600 is exactly 60 % of 16000 and is left alone, while 12288 is about 77 % and is lowered.
    // In the last case 60 % of 6144 is 3686.4, which gives 3686 and is shown as 3.6 GB, because
    // 3686 / 1024 is just under 3.6.
    const std::tuple<std::uint32_t, std::uint64_t, std::size_t, Texts> cases[] = {
        {12288, 16000, 0, {"ram:6144: 12 GB > 6 GB"}},
        {9600, 16000, 0, {}},
        {5632, 16000, 0, {}},
        {3500, 16000, 0, {"ram:6144: 3.4 GB > 6 GB"}},
        {2048, 6144, 130, {"mods", "ram:3686: 2 GB > 3.6 GB"}},
    };
    // The candidates are counted as mods to come: the instance has none installed, so "mods" in
    // the last case stems from them alone.
    for (const auto& [given, total, mod_count, changes] : cases) {
        instance.ram_mb = given;
        EXPECT_EQ(planned({8, total}, {Texts(mod_count, "mod")}), changes) << given;
    }
}

// Czech has three forms where English has two: one for 1, one for 2 to 4 and one from 5 up. The
// counts 1, 3 and 5 reach each of them. The decimal mark changes with the language too, as in "3,4
// GB".
TEST_F(Optimizer, WritesEachCountInTheFormOfItsNumber) {
    instance.ram_mb = 3500;
    // The count of threads and of candidates; the hardware line, the title of the mods, the reason for more
    // memory and the memory as it is now.
    const std::tuple<unsigned, std::string, Texts> cases[] = {
        {1,
         "cs",
         {"1 vlákno CPU, 16 GB RAM", "Doinstalovat 1 výkonový mod",
          "Na 1 mod je to málo, hra by čistila paměť příliš často.", "3,4 GB"}},
        {3,
         "cs",
         {"3 vlákna CPU, 16 GB RAM", "Doinstalovat 3 výkonové mody",
          "Na 3 mody je to málo, hra by čistila paměť příliš často.", "3,4 GB"}},
        {5,
         "cs",
         {"5 vláken CPU, 16 GB RAM", "Doinstalovat 5 výkonových modů",
          "Na 5 modů je to málo, hra by čistila paměť příliš často.", "3,4 GB"}},
        {1,
         "en",
         {"1 CPU thread, 16 GB RAM", "Install 1 performance mod",
          "Too little for 1 mod; the game would collect garbage too often.", "3.4 GB"}},
        {3,
         "en",
         {"3 CPU threads, 16 GB RAM", "Install 3 performance mods",
          "Too little for 3 mods; the game would collect garbage too often.", "3.4 GB"}},
        {5,
         "en",
         {"5 CPU threads, 16 GB RAM", "Install 5 performance mods",
          "Too little for 5 mods; the game would collect garbage too often.", "3.4 GB"}},
    };
    for (const auto& [count, language, texts] : cases) {
        update_settings([&](Settings& settings) { settings.language = language; });
        const auto plan = plan_optimization_for(instance, {count, 16000}, {Texts(count, "mod")});
        // The checks below read the first two changes by position, the mods and then the memory,
        // so the test has to stop here if the plan has another size.
        ASSERT_EQ(plan.changes.size(), 2u) << count << language;
        EXPECT_EQ((Texts{plan.hardware, plan.changes[0].title, plan.changes[1].detail,
                         plan.changes[1].from.value_or("")}),
                  texts);
    }
}

TEST_F(Optimizer, CountsChunksInTheFormOfTheirNumber) {
    // 22 takes the same form as 5 although it ends in 2, and so does 0. Spaces around the value
    // are dropped before it is counted and shown.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"1", "1 chunk", "1 chunk"},     {"3", "3 chunky", "3 chunks"},    {"4", "4 chunky", "4 chunks"},
        {"5", "5 chunků", "5 chunks"},   {"22", "22 chunků", "22 chunks"}, {"0", "0 chunků", "0 chunks"},
        {" 2 ", "2 chunky", "2 chunks"},
    };
    for (const auto& [value, czech, english] : cases) {
        // The label follows the language at the moment of the call, so the setting is changed
        // between the two checks of one value.
        update_settings([](Settings& settings) { settings.language = "cs"; });
        EXPECT_EQ(video_option_label("renderDistance", value), czech);
        EXPECT_EQ(video_option_label("simulationDistance", value), czech);
        update_settings([](Settings& settings) { settings.language = "en"; });
        EXPECT_EQ(video_option_label("renderDistance", value), english);
    }
    // What the plan shows of the render distance.
    update_settings([](Settings& settings) { settings.language = "cs"; });
    write_file(game / "options.txt", "renderDistance:32\n");
    EXPECT_THAT(planned(weak), ElementsAre("opt:renderDistance=8: 32 chunků > 8 chunků"));
}

TEST_F(Optimizer, TurnsOffOptiFineBesideSodiumAndCopiesThatTheGameDidNotLoad) {
    add_mod("OptiFabric", "1");
    for (const auto* version : {"1", "2"}) add_mod("lib", version);
    // OptiFabric alone is no reason for a change, and without a log nothing tells which copy of
    // lib the game took.
    EXPECT_THAT(planned(strong), IsEmpty());

    add_mod("Sodium-Fabric", "1");
    // The first line stands before the mod list and does not count, and "lib-extra" is another
    // mod. The nested entry names lib 1 with a build suffix, which still matches version 1, so the
    // copy with version 2 is the one to turn off.
    write_file(game / "logs" / "latest.log",
               "- lib 2\nLoading 9 mods:\n\t- lib-extra 2\n\t   |-- lib 1+mc1.21\n");
    EXPECT_THAT(planned(strong), ElementsAre("disable:OptiFabric-1.jar", "disable:lib-2.jar"));
}

TEST_F(Optimizer, ReadsTheModListOfTheLogWithEveryKindOfSpace) {
    for (const auto* version : {"1", "2"}) add_mod("lib", version);
    // The UTF-8 bytes of U+00A0 and U+3000, two spaces beyond ASCII that a check for plain blanks
    // and tabs would miss.
    constexpr auto no_break = "\xC2\xA0";
    constexpr auto ideographic = "\xE3\x80\x80";
    // The lines after the mod list's first, and what the game's choice turns off.
    const std::pair<std::string, Texts> cases[] = {
        {fmt::format("{}{}|-- lib 2", no_break, ideographic), {"disable:lib-1.jar"}},
        {fmt::format("\t- lib{}2{}(x)", no_break, ideographic), {"disable:lib-1.jar"}},
        // Tree marks come only after the white space, and before the id.
        {"\t-\tlib 2\n\t- lib 1", {"disable:lib-2.jar"}},
        {fmt::format("|{}- lib 2", no_break), {}},
    };
    // Both copies stay installed through all cases; only the log changes. In the third case the
    // tab behind the dash keeps "lib 2" from being read as an entry, so lib 1 is taken as the
    // loaded one. In the last no entry is recognized, and no copy is turned off.
    for (const auto& [lines, changes] : cases) {
        write_file(game / "logs" / "latest.log", "Loading 2 mods:\n" + lines + "\n");
        EXPECT_EQ(planned(strong), changes) << lines;
    }
}

TEST_F(Optimizer, ReadsMetadataForTheDuplicateCheckAsItStands) {
    write_zip(mods / "lib-1.jar", {{"fabric.mod.json", R"({"id": "lib", "version": "1"})"}});
    // The log names version 1, so another readable copy is superfluous. Control characters around
    // the JSON are passed over, which makes lib-c readable. A raw line break in a string, a number
    // as the version and a byte order mark each make a copy unreadable for this check, and it is
    // left alone. The mod scan is more lenient about the first two.
    const std::pair<const char*, std::string> copies[] = {
        {"lib-0.jar", R"({"id": "lib", "version": "0"})"},
        {"lib-c.jar", "\x01\xC2\x85{\"id\": \"lib\", \"version\": \"2\"}\n\x7F"},
        {"lib-d.jar", "{\"id\": \"lib\", \"version\": \"3\", \"description\": \"a\nb\"}"},
        {"lib-e.jar", R"({"id": "lib", "version": 4})"},
        {"lib-f.jar", "\xEF\xBB\xBF{\"id\": \"lib\", \"version\": \"5\"}"},
    };
    for (const auto& [file, metadata] : copies) write_zip(mods / file, {{"fabric.mod.json", metadata}});
    write_file(game / "logs" / "latest.log", "Loading 6 mods:\n\t- lib 1\n");
    EXPECT_THAT(planned(strong), ElementsAre("disable:lib-0.jar", "disable:lib-c.jar"));
}

// A line without a colon still counts as the first line of its option: it offers no value to the
// plan, but it is the line that gets rewritten. A file with a byte outside UTF-8 is neither
// planned for nor written. An option missing from the file is not added, as the last case shows.
TEST_F(Optimizer, ReadsOptionsLineByLineAndLeavesAFileThatIsNotTextAlone) {
    // The file, what a weak computer is offered, and the file after "opt:maxFps=260".
    const std::tuple<std::string, Texts, std::string> cases[] = {
        {"maxFps\nmaxFps:60\n", {}, "maxFps:260\nmaxFps:60\n"},
        {"maxFps:60\r\nlang:\xE9\n", {}, "maxFps:60\r\nlang:\xE9\n"},
        {"renderClouds:\"\"true\"\"", {"opt:renderClouds=\"fast\": On > Fast"}, "renderClouds:\"\"true\"\""},
    };
    for (const auto& [options, changes, applied] : cases) {
        write_file(game / "options.txt", options);
        EXPECT_EQ(planned(weak), changes) << options;
        apply_optimization(id, {"opt:maxFps=260"});
        EXPECT_EQ(read_file(game / "options.txt"), applied) << options;
    }
}

TEST_F(Optimizer, ChangesOnlyWhatWasChosenAndUndoesItByteForByte) {
    // Mixed line endings, an empty line, a repeated option and a last line without an end show
    // whether untouched parts survive. An older switched-off copy already occupies the name that
    // a.jar will get.
    write_files(game, {{"options.txt", "lastServer:\r\nname:é\nmaxFps:60\r\n\nmaxFps:30\nodd"},
                       {"config/sodium-options.json", R"({"quality": 1})"},
                       {"mods/a.jar", "a"},
                       {"mods/a.jar.disabled", "older a"}});
    const auto before = read_files(game);

    // Choices that don't fit are passed over without an error: an option that the file lacks, one
    // without "=", a value with a line break that would smuggle in a second option, and a path
    // that leads out of the mods folder.
    const auto result =
        apply_optimization(id, {"ram:4G", "ram:+4096", "ram:1", "sodium", "opt:maxFps=260", "opt:absent=1",
                                "opt:odd", "opt:name=x\nfov:1", "disable:a.jar", "disable:../options.txt"});
    // The order is that of the work, not of the choices, in which the memory came first and the
    // mod near the end.
    EXPECT_THAT(result.applied, ElementsAre("disable:a.jar", "opt:maxFps", "sodium", "ram"));
    EXPECT_EQ(read_file(game / "options.txt"), "lastServer:\r\nname:é\nmaxFps:260\r\n\nmaxFps:30\nodd");
    EXPECT_THAT(read_file(game / "config" / "sodium-options.json"), HasSubstr("\"quality\": 1"));
    EXPECT_EQ(instances::load_instance(id).ram_mb, 4096u);

    undo_optimization(id);
    // This covers the older a.jar.disabled too, so its content must have been kept before a.jar
    // took over its name.
    EXPECT_EQ(read_files(game), before);
    // The stored instance had no memory value, and the undo must return it to that and not to some
    // number.
    EXPECT_EQ(instances::load_instance(id).ram_mb, std::nullopt);
}

TEST_F(Optimizer, ARunThatFailedHalfWayIsUndoneAndSoIsTheOneBeforeIt) {
    // A folder with something in it occupies the name that c.jar would need, so switching c.jar
    // off fails after b.jar has been dealt with.
    write_files(mods, {{"a.jar", "a"}, {"b.jar", "b"}, {"c.jar", "c"}, {"c.jar.disabled/in the way", ""}});
    const auto before = read_files(mods);
    apply_optimization(id, {"disable:a.jar"});
    EXPECT_NE(error_of([&] { apply_optimization(id, {"disable:b.jar", "disable:c.jar"}); }), "no error");

    undo_optimization(id);
    // Only the failed run is taken back: b.jar is on again, while a.jar stays off because it
    // belongs to the run before.
    EXPECT_THAT(list_jar_names(mods), ElementsAre("b.jar", "c.jar"));
    undo_optimization(id);
    EXPECT_EQ(read_files(mods), before);
    EXPECT_EQ(error_of([&] { undo_optimization(id); }), "Nothing to undo");
}

TEST_F(Optimizer, LeavesAMisshapenSodiumFileAlone) {
    // Not valid JSON, valid JSON that is not an object, and an object whose "advanced" member is
    // not one. Each must stay byte for byte, and the choice must not be reported as applied.
    for (const auto* text : {"{", "[]", R"({"advanced": 3})"}) {
        write_file(game / "config" / "sodium-options.json", text);
        EXPECT_THAT(apply_optimization(id, {"sodium"}).applied, IsEmpty());
        EXPECT_EQ(read_file(game / "config" / "sodium-options.json"), text);
    }
}

TEST_F(Optimizer, APlayOrADataMoveIsToldThatARunOrItsUndoChangesTheFiles) {
    // Each claim lasts only as long as the call, so an attempt that went through would not get in
    // the way of the next one.
    const auto play = [] { game::LaunchClaim claim{"a"}; };
    const auto move = [] { game::DataMoveClaim claim{"a", "Můj svět"}; };
    const struct {
        game::FileChange change;
        const char* english_to_play;
        const char* czech_to_play;
        const char* english_to_move;
        const char* czech_to_move;
    } cases[] = {
        {optimizing, "The optimizer is running on this instance.", "Na instanci právě běží optimalizace.",
         "The data can't be moved yet: the optimizer is running on the instance \"Můj svět\".",
         "Data zatím nejde přesunout: na instanci „Můj svět“ právě běží optimalizace."},
        {undoing_optimization, "The optimization of this instance is being undone.",
         "Optimalizace instance se právě vrací.",
         "The data can't be moved yet: the optimization of the instance \"Můj svět\" is being undone.",
         "Data zatím nejde přesunout: optimalizace instance „Můj svět“ se právě vrací."},
    };
    for (const auto& [change, english_to_play, czech_to_play, english_to_move, czech_to_move] : cases) {
        // Held through both languages and released at the end of the round, so that the next kind
        // of change can claim the same instance.
        const game::ClosedGameClaim claim{"a", change};
        for (const auto& [language, to_play, to_move] : {std::tuple{"en", english_to_play, english_to_move},
                                                         std::tuple{"cs", czech_to_play, czech_to_move}}) {
            // The language is changed after the claim was taken: the refusal has to be worded when
            // it is given, not when the change began.
            update_settings([&](Settings& settings) { settings.language = language; });
            EXPECT_EQ(refusal_of(play), to_play);
            EXPECT_EQ(refusal_of(move), to_move);
        }
    }
}

}  // namespace
}  // namespace qm::health

/*
 * Takes the input along the path of a game's output: decoded into lines, analyzed as a crash and,
 * where the log shows a mixin failure, passed to the repair.
 */
#include "base/text.h"
#include "fuzz/target.h"
#include "game/output_reader.h"
#include "health/crash/analysis.h"
#include "health/repair/mixin.h"
#include "instances/store.h"

namespace qm::fuzz {

std::vector<std::string> seeds() {
    return {
        "<log4j:Event timestamp=\"1700000000000\" level=\"ERROR\" thread=\"a>b\">\n"
        "  <log4j:Message><![CDATA[Mod 'Žluť' (a) failed]]></log4j:Message>\r\n"
        "<log4j:Throwable><![CDATA[java.lang.OutOfMemoryError\n]]></log4j:Throwable></log4j:Event>",
        "Mixin apply for mod a failed a.json:B from mod a -> net.b.C$D\n"
        "Suspected Mods: A, B\nMod File: /mods/a.jar"};
}

void take(const std::string& input) {
    // Made at the first input and shared by all later ones in the same process.
    static const auto instance = instances::init_instance({.mc_version = "1.21", .loader = "fabric"});
    std::vector<std::string> lines;
    game::OutputDecoder decoder{[&](std::string line) { lines.push_back(std::move(line)); }};
    for (const auto& line : split_lines(lossy_utf8(input))) decoder.add_line(line);
    // Has to come before `lines` is read, for the input may end in the middle of an event.
    decoder.finish_event();

    const auto log = join(lines, "\n");
    const auto report = health::analyze_crash_files(lines, instances::game_dir(instance.id));
    // `lossy_utf8` has already cleared the input of bad bytes.
    require(is_utf8(log + report.suspect.value_or("") + join(report.excerpt, "\n")), "no character is cut");
    if (health::shows_mixin_failure(log)) health::repair_mixin_crash(instance.id, log);
}

}  // namespace qm::fuzz

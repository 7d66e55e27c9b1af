/*
 * Feeds game output to the decoder line by line and compares the lines that come out. Plain text
 * passes through unchanged, while a log4j event is gathered over several lines and put out as one
 * headed line, followed by its stack trace.
 */
#include "game/output_reader.h"

#include "base/text.h"
#include "support/fixtures.h"

namespace qm::game {
namespace {

// The bar after each line makes empty lines visible. An event still open at the end comes out
// through finish_event, which must therefore be called last.
std::string decoded(std::string_view output) {
    std::string lines;
    OutputDecoder decoder{[&](const std::string& line) { lines += line + "|"; }};
    for (auto& line : split_lines(output)) decoder.add_line(std::move(line));
    decoder.finish_event();
    return lines;
}

TEST(OutputDecoder, EventsBecomeLinesAndNoneIsLost) {
    const std::string start = R"(<log4j:Event logger="x" level="WARN" thread="a>b">)";
    const std::string message = "<log4j:Message><![CDATA[text &amp;]]></log4j:Message>";
    const std::string end = "</log4j:Event>";
    // A ">" inside an attribute does not end the tag, and "&amp;" in CDATA stays as it is. A new
    // event start puts out the unfinished one before it. A timestamp too large for the clock
    // leaves the time empty.
    const std::pair<std::string, const char*> cases[] = {
        {"  plain\n\n", "  plain||"},
        {"  " + start + "\n  " + message + "\n \n" + end + "\nafter", "[] [a>b/WARN] text &amp;|after|"},
        {start + "\n" + message + "\n<log4j:Throwable><![CDATA[Boom\n\tat x\n]]></log4j:Throwable>\n" + end,
         "[] [a>b/WARN] text &amp;|Boom|\tat x|"},
        {start + "\n" + end, "[] [a>b/WARN] |"},
        {start + message + end + "\n  after", "[] [a>b/WARN] text &amp;|  after|"},
        {start + "\nfirst\n" + start + "\nsecond", "[] [a>b/WARN] first|[] [a>b/WARN] second|"},
        {R"(<log4j:Event timestamp="9223372036854775807">)", "[] [/] |"},
    };
    for (const auto& [output, lines] : cases) EXPECT_EQ(decoded(output), lines) << output;

    // The clock time depends on the local zone, so it is worked out here; the 123 milliseconds are
    // dropped.
    const auto time = format_local_time("%H:%M:%S", WallClock::time_point{1'700'000'000s});
    EXPECT_EQ(decoded(R"(<log4j:Event timestamp="1700000000123">)"), "[" + time + "] [/] |");
}

}  // namespace
}  // namespace qm::game

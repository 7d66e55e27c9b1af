/*
 * Passes each line of a game's stream through an `OutputDecoder` and on into the instance's game
 * log, blanking the secret on the way. The decoder is a small state machine: a start tag opens an
 * event and prepares its header, the following lines add text, and the end tag, the next start tag
 * or the end of the stream closes it. Lines outside an event pass through unchanged.
 */
#include "game/output_reader.h"

#include <fmt/core.h>

#include "base/text.h"
#include "game/game_log.h"

namespace qm::game {
namespace {

constexpr std::string_view event_start = "<log4j:Event";
constexpr std::string_view event_end = "</log4j:Event>";
constexpr std::string_view wrappers[] = {"<log4j:Message><![CDATA[", "]]></log4j:Message>",
                                         "<log4j:Throwable><![CDATA[", "]]></log4j:Throwable>"};
/// Cuts up endless lines, so that a full log stays small whatever a game prints.
constexpr std::size_t longest_line = 64 * 1024;

std::string_view xml_attribute(std::string_view tag, std::string_view name) {
    const auto opening = std::string{name} + "=\"";
    const auto start = tag.find(opening);
    if (start == std::string_view::npos) return {};
    tag.remove_prefix(start + opening.size());
    return tag.substr(0, tag.find('"'));
}

/// Where the tag at the start of `text` ends. A thread's name may hold a ">" of its own.
std::size_t length_of_tag(std::string_view text) {
    // With thread="a>b" the first ">" lies inside quotes and is passed over. A tag that never
    // closes takes the whole text.
    bool quoted = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '"') quoted = !quoted;
        if (text[index] == '>' && !quoted) return index + 1;
    }
    return text.size();
}

std::string clock_time(std::string_view timestamp) {
    constexpr auto latest = std::chrono::duration_cast<Milliseconds>(WallClock::duration::max()).count();
    const auto milliseconds = parse_number<std::int64_t>(without_prefix(timestamp, "+"));
    // A count beyond what `WallClock` can hold would overflow in the conversion below, so it gives
    // an empty time, as does text that is no number.
    if (!milliseconds || *milliseconds > latest || *milliseconds < -latest) return "";
    return format_local_time("%H:%M:%S", WallClock::time_point{Milliseconds{*milliseconds}});
}

}  // namespace

void OutputDecoder::add_line(std::string line) {
    if (const auto text = trim_start(line); text.starts_with(event_start)) {
        start_event(text);
    } else if (in_event_) {
        add_to_event(line);
    } else {
        take_(std::move(line));
    }
}

void OutputDecoder::finish_event() {
    // The header is still here only if no text has come, so an event without a message is logged
    // as its bare header.
    if (header_) take_(*std::exchange(header_, std::nullopt));
    in_event_ = false;
}

void OutputDecoder::start_event(std::string_view text) {
    finish_event();
    const auto tag = text.substr(0, length_of_tag(text));
    header_ = fmt::format("[{}] [{}/{}] ", clock_time(xml_attribute(tag, "timestamp")),
                          xml_attribute(tag, "thread"), xml_attribute(tag, "level"));
    in_event_ = true;
    add_to_event(text.substr(tag.size()));
}

void OutputDecoder::add_to_event(std::string_view line) {
    const auto end = line.find(event_end);
    std::string text{line.substr(0, end)};
    for (const auto wrapper : wrappers) text = replace_all(text, wrapper, "");
    // Only the first line with text is trimmed and joined to the header; later ones, such as those
    // of a stack trace, keep their indentation.
    if (!is_blank(text))
        take_(header_ ? *std::exchange(header_, std::nullopt) + std::string{trim(text)} : text);
    if (end != std::string_view::npos) finish_event();
}

void read_game_output(const std::string& instance, platform::Process& process, platform::Stream stream,
                      const std::string& secret) {
    OutputDecoder decoder{[&](std::string line) {
        // Done after decoding, so that plain lines and event text are both covered.
        if (!secret.empty() && contains(line, secret)) line = replace_all(line, secret, "***");
        push_game_log_line(instance, std::move(line));
    }};
    platform::read_lines(
        process, stream, [&](std::string line) { decoder.add_line(std::move(line)); }, longest_line);
    // The stream may end inside an event whose header is still waiting.
    decoder.finish_event();
}

}  // namespace qm::game

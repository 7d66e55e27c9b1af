/*
 * Sets or clears the player's activity through the Discord client's local pipe. The first activity
 * opens a pipe and shakes hands; later calls reuse that connection, which is kept in discord_pipe.
 * Each exchange writes one frame and reads one whole reply, so the stream stays aligned for the
 * next. Clearing the activity, or a failure on the way, closes the connection.
 */
#include "integrations/discord.h"

#include "base/error.h"
#include "base/guarded.h"
#include "base/json.h"
#include "base/random.h"
#include "base/text.h"
#include "core/installation.h"
#include "core/language.h"
#include "core/product.h"
#include "platform/local_pipe.h"
#include "platform/system.h"

namespace qm::integrations {
namespace {

using platform::LocalPipe;

constexpr auto reply_limit = 5s;
constexpr int pipe_count = 10;
constexpr std::uint32_t longest_reply = 1 << 20;

enum class Op : std::uint32_t { Handshake = 0, Command = 1 };

// Null while there is no connection. Its lock is held for a whole call, so frames of two callers
// cannot mix.
Guarded<std::unique_ptr<LocalPipe>> discord_pipe;

/// Where the client may have its pipes, each up to the name.
std::vector<std::string> pipe_places() {
    // A place ends in its separator, because the pipe's name is appended directly. Elsewhere the
    // runtime directory, if set, is tried before the temporary one.
    if (platform::current_system() == System::Windows) return {R"(\\.\pipe\)"};
    std::vector<std::string> places;
    if (const auto runtime = platform::environment_variable("XDG_RUNTIME_DIR"))
        places.push_back(*runtime + "/");
    places.push_back(to_text(fs::temp_directory_path()) + "/");
    return places;
}

std::unique_ptr<LocalPipe> open_first_pipe() {
    // The first pipe that opens wins. Only when numbers 0 to 9 have failed in each place is the
    // client taken as not running.
    for (const auto& place : pipe_places()) {
        for (int number = 0; number < pipe_count; ++number) {
            try {
                return LocalPipe::open(fmt::format("{}discord-ipc-{}", place, number));
            } catch (const ErrorChain&) {
                // Each running client takes the lowest number that was free.
            }
        }
    }
    throw ErrorChain{tr("Discord neběží", "Discord isn't running")};
}

std::string to_little_endian(std::uint32_t number) {
    // Shifting fixes the byte order whatever the machine's own is: 258 becomes the bytes 2, 1, 0,
    // 0.
    return {char(number), char(number >> 8), char(number >> 16), char(number >> 24)};
}

std::uint32_t from_little_endian(std::string_view bytes) {
    std::uint32_t number = 0;
    // Goes from the most significant byte down: 2, 1, 0, 0 is taken as 0, 0, 1, 2 and gives 1 *
    // 256 + 2 = 258. The bytes are unsigned, since a negative char would set the upper bits.
    for (const unsigned char byte : bytes | std::views::reverse) number = number << 8 | byte;
    return number;
}

std::string read_exactly(LocalPipe& pipe, std::size_t count, Clock::time_point deadline) {
    std::string bytes(count, '\0');
    for (std::span<char> rest{bytes}; !rest.empty();) {
        // A read may bring only part, say 3 of 8 bytes, and the loop then asks for the other 5.
        // Nothing read counts as a failure; otherwise the loop would not end.
        const auto got = pipe.read(rest, deadline).value_or(0);
        if (got == 0) fail("Discord didn't answer");
        rest = rest.subspan(got);
    }
    return bytes;
}

/// A frame is its op code, the length of its JSON, and the JSON. The reply only has to arrive.
void exchange_frames(LocalPipe& pipe, Op op, const Json& payload) {
    // Shared by the write and both reads, so the whole exchange has five seconds, not each step.
    const auto deadline = Clock::now() + reply_limit;
    const auto text = compact_json(payload);
    pipe.write(to_little_endian(std::uint32_t(op)) + to_little_endian(std::uint32_t(text.size())) + text,
               deadline);

    const auto length = from_little_endian(read_exactly(pipe, 8, deadline).substr(4));
    // Must come before the read, which allocates the full length in advance.
    if (length > longest_reply) fail("Discord's answer is too long");
    // The text is dropped but has to be read; left in the pipe, it would be taken for the header
    // of the next reply.
    read_exactly(pipe, length, deadline);
}

Json activity_json(const DiscordActivity& activity) {
    Json assets = {{"large_text", product_name}};
    if (const auto& site = installation().website_url; !site.empty())
        assets["large_image"] = site + "/icon.png";
    // The start is the moment of this call, so setting the activity again restarts the elapsed
    // time.
    return {{"details", activity.details},
            {"state", activity.state},
            {"timestamps", {{"start", unix_seconds()}}},
            {"assets", assets}};
}

}  // namespace

void discord_presence(const std::optional<DiscordActivity>& activity) {
    const auto kept = discord_pipe.lock();
    // Taken out, so that any failure drops the connection.
    auto pipe = std::move(*kept);
    if (!pipe) {
        const std::string app_id{trim(discord_app_id())};
        // Without a connection there is no activity to clear, so clearing does not open one.
        if (!activity || app_id.empty()) return;
        pipe = open_first_pipe();
        exchange_frames(*pipe, Op::Handshake, {{"client_id", app_id}, {"v", 1}});
    }
    // A null activity is what clears the status.
    const Json arguments = {{"pid", platform::own_process_id()},
                            {"activity", activity ? activity_json(*activity) : Json()}};
    exchange_frames(*pipe, Op::Command,
                    {{"cmd", "SET_ACTIVITY"}, {"args", arguments}, {"nonce", random_uuid()}});
    // Kept only while an activity is shown. After clearing, the pipe is destroyed on return, and
    // the next activity needs a new handshake.
    if (activity) *kept = std::move(pipe);
}

}  // namespace qm::integrations

/*
 * Finds the media players that offer MPRIS on the session bus, reads their state and passes
 * commands to them. Listing asks the bus for its names, drops this program's own, and builds an
 * object for each of the rest, which fetches all properties in one call. Questions are answered
 * from that copy, so a newer state takes a new list; only commands go to the bus again. The
 * players share one connection, which their last owner gives back.
 */
#include "platform/media_players.h"

#include <gio/gio.h>

#include <algorithm>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/system.h"

namespace qm::platform {
namespace {

constexpr std::string_view name_prefix = "org.mpris.MediaPlayer2.";
constexpr const char* player_path = "/org/mpris/MediaPlayer2";
constexpr const char* player_interface = "org.mpris.MediaPlayer2.Player";
constexpr int call_timeout_ms = 3000;
constexpr double microseconds_per_second = 1e6;
// In seconds. It keeps the product at 1e15 microseconds or less, which fits into 64 bits;
// converting a double beyond their range would be undefined.
constexpr double farthest_position = 1e9;
// This is 16 MiB, or 16777216 bytes; a file of just this size is refused already.
constexpr std::uint64_t largest_cover = 16 << 20;

using Bus = std::shared_ptr<GDBusConnection>;
using Variant = std::unique_ptr<GVariant, decltype([](GVariant* value) { g_variant_unref(value); })>;

// A floating `arguments` is taken over by the call, so callers pass a fresh value and release
// nothing. With `reply_type`, a reply of another shape is an error, so the caller may unpack it
// without looking. A player that is not running is not started.
Variant call(const Bus& bus, const char* name, const char* path, const char* interface, const char* method,
             GVariant* arguments, const char* reply_type = nullptr) {
    g_autoptr(GError) error = nullptr;
    Variant reply{g_dbus_connection_call_sync(bus.get(), name, path, interface, method, arguments,
                                              reinterpret_cast<const GVariantType*>(reply_type),
                                              G_DBUS_CALL_FLAGS_NO_AUTO_START, call_timeout_ms, nullptr,
                                              &error)};
    // The message goes in as an argument and not as the format, since it may hold braces.
    if (!reply) fail("{}", error->message);
    return reply;
}

/// Players are lax about types, so every reader takes whatever can mean the right thing.
class Dictionary {
public:
    explicit Dictionary(Variant entries = {}) : entries_{std::move(entries)} {}

    // A missing child becomes an empty dictionary, whose readers give their defaults, so callers
    // need no check.
    Dictionary child(const char* key) const { return Dictionary{find(key, G_VARIANT_TYPE_VARDICT)}; }

    bool flag(const char* key, bool otherwise) const {
        const auto value = find(key, G_VARIANT_TYPE_BOOLEAN);
        return value ? g_variant_get_boolean(value.get()) != 0 : otherwise;
    }

    std::string text(const char* key) const {
        for (const auto* type : {G_VARIANT_TYPE_STRING, G_VARIANT_TYPE_OBJECT_PATH}) {
            if (const auto value = find(key, type)) return g_variant_get_string(value.get(), nullptr);
        }
        // Artists usually come as a list: "A" and "B" become "A, B".
        const auto list = find(key, G_VARIANT_TYPE_STRING_ARRAY);
        if (!list) return {};
        g_auto(GStrv) texts = g_variant_dup_strv(list.get(), nullptr);
        return join({texts, texts + g_strv_length(texts)}, ", ");
    }

    double seconds(const char* key) const {
        const auto value = find(key, nullptr);
        if (!value) return 0;
        // Printing reads every width of number alike.
        g_autofree char* digits = g_variant_print(value.get(), false);
        // Printed without its type, a length of 90000000 gives 90 seconds. What does not parse as
        // a number gives 0.
        return parse_number<double>(digits).value_or(0) / microseconds_per_second;
    }

private:
    // A value of another type looks like a missing one, which lets text() try one type after the
    // other. A null `type` accepts them all.
    Variant find(const char* key, const GVariantType* type) const {
        return Variant{entries_ ? g_variant_lookup_value(entries_.get(), key, type) : nullptr};
    }

    Variant entries_;
};

/// The player names the file, so nothing but a picture is taken from it.
std::optional<MediaCover> read_cover_file(const std::string& url) {
    g_autofree char* file = g_filename_from_uri(url.c_str(), nullptr, nullptr);
    // Checked before reading, so that a huge file does not fill the memory. An unknown size counts
    // as too large.
    if (!file || size_of_file(file).value_or(largest_cover) >= largest_cover) return std::nullopt;
    auto bytes = read_file(file);
    // Judged by the content alone: no name is passed, so a picture's file ending does not help
    // another kind of file.
    g_autofree char* type =
        g_content_type_guess(nullptr, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
    if (!g_str_has_prefix(type, "image/")) return std::nullopt;
    return MediaCover{.content_type = type, .bytes = std::move(bytes)};
}

class MprisPlayer final : public MediaPlayer {
public:
    MprisPlayer(Bus bus, std::string name) : bus_{std::move(bus)}, name_{std::move(name)} {
        // A failure is kept and not thrown, so that one broken player does not spoil the whole
        // list. That player counts as not playing, and metadata() throws the failure once details
        // are wanted.
        try {
            const auto reply = call(bus_, name_.c_str(), player_path, "org.freedesktop.DBus.Properties",
                                    "GetAll", g_variant_new("(s)", player_interface), "(a{sv})");
            // The reply is a tuple with the dictionary as its only member. The child holds its own
            // reference and so outlives the reply.
            properties_ = Dictionary{Variant{g_variant_get_child_value(reply.get(), 0)}};
        } catch (const ErrorChain& error) {
            failure_ = error;
        }
    }

    // "org.mpris.MediaPlayer2.example" gives "example". Cutting is sound because player_names()
    // lets only names with this prefix through.
    std::string id() override { return name_.substr(name_prefix.size()); }
    bool is_playing() override { return properties_.text("PlaybackStatus") == "Playing"; }

    MediaTrack track() override {
        const auto track = metadata();
        return {track.text("xesam:title"), track.text("xesam:artist"), track.text("xesam:album")};
    }

    // Skipping counts as possible unless the player denies it, but seeking only if the player says
    // so.
    MediaPlayback playback() override {
        return {.position = properties_.seconds("Position"),
                .duration = metadata().seconds("mpris:length"),
                .playing = is_playing(),
                .can_next = properties_.flag("CanGoNext", true),
                .can_previous = properties_.flag("CanGoPrevious", true),
                .can_seek = properties_.flag("CanSeek", false)};
    }

    std::optional<MediaCover> cover() override {
        const auto url = metadata().text("mpris:artUrl");
        if (url.empty()) return std::nullopt;
        // Only a local file is read here; any other address is handed on for the caller to load.
        return url.starts_with("file:") ? read_cover_file(url) : MediaCover{.url = url};
    }

    bool skip_next() override { return ask("CanGoNext", "Next"); }
    bool skip_previous() override { return ask("CanGoPrevious", "Previous"); }
    bool toggle_play_pause() override { return ask("CanControl", "PlayPause"); }

    // SetPosition takes an absolute time and Seek a distance: asked for 90 while the position is
    // 60, Seek gets 30000000 microseconds. That position dates from the object's construction.
    bool seek(double seconds) override {
        const auto microseconds = [](double time) {
            return gint64(std::clamp(time, -farthest_position, farthest_position) * microseconds_per_second);
        };
        const auto track = metadata().text("mpris:trackid");
        // The id may be missing or a string that is no path, and g_variant_new accepts only a
        // valid path for "o".
        if (g_variant_is_object_path(track.c_str()))
            return ask("CanSeek", "SetPosition", g_variant_new("(ox)", track.c_str(), microseconds(seconds)));
        // Without a name for the track, only a relative jump is possible.
        return ask("CanSeek", "Seek", g_variant_new("(x)", microseconds(seconds - playback().position)));
    }

private:
    Dictionary metadata() const {
        if (failure_) throw *failure_;
        return properties_.child("Metadata");
    }

    /// A player ignores what it cannot do, and tells of that only through the property `ability`.
    bool ask(const char* ability, const char* method, GVariant* arguments = nullptr) const {
        // Sent whatever the property says; the answer then comes from the properties read at
        // construction, and a missing one counts as able. An error reply throws.
        call(bus_, name_.c_str(), player_path, player_interface, method, arguments);
        return properties_.flag(ability, true);
    }

    Bus bus_;
    std::string name_;
    /// Read once, so that a frozen player costs one wait.
    Dictionary properties_;
    std::optional<ErrorChain> failure_;
};

/// WebKitGTK announces the pages' own sounds as a player, named after the hash of the program's path.
std::string own_name_prefix() {
    g_autofree char* hash = g_compute_checksum_for_string(G_CHECKSUM_SHA256, executable_path().c_str(), -1);
    return std::string{name_prefix} + "org.webkit.app-" + hash;
}

std::vector<std::string> player_names(const Bus& bus) {
    const auto reply = call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                            "ListNames", nullptr, "(as)");
    // "^as" copies the strings, so the array is owned here and freed at the end.
    g_auto(GStrv) all = nullptr;
    g_variant_get(reply.get(), "(^as)", &all);
    std::vector<std::string> names{all, all + g_strv_length(all)};
    // Also drops the bus's unique names such as ":1.42", which lack the prefix. Comparing only the
    // start catches own names that have something after the hash.
    std::erase_if(names, [own = own_name_prefix()](const std::string& name) {
        return !name.starts_with(name_prefix) || name.starts_with(own);
    });
    // The bus keeps no order, and the choice among equals must not jump about.
    std::ranges::sort(names);
    return names;
}

}  // namespace

MediaPlayers list_media_players() {
    auto* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    // Without a session bus there are simply no players, which is no error.
    if (!connection) return {};
    // GIO would otherwise end the whole process when the session bus goes away.
    g_dbus_connection_set_exit_on_close(connection, false);
    // Takes over the reference from g_bus_get_sync; each player holds a share of it.
    const Bus bus{connection, g_object_unref};

    MediaPlayers players;
    for (auto& name : player_names(bus))
        players.all.push_back(std::make_unique<MprisPlayer>(bus, std::move(name)));
    return players;
}

}  // namespace qm::platform

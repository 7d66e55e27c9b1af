#include "platform/media_players.h"

#include <roapi.h>

#include <algorithm>
#include <thread>

#include "base/clock.h"
#include "base/error.h"
#include "base/guarded.h"
#include "platform/windows/media_interfaces.h"

namespace qm::platform {
namespace {

using winrt::Ticks;

constexpr double ticks_per_second = 10'000'000;
/// The pages ask every second, so a player that hangs must not keep each of those threads for ever.
constexpr auto patience = 10s;
constexpr auto polling_pause = 2ms;
constexpr UINT64 largest_cover = 64 * 1024 * 1024;

template <class Result>
auto await(const ComPtr<winrt::Operation<Result>>& operation) {
    using Status = winrt::AsyncInfo::Status;
    const auto info = required(query<winrt::AsyncInfo>(operation.Get()));
    const Finally close{[&info] { info->close(); }};
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (info->status() == Status::Started) {
        if (std::chrono::steady_clock::now() > deadline) {
            info->cancel();
            fail_with_code(ERROR_TIMEOUT);
        }
        std::this_thread::sleep_for(polling_pause);
    }
    if (info->status() == Status::Canceled) fail_with_code(ERROR_CANCELLED);
    if (info->status() == Status::Error) fail_with_code(info->error_code());
    // From the operation itself: its results are not among those of its `AsyncInfo`.
    return operation->results();
}

template <class Value, class Read>
Value read_or(Value fallback, Read read) {
    try {
        return read();
    } catch (const ErrorChain&) {
        return fallback;
    }
}

double seconds_of(Ticks ticks) {
    return static_cast<double>(ticks) / ticks_per_second;
}

Ticks ticks_of(double seconds) {
    const double ticks = seconds * ticks_per_second;
    constexpr double bound = 0x1p63;
    return ticks >= bound ? INT64_MAX : static_cast<Ticks>(std::max(ticks, -bound));
}

double seconds_since(Ticks date) {
    FILETIME time;
    GetSystemTimeAsFileTime(&time);
    const auto now = Ticks{time.dwHighDateTime} << 32 | time.dwLowDateTime;
    return date > 0 && now > date ? seconds_of(now - date) : 0;
}

std::string bytes_of(winrt::RandomAccessStream& source) {
    const auto size = source.size();
    if (size > largest_cover) fail_with_code(ERROR_FILE_TOO_LARGE);
    ComPtr<IStream> stream;
    check(CreateStreamOverRandomAccessStream(&source, IID_PPV_ARGS(&stream)));

    std::string bytes(size, '\0');
    for (ULONG filled = 0, length = 0; filled < size; filled += length) {
        check(stream->Read(bytes.data() + filled, static_cast<ULONG>(size - filled), &length));
        if (length == 0) fail_with_code(ERROR_HANDLE_EOF);
    }
    return bytes;
}

bool says_playing(winrt::PlaybackInfo& info) {
    return info.playback_status() == winrt::PlaybackInfo::Status::Playing;
}

class SessionPlayer final : public MediaPlayer {
public:
    explicit SessionPlayer(ComPtr<winrt::Session> session) : session_{std::move(session)} {}

    std::string id() override { return session_->source_app_user_model_id(); }

    bool is_playing() override {
        return read_or(false, [&] { return says_playing(*session_->playback_info().Get()); });
    }

    MediaTrack track() override {
        auto& media = properties();
        return {media.title(), media.artist(), read_or(std::string{}, [&] { return media.album_title(); })};
    }

    MediaPlayback playback() override {
        const auto timeline = session_->timeline_properties();
        const auto info = session_->playback_info();
        const auto controls = info->controls();
        MediaPlayback state{
            .position = seconds_of(timeline->position()),
            .duration = seconds_of(timeline->end_time()) - seconds_of(timeline->start_time()),
            .playing = says_playing(*info.Get()),
        };
        if (state.playing) state.position += seconds_since(timeline->last_updated_time());
        state.can_next = read_or(state.can_next, [&] { return controls->is_next_enabled(); });
        state.can_previous = read_or(state.can_previous, [&] { return controls->is_previous_enabled(); });
        state.can_seek = read_or(state.can_seek, [&] { return controls->is_playback_position_enabled(); });
        return state;
    }

    std::optional<MediaCover> cover() override {
        const auto thumbnail = properties().thumbnail();
        if (!thumbnail) return std::nullopt;
        const auto stream = await(thumbnail->open_read());
        const auto content_type = [&] {
            return required(query<winrt::ContentTypeProvider>(stream.Get()))->content_type();
        };
        return MediaCover{.content_type = read_or(std::string{}, content_type),
                          .bytes = bytes_of(*required(query<winrt::RandomAccessStream>(stream.Get())).Get())};
    }

    bool skip_next() override { return await(session_->try_skip_next()); }
    bool skip_previous() override { return await(session_->try_skip_previous()); }
    bool toggle_play_pause() override { return await(session_->try_toggle_play_pause()); }

    bool seek(double seconds) override {
        return await(session_->try_change_playback_position(ticks_of(seconds)));
    }

private:
    /// Asked for once, so that the cover is that of the track.
    winrt::MediaProperties& properties() {
        if (!properties_) properties_ = await(session_->try_get_media_properties());
        return *properties_.Get();
    }

    ComPtr<winrt::Session> session_;
    ComPtr<winrt::MediaProperties> properties_;
};

/// From then on every thread that has chosen no apartment is in the multithreaded one.
void keep_multithreaded_apartment() {
    static const auto result = [] {
        CO_MTA_USAGE_COOKIE never_returned;
        return CoIncrementMTAUsage(&never_returned);
    }();
    check(result);
}

ComPtr<winrt::SessionManager> request_session_manager() {
    using Statics = winrt::SessionManagerStatics;
    keep_multithreaded_apartment();
    HSTRING_HEADER header;
    HSTRING name = nullptr;
    check(
        WindowsCreateStringReference(Statics::class_name.data(), Statics::class_name.size(), &header, &name));
    ComPtr<Statics> statics;
    check(RoGetActivationFactory(name, Statics::iid, reinterpret_cast<void**>(statics.GetAddressOf())));
    return await(statics->request());
}

}  // namespace

MediaPlayers list_media_players() {
    const auto manager = request_session_manager();
    const auto sessions = manager->sessions();
    MediaPlayers players;
    for (UINT32 index = 0, count = sessions->size(); index < count; ++index) {
        players.all.push_back(std::make_unique<SessionPlayer>(sessions->at(index)));
    }
    players.current = read_or(std::unique_ptr<MediaPlayer>{}, [&] {
        return std::make_unique<SessionPlayer>(required(manager->current_session()));
    });
    return players;
}

}  // namespace qm::platform

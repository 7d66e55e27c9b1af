/*
 * Calls Windows Runtime objects through structs that hold no data and name methods by their slot
 * numbers. A caller starts at `SessionManagerStatics`, whose request leads to a `SessionManager`
 * and from there to sessions, their properties and their commands. Whatever takes time comes back
 * as an `Operation`, which is queried for `AsyncInfo` to follow its progress before the results
 * are taken. The slot numbers, GUIDs and enum values are the system's: gaps in the numbering are
 * methods left undeclared and must not be closed up.
 */
#pragma once

#include <winstring.h>

#include "platform/windows/com_slots.h"

// What we use of Windows.Media.Control and of the types that it hands out. The methods of a Windows Runtime
// interface start at slot 6. Every function throws when its method fails.
namespace qm::platform::winrt {

/// 100 nanoseconds each. As a date they count from 1601, like a file time.
using Ticks = std::int64_t;
using Boolean = std::uint8_t;

// The caller owns the string that a method returns, so the pointer deletes it even when the
// conversion throws. An empty string is a null HSTRING, for which the buffer call gives a length
// of 0.
inline std::string text_from_slot(IUnknown* object, int slot) {
    const std::unique_ptr<HSTRING__, decltype(&WindowsDeleteString)> text{
        value_from_slot<HSTRING>(object, slot), WindowsDeleteString};
    UINT32 length = 0;
    const auto* const characters = WindowsGetStringRawBuffer(text.get(), &length);
    return from_wide({characters, length});
}

// Every asynchronous operation also has this interface, whatever its result type; it is reached by
// querying the operation for `iid`.
struct AsyncInfo : IUnknown {
    static constexpr GUID iid = guid("00000036-0000-0000-c000-000000000046");
    enum class Status : INT32 { Started = 0, Completed = 1, Canceled = 2, Error = 3 };

    Status status() { return value_from_slot<Status>(this, 7); }
    HRESULT error_code() { return value_from_slot<HRESULT>(this, 8); }
    // Only asks for the cancellation; the operation may still complete, so `status` has the last
    // word.
    void cancel() { check(call_slot(this, 9)); }
    /// Lets go of what the operation holds, once its results are taken.
    HRESULT close() { return call_slot(this, 10); }
};

/// Its results may be taken once its `AsyncInfo` says that it has completed.
template <class Result>
struct Operation : IUnknown {
    // Slot 8, since 6 and 7 set and get the completion handler. A Boolean arrives as a byte and is
    // turned into a bool; other results are objects.
    auto results() {
        if constexpr (std::is_same_v<Result, Boolean>) {
            return value_from_slot<Boolean>(this, 8) != 0;
        } else {
            return object_from_slot<Result>(this, 8);
        }
    }
};

template <class Item>
struct VectorView : IUnknown {
    // The index counts from 0 and must be below `size`, or the method fails and this throws.
    auto at(UINT32 index) { return object_from_slot<Item>(this, 6, index); }
    UINT32 size() { return value_from_slot<UINT32>(this, 7); }
};

struct ContentTypeProvider : IUnknown {
    static constexpr GUID iid = guid("97d098a5-3b99-4de9-88a5-e11d2f50c795");

    std::string content_type() { return text_from_slot(this, 6); }
};

struct RandomAccessStream : IUnknown {
    static constexpr GUID iid = guid("905a0fe1-bc53-11df-8c49-001e4fc686da");

    UINT64 size() { return value_from_slot<UINT64>(this, 6); }
};

struct StreamReference : IUnknown {
    /// The result is to be queried for the two interfaces above.
    auto open_read() { return object_from_slot<Operation<IUnknown>>(this, 6); }
};

struct MediaProperties : IUnknown {
    std::string title() { return text_from_slot(this, 6); }
    std::string artist() { return text_from_slot(this, 9); }
    std::string album_title() { return text_from_slot(this, 10); }
    // Not every item has a picture, so this may be empty where the texts are merely blank.
    auto thumbnail() { return optional_from_slot<StreamReference>(this, 15); }
};

// The position is the one at `last_updated_time`, not the present one. While playing at normal
// speed, add the time since then: a position of 300,000,000 ticks that was updated 20,000,000
// ticks ago means 32 seconds by now.
struct TimelineProperties : IUnknown {
    Ticks start_time() { return value_from_slot<Ticks>(this, 6); }
    Ticks end_time() { return value_from_slot<Ticks>(this, 7); }
    Ticks position() { return value_from_slot<Ticks>(this, 10); }
    Ticks last_updated_time() { return value_from_slot<Ticks>(this, 11); }
};

struct PlaybackControls : IUnknown {
    bool is_next_enabled() { return value_from_slot<Boolean>(this, 12); }
    bool is_previous_enabled() { return value_from_slot<Boolean>(this, 13); }
    bool is_playback_position_enabled() { return value_from_slot<Boolean>(this, 20); }
};

struct PlaybackInfo : IUnknown {
    // Only the value that is compared with has a name; the system also returns others, so a
    // `Status` need not be `Playing`.
    enum class Status : INT32 { Playing = 4 };

    auto controls() { return object_from_slot<PlaybackControls>(this, 6); }
    Status playback_status() { return value_from_slot<Status>(this, 7); }
};

struct Session : IUnknown {
    std::string source_app_user_model_id() { return text_from_slot(this, 6); }
    auto try_get_media_properties() { return object_from_slot<Operation<MediaProperties>>(this, 7); }
    auto timeline_properties() { return object_from_slot<TimelineProperties>(this, 8); }
    auto playback_info() { return object_from_slot<PlaybackInfo>(this, 9); }
    // The commands only start here. Their Boolean result tells whether the session accepted them,
    // which is apart from an error of the operation.
    auto try_skip_next() { return object_from_slot<Operation<Boolean>>(this, 16); }
    auto try_skip_previous() { return object_from_slot<Operation<Boolean>>(this, 17); }
    auto try_toggle_play_pause() { return object_from_slot<Operation<Boolean>>(this, 20); }
    // `to` is in ticks, so 30 seconds is 300,000,000.
    auto try_change_playback_position(Ticks to) { return object_from_slot<Operation<Boolean>>(this, 24, to); }
};

struct SessionManager : IUnknown {
    // There is no current session when nothing offers media controls, so callers must expect an
    // empty result.
    auto current_session() { return optional_from_slot<Session>(this, 6); }
    auto sessions() { return object_from_slot<VectorView<Session>>(this, 7); }
};

// Holds the static methods of the class, so it is asked of the activation factory for `class_name`
// and not of an instance.
struct SessionManagerStatics : IUnknown {
    static constexpr GUID iid = guid("2050c4ee-11a0-57de-aed7-c97c70338245");
    static constexpr std::wstring_view class_name =
        L"Windows.Media.Control.GlobalSystemMediaTransportControlsSessionManager";

    auto request() { return object_from_slot<Operation<SessionManager>>(this, 6); }
};

}  // namespace qm::platform::winrt

/// Of ShCore.dll.
extern "C" HRESULT WINAPI CreateStreamOverRandomAccessStream(IUnknown* stream, REFIID iid, void** result);

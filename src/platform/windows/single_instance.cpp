#include "platform/single_instance.h"

#include <array>

#include "base/digest.h"
#include "base/text.h"
#include "platform/windows/pipes.h"
#include "platform/windows/user.h"

namespace qm::platform {
namespace {

constexpr int claim_attempts = 20;
constexpr DWORD pause_between_attempts_ms = 50;
constexpr DWORD patience_when_busy_ms = 1000;
constexpr DWORD pause_after_failed_connect_ms = 100;
constexpr DWORD pipe_capacity = 64 * 1024;

/// Stands between the arguments on their way, since no argument can hold it.
constexpr std::string_view separator{"\0", 1};

bool hand_over(const std::wstring& address, const SingleInstance::Arguments& arguments) {
    WaitNamedPipeW(address.c_str(), patience_when_busy_ms);
    const auto pipe = open_pipe(address, GENERIC_WRITE | FILE_READ_ATTRIBUTES);
    ULONG holder = 0;
    if (!pipe || !GetNamedPipeServerProcessId(pipe.get(), &holder)) return false;
    // Any user of the machine can make a pipe of this name.
    if (user_of(holder) != user_of(GetCurrentProcessId())) return false;
    AllowSetForegroundWindow(holder);
    return pipe.write_all(join(arguments, separator));
}

class ListeningInstance final : public SingleInstance {
public:
    explicit ListeningInstance(Handle pipe) : pipe_{std::move(pipe)} {}

    Arguments next_start() override {
        // A start that came early is connected already, or has written and gone.
        while (!ConnectNamedPipe(pipe_.get(), nullptr) && GetLastError() != ERROR_PIPE_CONNECTED &&
               GetLastError() != ERROR_NO_DATA) {
            // The starts after a failed one must still be heard.
            DisconnectNamedPipe(pipe_.get());
            Sleep(pause_after_failed_connect_ms);
        }
        std::string bytes;
        std::array<char, 4096> buffer;
        while (const auto length = pipe_.read_some(buffer)) bytes.append(buffer.data(), length);
        DisconnectNamedPipe(pipe_.get());
        return split(bytes, separator);
    }

private:
    Handle pipe_;
};

/// Stands in when a stranger holds the name: no start ever comes.
class UnheardInstance final : public SingleInstance {
public:
    Arguments next_start() override {
        while (true) Sleep(INFINITE);
    }
};

}  // namespace

std::unique_ptr<SingleInstance> SingleInstance::claim(const std::string& name, const Arguments& arguments) {
    const auto address = pipe_address(fmt::format(
        "quelmar-client-{}-{}", from_wide(user_of(GetCurrentProcessId())), hex_digest(Hash::Sha1, name)));
    // The holder may be just starting or just ending, so both roles get a few tries. If neither works out, a
    // stranger sits on the name, and the launcher runs without hearing of second starts.
    for (int attempt = 0; attempt < claim_attempts; ++attempt) {
        auto pipe = create_private_pipe(address, PIPE_ACCESS_INBOUND, pipe_capacity);
        if (pipe) return std::make_unique<ListeningInstance>(std::move(pipe));
        if (hand_over(address, arguments)) return nullptr;
        Sleep(pause_between_attempts_ms);
    }
    return std::make_unique<UnheardInstance>();
}

}  // namespace qm::platform

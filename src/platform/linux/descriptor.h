#pragma once

#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

namespace qm::platform {

/// Repeats a system call that a signal interrupted.
template <class Call>
auto uninterrupted(Call call) {
    while (true) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

/// Owns a file descriptor; a negative one is none.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_{number} {}
    Descriptor(Descriptor&& other) noexcept : number_{std::exchange(other.number_, -1)} {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }

    int get() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

    /// False, with `errno` set, when not everything could be written.
    bool write_all(std::string_view bytes) const {
        while (!bytes.empty()) {
            const auto written = uninterrupted([&] { return ::write(number_, bytes.data(), bytes.size()); });
            if (written < 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

private:
    int number_;
};

}  // namespace qm::platform

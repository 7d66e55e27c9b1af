#pragma once

#include <string>

namespace qm::platform {

/// A path for a system call: itself while it is short enough, else its form without the limit of 260
/// characters.
class LongPath {
public:
    explicit LongPath(std::wstring path);
    operator const wchar_t*() const { return text_.c_str(); }

private:
    std::wstring text_;
};

/// Lets a replacement for a call of the C runtime report the failure of a system call.
void set_errno_from_last_error();

}  // namespace qm::platform

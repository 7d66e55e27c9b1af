#pragma once

#include <objbase.h>
#include <wrl/client.h>

#include <memory>

#include "base/pinned.h"
#include "platform/windows/win32.h"

namespace qm::platform {

using Microsoft::WRL::ComPtr;

/// Throws the system's message for a failure.
inline void check(HRESULT result) {
    if (FAILED(result)) fail_with_code(static_cast<DWORD>(result));
}

/// Lets this thread use COM while the object lives. A thread that is in an apartment already stays in that.
class Apartment : private Pinned {
public:
    explicit Apartment(COINIT kind) : entered_{SUCCEEDED(CoInitializeEx(nullptr, kind))} {}
    ~Apartment() {
        if (entered_) CoUninitialize();
    }

private:
    bool entered_;
};

struct FreeComMemory {
    void operator()(void* memory) const { CoTaskMemFree(memory); }
};

/// Owns what a COM call allocated for its caller.
template <class T>
using ComMemory = std::unique_ptr<T, FreeComMemory>;

}  // namespace qm::platform

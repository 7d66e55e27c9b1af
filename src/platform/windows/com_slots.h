#pragma once

#include <cstdint>
#include <cstring>

#include "platform/windows/com.h"

// For the interfaces that the compiler has no header for. Such an interface is a struct on IUnknown with its
// `iid` and a plain function for each method in use, which names that method's slot.
namespace qm::platform {

/// Reads the form "00000000-0000-0000-c000-000000000046".
consteval GUID guid(std::string_view text) {
    const auto number = [text](std::size_t first, std::size_t length) {
        std::uint32_t value = 0;
        for (const char digit : text.substr(first, length)) {
            value = value * 16 + (digit <= '9' ? digit - '0' : digit - 'a' + 10);
        }
        return value;
    };
    GUID id{number(0, 8), static_cast<WORD>(number(9, 4)), static_cast<WORD>(number(14, 4))};
    for (std::size_t index = 0; index < 8; ++index) {
        id.Data4[index] = static_cast<BYTE>(number((index < 2 ? 19 : 20) + index * 2, 2));
    }
    return id;
}

/// Calls the method in this slot of the object's table, where QueryInterface is 0. The arguments must have
/// exactly the types of the method's parameters.
template <class... Arguments>
HRESULT call_slot(IUnknown* object, int slot, Arguments... arguments) {
    using Method = HRESULT(STDMETHODCALLTYPE*)(IUnknown*, Arguments...);
    const Method* table = nullptr;
    std::memcpy(&table, static_cast<const void*>(object), sizeof table);
    return table[slot](object, arguments...);
}

/// For a method whose last parameter takes its result. Throws when it fails.
template <class Value, class... Arguments>
Value value_from_slot(IUnknown* object, int slot, Arguments... arguments) {
    Value value{};
    check(call_slot(object, slot, arguments..., &value));
    return value;
}

/// Likewise for a result that is an object; null when the method succeeds without one.
template <class Interface, class... Arguments>
ComPtr<Interface> optional_from_slot(IUnknown* object, int slot, Arguments... arguments) {
    ComPtr<Interface> result;
    check(call_slot(object, slot, arguments..., result.GetAddressOf()));
    return result;
}

/// Throws for null.
template <class Interface>
ComPtr<Interface> required(ComPtr<Interface> object) {
    if (!object) check(E_POINTER);
    return object;
}

template <class Interface, class... Arguments>
ComPtr<Interface> object_from_slot(IUnknown* object, int slot, Arguments... arguments) {
    return required(optional_from_slot<Interface>(object, slot, arguments...));
}

/// Null when there is no object or it lacks the interface.
template <class Interface>
ComPtr<Interface> query(IUnknown* object) {
    ComPtr<Interface> result;
    if (object) object->QueryInterface(Interface::iid, reinterpret_cast<void**>(result.GetAddressOf()));
    return result;
}

}  // namespace qm::platform

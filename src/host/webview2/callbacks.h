#pragma once

#include <atomic>
#include <functional>

#include "base/tasks.h"
#include "platform/windows/com_slots.h"

// What the system and the web view's runtime call. The classes stay out of anonymous namespaces, where the
// compiler may drop a method that nothing of ours calls.
namespace qm::host::webview2 {

using platform::ComPtr;

/// An exception must not unwind through the system's code, so it is reported like that of a task.
template <class Work>
void without_throwing(Work&& work) {
    try {
        work();
    } catch (const std::exception&) {
        spawn([error = std::current_exception()] { std::rethrow_exception(error); });
    }
}

/// An object of ours with one interface, whose methods are the virtual functions that the derived class
/// declares, in their order. It starts without a reference, for a ComPtr to take the first.
template <class Derived>
class ComObject : public IUnknown {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override {
        *result = nullptr;
        if (iid != iid_ && iid != IID_IUnknown) return E_NOINTERFACE;
        *result = static_cast<IUnknown*>(this);
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }

    ULONG STDMETHODCALLTYPE Release() override {
        const auto left = --references_;
        if (left == 0) delete static_cast<Derived*>(this);
        return left;
    }

protected:
    explicit ComObject(const GUID& iid) : iid_{iid} {}
    /// Not virtual: that would take the slots of the first methods.
    ~ComObject() = default;

private:
    GUID iid_;
    std::atomic<ULONG> references_ = 0;
};

/// Every handler interface of WebView2 has one method with two parameters, whose objects are only lent.
template <class First, class Second>
class Handler final : public ComObject<Handler<First, Second>> {
public:
    using Function = std::function<void(First, Second)>;

    static ComPtr<IUnknown> make(const GUID& iid, Function function) {
        return ComPtr<IUnknown>{new Handler{iid, std::move(function)}};
    }

    virtual HRESULT STDMETHODCALLTYPE Invoke(First first, Second second) {
        // The function may close the view, which lets go of its handlers.
        const ComPtr<IUnknown> alive{this};
        without_throwing([&] { function_(first, second); });
        return S_OK;
    }

private:
    Handler(const GUID& iid, Function function) : ComObject<Handler>{iid}, function_{std::move(function)} {}

    Function function_;
};

}  // namespace qm::host::webview2

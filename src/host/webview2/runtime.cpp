#include "host/webview2/runtime.h"

#include <shlwapi.h>

#include "host/launcher_windows.h"
#include "host/webview2/native_window.h"
#include "platform/windows/registry.h"

namespace qm::host::webview2 {

/// ICoreWebView2EnvironmentOptions. The runtime only reads it.
class EnvironmentOptions final : public ComObject<EnvironmentOptions> {
public:
    EnvironmentOptions() : ComObject{guid("2fde08a8-1e9a-4766-8c05-95a9ceb9d1c5")} {}

    /// The pages play sounds unasked, and a clip that plays in them is not to be listed as a music player.
    virtual HRESULT STDMETHODCALLTYPE get_AdditionalBrowserArguments(LPWSTR* arguments) {
        return SHStrDupW(
            L"--autoplay-policy=no-user-gesture-required --disable-features=HardwareMediaKeyHandling",
            arguments);
    }
    virtual HRESULT STDMETHODCALLTYPE put_AdditionalBrowserArguments(LPCWSTR) { return E_NOTIMPL; }

    virtual HRESULT STDMETHODCALLTYPE get_Language(LPWSTR* language) { return SHStrDupW(L"", language); }
    virtual HRESULT STDMETHODCALLTYPE put_Language(LPCWSTR) { return E_NOTIMPL; }

    virtual HRESULT STDMETHODCALLTYPE get_TargetCompatibleBrowserVersion(LPWSTR* version) {
        return SHStrDupW(L"86.0.616.0", version);
    }
    virtual HRESULT STDMETHODCALLTYPE put_TargetCompatibleBrowserVersion(LPCWSTR) { return E_NOTIMPL; }

    virtual HRESULT STDMETHODCALLTYPE get_AllowSingleSignOnUsingOSPrimaryAccount(BOOL* allow) {
        *allow = FALSE;
        return S_OK;
    }
    virtual HRESULT STDMETHODCALLTYPE put_AllowSingleSignOnUsingOSPrimaryAccount(BOOL) { return E_NOTIMPL; }
};

namespace {

// The program is one file and brings no WebView2Loader.dll, so it does that library's work: it finds the
// runtime in the registry and calls the runtime's own entry point.

constexpr auto runtime_key =
    LR"(SOFTWARE\Microsoft\EdgeUpdate\ClientState\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5})";
constexpr auto library_in_runtime = LR"(\EBWebView\x64\EmbeddedBrowserWebView.dll)";
constexpr auto entry_point = "CreateWebViewEnvironmentWithOptionsInternal";
constexpr INT32 installed_runtime = 0;
constexpr GUID environment_created_iid = guid("4e8a3389-c9d8-4bd2-b6b5-124fee6cc14d");

using CreateEnvironment = HRESULT(STDMETHODCALLTYPE*)(bool, INT32 runtime_type, PCWSTR user_data_folder,
                                                      IUnknown* options, IUnknown* handler);

std::string runtime_folder(HKEY root) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, runtime_key, 0, KEY_READ | KEY_WOW64_32KEY, &key) != ERROR_SUCCESS) return {};
    const Finally close{[key] { RegCloseKey(key); }};
    return platform::registry_text(key, nullptr, L"EBWebView").value_or("");
}

/// The library stays loaded for good.
CreateEnvironment load_runtime() {
    for (const auto root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        const auto folder = runtime_folder(root);
        if (folder.empty()) continue;
        const auto library = LoadLibraryW((platform::to_wide(folder) + library_in_runtime).c_str());
        if (const auto entry = library ? GetProcAddress(library, entry_point) : nullptr) {
            return reinterpret_cast<CreateEnvironment>(reinterpret_cast<void*>(entry));
        }
    }
    throw MissingRuntime{};
}

struct Creation {
    std::optional<HRESULT> result;
    ComPtr<Environment> environment;
};

}  // namespace

ComPtr<Environment> create_environment() {
    const auto create = load_runtime();
    const auto creation = std::make_shared<Creation>();
    const auto handler = Handler<HRESULT, IUnknown*>::make(environment_created_iid,
                                                           [creation](HRESULT result, IUnknown* made) {
                                                               *creation = {result, query<Environment>(made)};
                                                           });
    const ComPtr<IUnknown> options{new EnvironmentOptions};
    check(create(true, installed_runtime, web_view_storage().c_str(), options.Get(), handler.Get()));

    while (!creation->result && dispatch_next_message()) {
    }
    check(creation->result.value_or(E_ABORT));
    return platform::required(creation->environment);
}

}  // namespace qm::host::webview2

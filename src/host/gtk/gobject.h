#pragma once

#include <glib-object.h>

#include <functional>
#include <memory>

namespace qm::host::gtk {

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

template <class T>
using ObjectPtr = std::unique_ptr<T, Unref>;

/// Connects a function to a signal for the life of `object`. Its parameters must be the signal's own, after
/// the object itself; a signal that asks whether it was handled wants a `gboolean`.
template <class Result, class... Args>
void connect(gpointer object, const char* signal, std::function<Result(Args...)> handler) {
    using Handler = decltype(handler);
    const auto call =
        +[](gpointer, Args... args, gpointer data) { return (*static_cast<Handler*>(data))(args...); };
    const auto release = +[](gpointer data, GClosure*) { delete static_cast<Handler*>(data); };
    g_signal_connect_data(object, signal, G_CALLBACK(call), new Handler{std::move(handler)}, release,
                          GConnectFlags{});
}

template <class Lambda>
void connect(gpointer object, const char* signal, Lambda handler) {
    connect(object, signal, std::function{std::move(handler)});
}

}  // namespace qm::host::gtk

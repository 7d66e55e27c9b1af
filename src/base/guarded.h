#pragma once

#include <mutex>
#include <utility>

#include "base/pinned.h"

namespace qm {

/// A value that can only be reached under its lock.
template <class T>
class Guarded {
public:
    /// Holds the lock for as long as it lives.
    class Access {
    public:
        T& operator*() const { return value_; }
        T* operator->() const { return &value_; }

    private:
        friend Guarded;
        Access(std::mutex& mutex, T& value) : lock_{mutex}, value_{value} {}

        std::unique_lock<std::mutex> lock_;
        T& value_;
    };

    Guarded() = default;
    explicit Guarded(T value) : value_(std::move(value)) {}

    Access lock() { return {mutex_, value_}; }
    T copy() { return *lock(); }
    void set(T value) { *lock() = std::move(value); }

private:
    std::mutex mutex_;
    T value_{};
};

/// Runs an action when its scope ends, however it ends. The action must not throw.
template <class Action>
class Finally : private Pinned {
public:
    explicit Finally(Action action) : action_{std::move(action)} {}
    ~Finally() { action_(); }

private:
    Action action_;
};

}  // namespace qm

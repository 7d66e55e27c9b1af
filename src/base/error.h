#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <utility>

namespace qm {

/// What failing product code throws: a message, and the causes that it was wrapped around on the way up.
class ErrorChain : public std::exception {
public:
    explicit ErrorChain(std::string message);
    ErrorChain(std::string message, const std::exception& cause);

    /// The outer message alone.
    const std::string& message() const { return message_; }
    /// The message and every cause, joined with ": ".
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string message_;
    std::string text_;
};

/// A finished sentence for the player rather than a fault: a command answers it without logging it.
class Refusal : public ErrorChain {
public:
    using ErrorChain::ErrorChain;
};

/// The work was asked to stop. It is never retried and never wrapped in a context.
class Canceled : public ErrorChain {
public:
    Canceled() : ErrorChain{"canceled"} {}
};

/// The whole text of any exception. For a file error that is the system's message, without library noise.
std::string error_text(const std::exception& error);

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw ErrorChain{fmt::format(format, std::forward<Args>(args)...)};
}

/// Throws the system's message for the current `errno`.
[[noreturn]] void fail_with_errno();

/// Runs `work`; what it throws becomes the cause of `context`.
template <class Work>
decltype(auto) with_context(const std::string& context, Work&& work) {
    try {
        return std::forward<Work>(work)();
    } catch (const Canceled&) {
        throw;
    } catch (const std::exception& cause) {
        throw ErrorChain{context, cause};
    }
}

}  // namespace qm

#pragma once

#include <exception>

namespace qm::content {

/// What `work` answers, or an empty value when it fails: for what is nice to have.
template <class Work>
auto or_empty(Work&& work) -> decltype(work()) {
    try {
        return work();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace qm::content

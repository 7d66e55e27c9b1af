#pragma once

#include <future>
#include <map>

#include "base/guarded.h"
#include "integrations/tessarin/pipe.h"

namespace qm::integrations {

/// The pipe of a session, with the requests that wait for their replies on it.
class TessarinConnection {
public:
    TessarinPipe& pipe() { return pipe_; }

    /// Answers the result, or throws Tessarin's error. Any number of threads may wait in here.
    Json request(std::string_view method, const Json& params, Milliseconds limit);
    /// Called by whoever reads the pipe. A reply that nobody waits for is dropped.
    void deliver(std::uint64_t id, const Json& reply);
    /// Also fails the waiting requests.
    void close();

private:
    TessarinPipe pipe_;
    Guarded<std::map<std::uint64_t, std::promise<std::optional<Json>>>> waiting_;
};

}  // namespace qm::integrations

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/guarded.h"

namespace qm {

class Transfer;

/// The one thread that drives all HTTP transfers. It lives as long as the process.
class TransferLoop {
public:
    TransferLoop();

    void start(std::shared_ptr<Transfer> transfer);
    /// Goes on with a transfer that had paused for its reader.
    void resume(std::shared_ptr<Transfer> transfer);
    void drop(std::shared_ptr<Transfer> transfer);

private:
    void post(std::function<void()> order);
    [[noreturn]] void run();
    void finish_completed();
    void forget(void* handle);

    void* multi_;
    Guarded<std::vector<std::function<void()>>> orders_;
    std::map<void*, std::shared_ptr<Transfer>> running_;
};

}  // namespace qm

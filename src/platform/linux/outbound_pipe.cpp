#include "platform/outbound_pipe.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "base/error.h"
#include "base/files.h"
#include "base/tasks.h"
#include "platform/linux/descriptor.h"

namespace qm::platform {
namespace {

class Fifo : public OutboundPipe {
public:
    explicit Fifo(const std::string& name) : path_{child_path(folder_->path(), name)} {
        if (mkfifo(path_.c_str(), S_IRUSR | S_IWUSR) != 0) fail_with_errno();
    }

    std::string address() const override { return to_text(path_); }

    bool wait_for_reader(const StopToken& stop) override {
        // A blocking open could not be stopped; this one fails for as long as nobody reads.
        while (!(pipe_ = Descriptor{open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)})) {
            if (errno != ENXIO || !sleep_unless_stopped(5ms, stop)) return false;
        }
        fcntl(pipe_.get(), F_SETFL, 0);
        fcntl(pipe_.get(), F_SETPIPE_SZ, 1 << 20);
        // Both ends are open, so the name can go: even a killed launcher leaves nothing behind.
        folder_.reset();
        return true;
    }

    bool write(std::string_view bytes) override { return pipe_.write_all(bytes); }

private:
    std::optional<TemporaryFolder> folder_{std::in_place};
    fs::path path_;
    Descriptor pipe_;
};

}  // namespace

std::unique_ptr<OutboundPipe> OutboundPipe::create(const std::string& name) {
    return std::make_unique<Fifo>(name);
}

}  // namespace qm::platform

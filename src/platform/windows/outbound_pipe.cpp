#include "platform/outbound_pipe.h"

#include "platform/windows/pipes.h"

namespace qm::platform {
namespace {

class NamedPipe : public OutboundPipe {
public:
    explicit NamedPipe(const std::string& name)
        : address_{pipe_address(name)},
          pipe_{create_private_pipe(address_, PIPE_ACCESS_OUTBOUND | FILE_FLAG_OVERLAPPED, 1 << 20)} {
        if (!pipe_) fail_with_last_error();
    }

    std::string address() const override { return from_wide(address_); }

    bool wait_for_reader(const StopToken& stop) override {
        Overlapped connecting{pipe_};
        return connecting.finish(ConnectNamedPipe(pipe_.get(), connecting.get()), stop) ||
               GetLastError() == ERROR_PIPE_CONNECTED;
    }

    bool write(std::string_view bytes) override { return write_overlapped(pipe_, bytes); }

private:
    std::wstring address_;
    Handle pipe_;
};

}  // namespace

std::unique_ptr<OutboundPipe> OutboundPipe::create(const std::string& name) {
    return std::make_unique<NamedPipe>(name);
}

}  // namespace qm::platform

#include "base/text.h"
#include "fuzz/target.h"
#include "instances/servers/ping.h"

namespace qm::fuzz {
namespace {

/// The length always takes three bytes, which the protocol allows.
std::string status_packet(const std::string& json) {
    const auto length = json.size();
    return std::string{'\0', char(length | 0x80), char(length >> 7 | 0x80), char(length >> 14)} + json;
}

}  // namespace

std::vector<std::string> seeds() {
    return {
        status_packet(R"({"description":"§aA"})"),
        R"({"version":{"name":"1.21"},"players":{"online":1,"max":20},"favicon":"data:image/png;base64,AA",)"
        R"("description":{"text":"A","color":"#12ab34","extra":[["b"],{"text":"c","bold":true,"color":"red"}]}})"};
}

/// JSON is put in a sound packet; anything else is taken as one.
void take(const std::string& input) {
    instances::ServerStatus status;
    allowing_refusal(
        [&] { status = instances::parse_status(input.starts_with('{') ? status_packet(input) : input); });
    require(is_utf8(status.motd) && is_utf8(status.version), "the pages get text");
    require(!status.icon || status.icon->starts_with("data:image/"), "an icon is never fetched");
}

}  // namespace qm::fuzz

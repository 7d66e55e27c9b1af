/*
 * Wraps the included script in a function that is called at once and ends with `install`, given
 * the transport as code and the media address as a JSON literal.
 */
#include "host/page_script.h"

#include "base/record.h"
#include "host/media_server.h"

namespace qm::host {
namespace {

constexpr std::string_view source =
#include "page_script.js.inc"
    ;

}  // namespace

std::string page_script(std::string_view transport) {
    return fmt::format("(() => {{\n{}\ninstall({}, {});\n}})();", source, transport,
                       to_json_text(media_address()));
}

}  // namespace qm::host

#include "content/packs/share_code.h"

#include "fuzz/target.h"
#include "instances/instance.h"

namespace qm::fuzz {

std::vector<std::string> seeds() {
    const std::string pack =
        R"({"n":"Přežití","v":"1.21","l":"fabric","lv":"0.16","r":true,"c":[[0,"a","b","mod"],[1,"2","","shader"]]})";
    return {pack, content::encode_share_code(parse_json(pack))};
}

/// JSON is made a code first: a change to a finished code seldom gets past its decoding.
void take(const std::string& input) {
    const auto pack = try_parse_json(input);
    const auto code = pack ? content::encode_share_code(*pack) : input;
    if (pack) require(content::decode_share_code(code) == *pack, "a code gives back its pack");
    allowing_refusal([&] { content::import_code(code); });
    fs::remove_all(instances::instances_dir());
}

}  // namespace qm::fuzz

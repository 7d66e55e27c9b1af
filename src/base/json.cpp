#include "base/json.h"

#include <limits>
#include <set>

#include "base/error.h"

namespace qm {
namespace {

constexpr int deepest_nesting = 128;
const Json null;

// The library parses without recursion, but copies, compares and writes with it.
void check_nesting(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            in_string = !in_string;
        } else if (in_string) {
            if (c == '\\') ++at;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest_nesting) fail("recursion limit exceeded");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

Json parse(std::string_view text, const Json::parser_callback_t& callback) {
    check_nesting(text);
    try {
        return Json::parse(text, callback);
    } catch (const Json::exception& error) {
        // Drop the library's "[json.exception…] " and its quote of the input, which could hold a secret.
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);
        fail("{}", message.substr(0, message.find("; last read")));
    }
}

template <class Value>
std::string dump(const Value& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

template <class Result>
std::optional<Result> get_if(bool fits, const Json& value) {
    if (!fits) return std::nullopt;
    return value.get<Result>();
}

}  // namespace

Json parse_json(std::string_view text) {
    return parse(text, nullptr);
}

Json parse_json_strictly(std::string_view text, const std::function<bool(std::string_view)>& matters) {
    if (text.starts_with("\xEF\xBB\xBF")) fail("unexpected byte-order mark");
    if (text.find('\0') != std::string_view::npos) fail("unexpected NUL character");
    std::set<std::string> keys;
    return parse(text, [&](int depth, Json::parse_event_t event, const Json& parsed) {
        if (depth == 1 && event == Json::parse_event_t::key) {
            const auto key = parsed.get<std::string>();
            if ((!matters || matters(key)) && !keys.insert(key).second) fail("duplicate field `{}`", key);
        }
        return true;
    });
}

std::optional<Json> try_parse_json(std::string_view text) {
    try {
        return std::optional<Json>{std::in_place, parse_json(text)};
    } catch (const ErrorChain&) {
        return std::nullopt;
    }
}

std::string compact_json(const Json& value) {
    return dump(value, -1);
}

std::string compact_json(const OrderedJson& value) {
    return dump(value, -1);
}

std::string pretty_json(const Json& value) {
    return dump(value, 2);
}

std::string pretty_json(const OrderedJson& value) {
    return dump(value, 2);
}

const Json& json_at(const Json& value, std::string_view key) {
    const auto found = value.find(key);
    return found == value.end() ? null : *found;
}

const Json& json_at(const Json& value, std::size_t index) {
    return value.is_array() && index < value.size() ? value[index] : null;
}

std::optional<std::string> as_text(const Json& value) {
    return get_if<std::string>(value.is_string(), value);
}

std::optional<bool> as_bool(const Json& value) {
    return get_if<bool>(value.is_boolean(), value);
}

std::optional<std::int64_t> as_integer(const Json& value) {
    constexpr std::uint64_t largest = std::numeric_limits<std::int64_t>::max();
    return get_if<std::int64_t>(value.is_number_integer() && as_unsigned(value) <= largest, value);
}

std::optional<std::uint64_t> as_unsigned(const Json& value) {
    const bool fits =
        value.is_number_unsigned() || (value.is_number_integer() && value.get<std::int64_t>() >= 0);
    return get_if<std::uint64_t>(fits, value);
}

std::optional<double> as_number(const Json& value) {
    return get_if<double>(value.is_number(), value);
}

const Json::array_t& as_list(const Json& value) {
    static const Json::array_t none;
    return value.is_array() ? value.get_ref<const Json::array_t&>() : none;
}

const Json::object_t& as_object(const Json& value) {
    static const Json::object_t none;
    return value.is_object() ? value.get_ref<const Json::object_t&>() : none;
}

std::vector<std::string> as_texts(const Json& value) {
    std::vector<std::string> texts;
    for (const auto& element : as_list(value)) {
        if (auto text = as_text(element)) texts.push_back(std::move(*text));
    }
    return texts;
}

}  // namespace qm

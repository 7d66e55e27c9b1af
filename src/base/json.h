#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// Keeps its keys sorted. Initialise with "=": `Json value{other}` would make an array.
using Json = nlohmann::json;
/// Keeps its keys in the order of a record's fields.
using OrderedJson = nlohmann::ordered_json;

/// Throws an `ErrorChain` that names line and column. Nesting that could overflow the stack is refused.
Json parse_json(std::string_view text);
/// Also refuses a byte-order mark and a top-level key that stands twice, of the keys that `matters` picks
/// (all when it is empty).
Json parse_json_strictly(std::string_view text, const std::function<bool(std::string_view)>& matters = {});
std::optional<Json> try_parse_json(std::string_view text);

std::string compact_json(const Json& value);
std::string compact_json(const OrderedJson& value);
/// Indented by two spaces.
std::string pretty_json(const Json& value);
std::string pretty_json(const OrderedJson& value);

// Forgiving readers for what outside services send: whatever is missing or of another kind is null, empty or
// absent. They take a path of keys: `text_at(version, "downloads", "client", "url")`.

inline const Json& json_at(const Json& value) {
    return value;
}
const Json& json_at(const Json& value, std::string_view key);
const Json& json_at(const Json& value, std::size_t index);
inline const Json& json_at(const Json& value, int index) {
    return json_at(value, static_cast<std::size_t>(index));
}
template <class First, class Second, class... Rest>
const Json& json_at(const Json& value, const First& first, const Second& second, const Rest&... rest) {
    return json_at(json_at(value, first), second, rest...);
}

std::optional<std::string> as_text(const Json& value);
std::optional<bool> as_bool(const Json& value);
std::optional<std::int64_t> as_integer(const Json& value);
std::optional<std::uint64_t> as_unsigned(const Json& value);
std::optional<double> as_number(const Json& value);
const Json::array_t& as_list(const Json& value);
const Json::object_t& as_object(const Json& value);
/// The texts among the elements of an array.
std::vector<std::string> as_texts(const Json& value);

template <class... Keys>
std::string text_at(const Json& value, const Keys&... keys) {
    return as_text(json_at(value, keys...)).value_or("");
}

template <class... Keys>
const Json::array_t& list_at(const Json& value, const Keys&... keys) {
    return as_list(json_at(value, keys...));
}

}  // namespace qm

#pragma once

#include <concepts>
#include <map>
#include <utility>

#include "base/error.h"
#include "base/json.h"
#include "base/paths.h"

// A record is a struct that lists its fields once, for reading and writing alike:
//
//     struct Server {
//         std::string address;
//         bool pinned = false;
//
//         static void fields(auto& self, auto&& field) {
//             field("address", self.address, Key::Required);
//             field("pinned", self.pinned);
//         }
//     };
//
// A field is a text, path, boolean, number, `Json`, record, or an optional, vector, pair or text-keyed map of
// these. An enum takes part through a function `names_of(Enum)` beside it that answers (value, name) pairs.
// Any other type takes part through `static T from_json(const Json&)` and `Json to_json() const`.
//
// Reading is strict about kinds and ranges, skips unknown keys, and leaves a field whose key is missing at
// its default. A value of the wrong kind is refused with the key that holds it and what was expected there.
namespace qm {

enum class Key { Optional, Required };

template <class T>
T from_json(const Json& value);

namespace record_detail {

template <class T, template <class...> class Template>
constexpr bool is_a = false;
template <template <class...> class Template, class... Args>
constexpr bool is_a<Template<Args...>, Template> = true;

/// A value of the wrong kind, and the keys of the records that lead to it, outermost first.
class Mismatch : public ErrorChain {
public:
    Mismatch(std::string found, std::string keys = {});

    /// The same mismatch, one record further out.
    Mismatch under(std::string_view key) const;

private:
    std::string found_;
    std::string keys_;
};

[[noreturn]] void fail_mismatch(const Json& found, std::string_view expected);
[[noreturn]] void fail_missing(std::string_view key);

template <class T>
T expect(std::optional<T> result, const Json& found, std::string_view expected) {
    if (!result) fail_mismatch(found, expected);
    return std::move(*result);
}

template <std::integral T>
T read_integer(const Json& value) {
    if (const auto number = as_unsigned(value); number && std::in_range<T>(*number)) return T(*number);
    if (const auto number = as_integer(value); number && std::in_range<T>(*number)) return T(*number);
    fail_mismatch(value, fmt::format("{}{}", std::is_signed_v<T> ? 'i' : 'u', sizeof(T) * 8));
}

}  // namespace record_detail

template <class Enum>
std::string_view name_of(Enum value) {
    for (const auto& [candidate, name] : names_of(value)) {
        if (candidate == value) return name;
    }
    return {};
}

template <class Enum>
std::optional<Enum> enum_named(std::string_view wanted) {
    for (const auto& [candidate, name] : names_of(Enum{})) {
        if (name == wanted) return candidate;
    }
    return std::nullopt;
}

/// Reads the keys that `value` has over `record`. `expected` describes the record in an error.
template <class Record>
void read_fields(const Json& value, Record& record, std::string_view expected = "an object") {
    if (!value.is_object()) record_detail::fail_mismatch(value, expected);
    Record::fields(record, [&]<class Field>(std::string_view key, Field& field, Key need = Key::Optional) {
        if (value.contains(key)) {
            try {
                field = from_json<Field>(json_at(value, key));
            } catch (const record_detail::Mismatch& mismatch) {
                throw mismatch.under(key);
            }
        } else if (need == Key::Required) {
            record_detail::fail_missing(key);
        }
    });
}

template <class T>
T from_json(const Json& value) {
    using namespace record_detail;
    if constexpr (std::same_as<T, Json>) {
        return value;
    } else if constexpr (requires { T::from_json(value); }) {
        return T::from_json(value);
    } else if constexpr (std::same_as<T, std::string>) {
        return expect(as_text(value), value, "a string");
    } else if constexpr (std::same_as<T, fs::path>) {
        return to_path(from_json<std::string>(value));
    } else if constexpr (std::same_as<T, bool>) {
        return expect(as_bool(value), value, "a boolean");
    } else if constexpr (std::integral<T>) {
        return read_integer<T>(value);
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(expect(as_number(value), value, "a number"));
    } else if constexpr (std::is_enum_v<T>) {
        return expect(enum_named<T>(from_json<std::string>(value)), value, "a known name");
    } else if constexpr (is_a<T, std::optional>) {
        return value.is_null() ? T{} : T{std::in_place, from_json<typename T::value_type>(value)};
    } else if constexpr (is_a<T, std::pair>) {
        if (as_list(value).size() != 2) fail_mismatch(value, "a pair");
        return T(from_json<typename T::first_type>(value[0]), from_json<typename T::second_type>(value[1]));
    } else if constexpr (is_a<T, std::vector>) {
        if (!value.is_array()) fail_mismatch(value, "a sequence");
        T list;
        for (const auto& element : as_list(value)) list.push_back(from_json<typename T::value_type>(element));
        return list;
    } else if constexpr (is_a<T, std::map>) {
        if (!value.is_object()) fail_mismatch(value, "a map");
        T map;
        for (const auto& [key, element] : as_object(value)) {
            map.emplace(key, from_json<typename T::mapped_type>(element));
        }
        return map;
    } else {
        T record{};
        read_fields(value, record);
        return record;
    }
}

/// With `Out` as `OrderedJson`, a record's keys keep the order of its fields.
template <class Out = Json, class T>
Out to_json(const T& value) {
    using namespace record_detail;
    if constexpr (std::same_as<T, Json> || std::same_as<T, OrderedJson> || std::is_arithmetic_v<T>) {
        return Out(value);
    } else if constexpr (requires { value.to_json(); }) {
        return Out(value.to_json());
    } else if constexpr (std::same_as<T, fs::path>) {
        return Out(to_text(value));
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return Out(std::string{value});
    } else if constexpr (std::is_enum_v<T>) {
        return to_json<Out>(name_of(value));
    } else if constexpr (is_a<T, std::optional>) {
        return value ? to_json<Out>(*value) : Out();
    } else if constexpr (is_a<T, std::pair>) {
        return Out::array({to_json<Out>(value.first), to_json<Out>(value.second)});
    } else if constexpr (is_a<T, std::vector>) {
        auto list = Out::array();
        for (const auto& element : value) list.push_back(to_json<Out>(element));
        return list;
    } else if constexpr (is_a<T, std::map>) {
        auto map = Out::object();
        for (const auto& [key, element] : value) map[key] = to_json<Out>(element);
        return map;
    } else {
        auto object = Out::object();
        T::fields(value,
                  [&](const char* key, const auto& field, Key = {}) { object[key] = to_json<Out>(field); });
        return object;
    }
}

/// Compact JSON text with the keys of records in the order of their fields, as the pages get it.
template <class T>
std::string to_json_text(const T& value) {
    if constexpr (std::same_as<T, Json>) {
        return compact_json(value);
    } else {
        return compact_json(to_json<OrderedJson>(value));
    }
}

}  // namespace qm

#include "base/encoding.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>

#include "base/text.h"

namespace qm {
namespace {

unsigned char* bytes_of(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytes_of(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string_view without_padding(std::string_view text) {
    return without_suffix(without_suffix(text, "="), "=");
}

}  // namespace

std::string to_hex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

std::string to_base64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bytes_of(text), bytes_of(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string to_base64_url(std::string_view bytes) {
    std::string text{without_padding(to_base64(bytes))};
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::optional<std::string> from_base64(std::string_view text) {
    std::string digits{without_padding(text)};
    std::ranges::replace(digits, '-', '+');
    std::ranges::replace(digits, '_', '/');
    const auto is_digit = [](char c) { return is_ascii_alnum(c) || c == '+' || c == '/'; };
    if (digits.size() % 4 == 1 || !std::ranges::all_of(digits, is_digit)) return std::nullopt;

    const auto length = digits.size() * 3 / 4;
    digits.resize((digits.size() + 3) / 4 * 4, '=');
    std::string bytes(digits.size(), '\0');
    if (EVP_DecodeBlock(bytes_of(bytes), bytes_of(digits), static_cast<int>(digits.size())) < 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

std::string percent_encode(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (is_ascii_alnum(c) || contains("-._~", {&c, 1})) {
            result += c;
        } else {
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

std::string percent_decode(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char byte = 0;
        const char* const digits = text.data() + at + 1;
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            result += static_cast<char>(byte);
            at += 2;
        } else {
            result += text[at];
        }
    }
    return result;
}

}  // namespace qm

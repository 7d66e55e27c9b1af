#include "base/minisign.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "base/digest.h"
#include "base/encoding.h"
#include "base/error.h"
#include "base/files.h"
#include "base/text.h"

namespace qm {
namespace {

constexpr std::size_t key_size = 32;
constexpr std::size_t signature_size = 64;

/// The second line of a key file and of a signature file alike.
struct Record {
    std::string algorithm;
    std::string key_id;
    std::string value;
};

std::vector<std::string> lines_of(std::string_view file_text) {
    return split_lines(from_base64(trim(file_text)).value_or(std::string{file_text}));
}

Record record_in(const std::vector<std::string>& lines, std::size_t value_size, std::string_view what) {
    const auto bytes = lines.size() > 1 ? from_base64(trim(lines[1])) : std::nullopt;
    if (!bytes || bytes->size() != 2 + 8 + value_size) fail("the {} is malformed", what);
    return {bytes->substr(0, 2), bytes->substr(2, 8), bytes->substr(10)};
}

bool is_signed(std::string_view message, std::string_view signature, std::string_view key) {
    const auto bytes = [](std::string_view text) {
        return reinterpret_cast<const unsigned char*>(text.data());
    };
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> signer{
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes(key), key.size()), EVP_PKEY_free};
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> check{EVP_MD_CTX_new(), EVP_MD_CTX_free};
    const bool fits =
        signer && EVP_DigestVerifyInit(check.get(), nullptr, nullptr, nullptr, signer.get()) == 1 &&
        EVP_DigestVerify(check.get(), bytes(signature), signature.size(), bytes(message), message.size()) ==
            1;
    ERR_clear_error();
    return fits;
}

/// Current signatures are made over the file's digest, the legacy ones over the file itself.
std::string signed_message(const fs::path& file, std::string_view algorithm) {
    if (algorithm == "Ed") return read_file(file);
    if (algorithm != "ED") fail("the signature uses an unknown algorithm");
    Digest digest{Hash::Blake2b512};
    read_chunks(file, [&](std::string_view chunk) { digest.add(chunk); });
    return digest.finish();
}

}  // namespace

void verify_minisign(const fs::path& file, std::string_view signature, std::string_view public_key) {
    const auto key = record_in(lines_of(public_key), key_size, "public key");
    const auto lines = lines_of(signature);
    const auto claim = record_in(lines, signature_size, "signature");
    if (lines.size() < 4) fail("the signature is malformed");
    if (claim.key_id != key.key_id) fail("the signature was made with another key");

    const auto with_comment = claim.value + std::string{without_prefix(lines[2], "trusted comment: ")};
    if (!is_signed(signed_message(file, claim.algorithm), claim.value, key.value) ||
        !is_signed(with_comment, from_base64(trim(lines[3])).value_or(""), key.value)) {
        fail("the signature does not match");
    }
}

}  // namespace qm

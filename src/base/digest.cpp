#include "base/digest.h"

#include <openssl/evp.h>

#include "base/encoding.h"
#include "base/error.h"
#include "base/files.h"

namespace qm {
namespace {

const EVP_MD* algorithm_of(Hash hash) {
    switch (hash) {
        case Hash::Md5: return EVP_md5();
        case Hash::Sha1: return EVP_sha1();
        case Hash::Sha256: return EVP_sha256();
        case Hash::Sha512: return EVP_sha512();
        case Hash::Blake2b512: return EVP_blake2b512();
    }
    return nullptr;
}

}  // namespace

Digest::Digest(Hash hash) : context_{EVP_MD_CTX_new(), EVP_MD_CTX_free} {
    if (!context_ || EVP_DigestInit_ex(context_.get(), algorithm_of(hash), nullptr) != 1) {
        fail("the digest is not available");
    }
}

void Digest::add(std::string_view bytes) {
    EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
}

std::string Digest::finish() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_DigestFinal_ex(context_.get(), digest, &length);
    return {reinterpret_cast<const char*>(digest), length};
}

std::string raw_digest(Hash hash, std::string_view bytes) {
    Digest digest{hash};
    digest.add(bytes);
    return digest.finish();
}

std::string hex_digest(Hash hash, std::string_view bytes) {
    return to_hex(raw_digest(hash, bytes));
}

std::string hex_digest_of_file(Hash hash, const fs::path& file) {
    Digest digest{hash};
    read_chunks(file, [&](std::string_view chunk) { digest.add(chunk); });
    return to_hex(digest.finish());
}

}  // namespace qm

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace qm {

enum class Hash { Md5, Sha1, Sha256, Sha512, Blake2b512 };

/// A digest of bytes that arrive piece by piece.
class Digest {
public:
    explicit Digest(Hash hash);
    void add(std::string_view bytes);
    /// The raw digest. Nothing may be added afterwards.
    std::string finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

std::string raw_digest(Hash hash, std::string_view bytes);
/// In lower-case hexadecimal.
std::string hex_digest(Hash hash, std::string_view bytes);
std::string hex_digest_of_file(Hash hash, const std::filesystem::path& file);

}  // namespace qm

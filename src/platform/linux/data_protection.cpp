/*
 * Seals secrets under a key from the user's keyring or, failing that, from a file. Sealing decides
 * on the key's home once per process and writes its letter in front, so that unsealing finds the
 * right key whichever home is in use by then. Both directions share one cipher routine that
 * answers nothing on failure; sealing turns this into an exception, while unsealing passes it on.
 */
#include "platform/data_protection.h"

#include <openssl/evp.h>

#include <memory>

#include "base/error.h"
#include "base/guarded.h"
#include "base/random.h"
#include "platform/linux/user_key.h"

// Sealed data is one letter that names the key's home, a nonce, the AES-256-GCM text and its tag.
namespace qm::platform {
namespace {

constexpr char in_keyring = 'k';
constexpr char in_file = 'f';
constexpr std::size_t nonce_size = 12;
constexpr std::size_t tag_size = 16;

// Only a key that was found is remembered, so after a failure the next call asks the keyring
// again.
std::optional<std::string> key_from(char home, WhenMissing when_missing) {
    if (home == in_file) return file_key(when_missing);
    static Guarded<std::optional<std::string>> remembered;
    const auto key = remembered.lock();
    if (!*key) *key = keyring_key(when_missing);
    return *key;
}

// The order matters: the value goes to OpenSSL as its flag, where 0 decrypts and 1 encrypts.
enum Direction { Decrypt, Encrypt };

/// Encrypting fills `tag`; decrypting checks it.
std::optional<std::string> run_cipher(Direction direction, std::string_view key, std::string_view nonce,
                                      std::string_view input, std::string& tag) {
    const auto bytes = [](std::string_view text) {
        return reinterpret_cast<const unsigned char*>(text.data());
    };
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner{EVP_CIPHER_CTX_new(),
                                                                           EVP_CIPHER_CTX_free};
    auto* cipher = owner.get();
    // GCM adds no padding, so the output is exactly as long as the input.
    std::string output(input.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int length = 0;
    // The first failing step ends the chain. Decrypting must set the expected tag before the final
    // step, which compares it; encrypting can fetch the tag only after that step. If the tag does
    // not match, the decrypted text is thrown away.
    const bool done =
        EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce), direction) == 1 &&
        EVP_CipherUpdate(cipher, out, &length, bytes(input), static_cast<int>(input.size())) == 1 &&
        (direction == Encrypt ||
         EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, tag_size, tag.data()) == 1) &&
        EVP_CipherFinal_ex(cipher, out + length, &length) == 1 &&
        (direction == Decrypt ||
         EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, tag_size, tag.data()) == 1);
    if (!done) return std::nullopt;
    return output;
}

}  // namespace

std::string protect_data(std::string_view plain) {
    // Decided once, so that a keyring that does not answer costs one wait and not one for every secret.
    static const char home = key_from(in_keyring, WhenMissing::Create) ? in_keyring : in_file;
    const auto key = key_from(home, WhenMissing::Create);
    if (!key) fail("the key that protects secrets cannot be read");

    // Each secret needs a fresh nonce, because GCM loses its protection when one is repeated under
    // the same key.
    const auto nonce = random_bytes(nonce_size);
    std::string tag(tag_size, '\0');
    const auto encrypted = run_cipher(Encrypt, *key, nonce, plain, tag);
    if (!encrypted) fail("the secret cannot be encrypted");
    return home + nonce + *encrypted + tag;
}

std::optional<std::string> unprotect_data(std::string_view sealed) {
    // This is 29 bytes, so a secret of 10 bytes is sealed into 39. Exactly 29 bytes hold an empty
    // secret.
    constexpr auto overhead = 1 + nonce_size + tag_size;
    if (sealed.size() < overhead) return std::nullopt;
    // Never creates a key here: a new one could not open what an older one sealed.
    const auto key = key_from(sealed.front(), WhenMissing::GiveUp);
    if (!key) return std::nullopt;
    std::string tag{sealed.substr(sealed.size() - tag_size)};
    return run_cipher(Decrypt, *key, sealed.substr(1, nonce_size),
                      sealed.substr(1 + nonce_size, sealed.size() - overhead), tag);
}

}  // namespace qm::platform

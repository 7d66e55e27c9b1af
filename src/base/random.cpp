#include "base/random.h"

#include <openssl/rand.h>

#include "base/encoding.h"
#include "base/error.h"

namespace qm {

std::string random_bytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        fail("the system gives no random bytes");
    }
    return bytes;
}

std::string random_hex(std::size_t digits) {
    return to_hex(random_bytes((digits + 1) / 2)).substr(0, digits);
}

std::string random_uuid() {
    auto bytes = random_bytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    auto text = to_hex(bytes);
    for (const auto at : {8, 13, 18, 23}) text.insert(at, 1, '-');
    return text;
}

}  // namespace qm

#include "base/console.h"

#include <cstdio>
#include <string>

namespace qm {
namespace {

void print_to(std::FILE* stream, std::string_view line) {
    // One write, so that the lines of two threads do not mix.
    const auto text = std::string{line} + '\n';
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

}  // namespace

void print_line(std::string_view line) {
    print_to(stdout, line);
}

void print_error_line(std::string_view line) {
    print_to(stderr, line);
}

}  // namespace qm

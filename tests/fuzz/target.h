#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/fixtures.h"

// Each file of targets/ becomes a program that hands the launcher what a stranger might send.
namespace qm::fuzz {

/// Defined by the target: a few sound inputs for the fuzzer to start from.
std::vector<std::string> seeds();
/// Defined by the target. Whatever it throws is a fault.
void take(const std::string& input);

/// Runs `work`, which may refuse its input with one of our own errors or a file error, but with no other.
void allowing_refusal(const std::function<void()>& work);
/// Throws unless `holds`.
void require(bool holds, std::string_view promise);

/// Entries as plain text, which the fuzzer can change without breaking a checksum.
std::string archive_listing(const test::Files& entries);
/// The same entries as a real archive.
std::string archive_bytes(const test::Files& entries);
/// Writes the archive that an input of either form stands for.
void write_archive(const fs::path& archive, const std::string& input);

}  // namespace qm::fuzz

/*
 * Reads the memory size, the processor and the graphics adapters from the text files of /proc and
 * /sys, and turns the adapters' ids into names with the system's PCI list. A file that cannot be
 * read counts as empty, so what is unknown ends as an empty value or a bare id and not as an
 * error.
 */
#include "platform/hardware.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/text.h"

namespace qm::platform {
namespace {

/// The value of the first "key: value" line with this key.
std::string field_of(const fs::path& file, std::string_view key) {
    for (const auto& line : split_lines(try_read_file(file).value_or(""))) {
        // Only the first colon divides the line, so a value may hold more of them. Trimming
        // removes the tabs that pad keys in /proc/cpuinfo.
        const auto colon = line.find(':');
        if (colon != std::string::npos && trim(line.substr(0, colon)) == key) {
            return std::string{trim(line.substr(colon + 1))};
        }
    }
    return {};
}

// Turns "0x1a2b" and its line break into "1a2b", the form that the PCI list uses.
std::string hex_attribute(const fs::path& device, const char* name) {
    return std::string{without_prefix(trim(try_read_file(device / name).value_or("")), "0x")};
}

/// Looks a device up in the system's list of PCI names, where each vendor's devices follow it indented.
std::string device_name(const std::string& vendor, const std::string& device) {
    auto list = try_read_file("/usr/share/misc/pci.ids");
    if (!list) list = try_read_file("/usr/share/hwdata/pci.ids");

    std::string vendor_name;
    for (const auto& line : split_lines(list.value_or(""))) {
        // A vendor's line is "1a2b  Name" and a device's is the same behind one tab. Lines behind
        // two tabs describe subsystems; they match no branch and are passed over.
        if (line.starts_with(vendor + "  ")) {
            vendor_name = line.substr(vendor.size() + 2);
        } else if (vendor_name.empty() || line.starts_with('#')) {
            continue;
        } else if (line.starts_with("\t" + device + "  ")) {
            return vendor_name + " " + line.substr(device.size() + 3);
        } else if (!line.starts_with('\t')) {
            // The next vendor begins here, and the same device id below it would mean another
            // device.
            break;
        }
    }
    // Without a device's name this gives "Name 3c4d", and without the vendor's too "PCI 1a2b
    // 3c4d".
    return fmt::format("{} {}", vendor_name.empty() ? "PCI " + vendor : vendor_name, device);
}

std::vector<std::string> graphics_adapters() {
    constexpr std::string_view display_class = "03";
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& device : fs::directory_iterator{"/sys/bus/pci/devices", ignored}) {
        // A class reads like "030000", whose first two digits are the base class, so every kind of
        // display controller passes.
        if (!hex_attribute(device, "class").starts_with(display_class)) continue;
        names.push_back(device_name(hex_attribute(device, "vendor"), hex_attribute(device, "device")));
    }
    return names;
}

}  // namespace

std::optional<std::uint64_t> total_memory_bytes() {
    // The kernel's kB are units of 1024 bytes: "16384 kB" gives 16777216.
    const auto kib =
        parse_number<std::uint64_t>(without_suffix(field_of("/proc/meminfo", "MemTotal"), " kB"));
    if (!kib) return std::nullopt;
    return *kib * 1024;
}

HardwareNames probe_hardware() {
    return {field_of("/proc/cpuinfo", "model name"), graphics_adapters()};
}

}  // namespace qm::platform

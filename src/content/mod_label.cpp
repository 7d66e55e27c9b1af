/*
 * Reads a mod's title and version from the metadata inside its archive. A table pairs entry names
 * with parsers, and the first entry that yields text decides, even if its parser then finds no
 * title. The two JSON forms share one parser, and the two TOML forms share a line scan that
 * ignores sections.
 */
#include "content/mod_label.h"

#include "base/json.h"
#include "base/text.h"
#include "base/zip_entry_reader.h"
#include "content/or_empty.h"

namespace qm::content {
namespace {

constexpr std::size_t largest_metadata = 4 << 20;

std::optional<ModLabel> label_of_object(const Json& mod) {
    // A mod without a name at either place still gets a label from its id.
    for (const auto* name : {&json_at(mod, "name"), &json_at(mod, "metadata", "name"), &json_at(mod, "id")}) {
        if (const auto title = as_text(*name)) return ModLabel{*title, text_at(mod, "version")};
    }
    return std::nullopt;
}

std::optional<ModLabel> label_of_fabric(std::string_view text) {
    return label_of_object(parse_json(text));
}

std::optional<ModLabel> label_of_quilt(std::string_view text) {
    // The parsed document is a temporary that lives until the end of this full expression, so
    // references into it hold during the call.
    return label_of_object(json_at(parse_json(text), "quilt_loader"));
}

std::optional<ModLabel> label_of_toml(std::string_view text) {
    const auto title = toml_key_value(text, "displayName");
    if (!title || !is_utf8(text)) return std::nullopt;
    const auto version = toml_key_value(text, "version").value_or("");
    // "${file.jarVersion}" is filled in only by the loader.
    return ModLabel{*title, contains(version, "${") ? "" : version};
}

/// Forge's own template follows values with "#mandatory", so a value ends at its closing quote.
std::string_view unquoted(std::string_view value) {
    if (!value.starts_with('"')) return value;
    value.remove_prefix(1);
    // Without a closing quote, find gives npos and substr keeps the whole rest.
    return value.substr(0, value.find('"'));
}

struct MetadataForm {
    const char* entry;
    std::optional<ModLabel> (*read)(std::string_view text);
};

constexpr MetadataForm metadata_forms[] = {{"fabric.mod.json", label_of_fabric},
                                           {"quilt.mod.json", label_of_quilt},
                                           {"META-INF/mods.toml", label_of_toml},
                                           {"META-INF/neoforge.mods.toml", label_of_toml}};

std::optional<ModLabel> label_of_archive(const ZipEntryReader& jar) {
    for (const auto& form : metadata_forms) {
        if (const auto text = or_empty([&] { return jar.read(form.entry, largest_metadata); }))
            return form.read(*text);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ModLabel> read_mod_label(const fs::path& archive) {
    // The archive is opened inside the callback, so a failure to open it also ends as no label.
    return or_empty([&] { return label_of_archive(ZipEntryReader{archive}); });
}

std::optional<std::string> toml_key_value(std::string_view text, std::string_view key) {
    for (const auto& line : split_lines(text)) {
        const auto statement = trim(line);
        if (!statement.starts_with(key)) continue;
        const auto assignment = trim(statement.substr(key.size()));
        // Turns away longer keys with the same beginning: for "version", the line versionRange="1"
        // leaves Range="1", which doesn't start with an equals sign.
        if (!assignment.starts_with('=')) continue;
        return std::string{unquoted(trim(assignment.substr(1)))};
    }
    return std::nullopt;
}

}  // namespace qm::content

#include "platform/windows/command_line.h"

#include "platform/windows/win32.h"

namespace qm::platform {
namespace {

std::string quoted_argument(const std::string& argument) {
    // Java would expand a wildcard that stands outside quotes.
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"*?") == std::string::npos) return argument;

    // Backslashes are literal, except in front of a quote, where each needs a second one.
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '"') quoted.append(backslashes + 1, '\\');
        backslashes = c == '\\' ? backslashes + 1 : 0;
        quoted += c;
    }
    return quoted.append(backslashes, '\\') + '"';
}

struct IgnoringCase {
    bool operator()(const std::wstring& a, const std::wstring& b) const {
        return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_LESS_THAN;
    }
};

}  // namespace

std::wstring command_line(const fs::path& program, const std::vector<std::string>& arguments) {
    auto line = L'"' + program.native() + L'"';
    for (const auto& argument : arguments) line += L' ' + to_wide(quoted_argument(argument));
    return line;
}

std::wstring environment_block(const std::map<std::string, std::string>& changes) {
    std::map<std::wstring, std::wstring, IgnoringCase> variables;
    wchar_t* const own = GetEnvironmentStringsW();
    for (std::wstring_view entry = own; !entry.empty(); entry = entry.data() + entry.size() + 1) {
        // The names of the drives' working folders begin with "=".
        const auto equals = entry.find(L'=', 1);
        variables.emplace(entry.substr(0, equals), entry.substr(equals + 1));
    }
    FreeEnvironmentStringsW(own);
    for (const auto& [name, value] : changes) variables[to_wide(name)] = to_wide(value);

    std::wstring block;
    for (const auto& [name, value] : variables) block += name + L'=' + value + L'\0';
    return block + L'\0';
}

}  // namespace qm::platform

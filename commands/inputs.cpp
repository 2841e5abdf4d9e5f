/*
 * Turns what is typed for a file into a path the system can open. typed_path trims the input and
 * keeps it when it is empty or exists; otherwise it tries the form that system_path_of derives
 * from a path that starts with a volume name. When neither exists, the parent folders decide, so a
 * file yet to be made can be named too.
 */
#include "commands/inputs.h"

#include <algorithm>

#include "collection/text.h"
#include "platform/files.h"

namespace quarnelle {

std::string trimmed_input(std::string_view typed) { return std::string(trim(typed)); }

std::string system_path_of(std::string_view track_path) {
    if (!track_path.starts_with("/")) return {};
    std::string_view rest = track_path.substr(1);
#ifdef _WIN32
    if (rest.starts_with("Volumes/")) rest.remove_prefix(8);
    const bool letter = !rest.empty() && ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z'));
    size_t after = 1;
    if (letter && rest.size() > 1 && rest[1] == ':') after = 2;
    // The letter must stand alone: /C:/Music/a.nml and /C/Music/a.nml both give C:\Music\a.nml,
    // while /Club/a.nml gives an empty string.
    if (!letter || (rest.size() > after && rest[after] != '/')) return {};
    std::string path{rest[0], ':', '\\'};
    for (char c : rest.substr(std::min(rest.size(), after + 1))) path += c == '/' ? '\\' : c;
    return path;
#else
    // A volume and something below it are needed, so /a.nml gives nothing; a path already under
    // /Volumes/ is not prefixed a second time.
    if (rest.empty() || rest.starts_with("Volumes/") || rest.find('/') == std::string_view::npos) return {};
    return "/Volumes/" + std::string(rest);
#endif
}

std::string typed_path(std::string_view typed) {
    std::string path = trimmed_input(typed);
    if (path.empty() || platform::path_exists(path)) return path;
    std::string system = system_path_of(path);
    if (system.empty()) return path;
    if (platform::path_exists(system)) return system;
    // A file to be made: in the typed path's folder where that exists, else in the system form's.
    auto folder_exists = [](const std::string& file) {
        const std::string folder = platform::parent_of(file);
        return !folder.empty() && platform::is_directory(folder);
    };
    return !folder_exists(path) && folder_exists(system) ? system : path;
}

bool is_existing_file(const std::string& path) { return platform::is_regular_file(path); }

}  // namespace quarnelle

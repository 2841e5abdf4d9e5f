#include "collection/volumes.h"

#include <algorithm>

namespace quarnelle {
namespace {

constexpr std::string_view kVolumes = "/Volumes/";

// "D:" and the like: a Windows drive as Traktor names it.
bool is_drive(std::string_view volume) {
    return volume.size() == 2 && volume[1] == ':' &&
           ((volume[0] >= 'A' && volume[0] <= 'Z') || (volume[0] >= 'a' && volume[0] <= 'z'));
}

// The first segment of `path` after its "/" and what follows it (without its "/").
std::pair<std::string_view, std::string_view> first_segment(std::string_view path) {
    path.remove_prefix(1);
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// "/" and `rest`, or a prefix and `rest` (without operator+ on a temporary, which mingw's g++ 12
// warns about wrongly).
std::string joined(std::string_view prefix, std::string_view rest) {
    std::string text;
    text.reserve(prefix.size() + rest.size());
    text.append(prefix).append(rest);
    return text;
}

std::string on_drive(std::string_view drive, std::string_view rest) {
    std::string shown(drive);
    shown += '\\';
    for (char c : rest) shown += c == '/' ? '\\' : c;
    return shown;
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "/Volumes/{volume}/" and `rest`, with "\\" turned into "/".
std::string on_volume(std::string_view volume, std::string_view rest) {
    std::string path = joined(kVolumes, volume);
    path += '/';
    for (char c : rest) path += c == '\\' ? '/' : c;
    return path;
}

}  // namespace

void Volumes::add(std::string_view track_path) {
    if (!track_path.starts_with(kVolumes)) return;
    const auto [volume, rest] = first_segment(track_path.substr(kVolumes.size() - 1));
    if (volume.empty()) return;
    if (names_.find(volume) == names_.end()) names_.emplace(volume);
    if (rest.starts_with("Users/") && startup_.find(volume) == startup_.end()) startup_.emplace(volume);
}

bool Volumes::has_drives() const {
    return std::any_of(names_.begin(), names_.end(), [](const std::string& name) { return is_drive(name); });
}

void Volumes::merge(const Volumes& other) {
    names_.insert(other.names_.begin(), other.names_.end());
    startup_.insert(other.startup_.begin(), other.startup_.end());
}

std::string Volumes::display(std::string_view track_path) const {
    if (!track_path.starts_with("/")) return std::string(track_path);
    if (track_path.starts_with(kVolumes)) {
        const auto [volume, rest] = first_segment(track_path.substr(kVolumes.size() - 1));
        if (is_drive(volume)) return on_drive(volume, rest);
        if (startup_.find(volume) != startup_.end()) return joined("/", rest);
        return std::string(track_path);
    }
    // A playlist key names its volume without "/Volumes/", and a drive without its colon.
    const auto [first, rest] = first_segment(track_path);
    if (first.size() == 1) {
        // Any drive letter, where the collection is a Windows one: a track of a playlist on a
        // drive the collection has no track on (a download folder on E:) is still on a drive.
        const std::string drive = joined(first, ":");
        if (is_drive(drive) && (names_.find(drive) != names_.end() || has_drives())) return on_drive(drive, rest);
    }
    if (startup_.find(first) != startup_.end()) return joined("/", rest);
    if (names_.find(first) != names_.end()) return joined(kVolumes, track_path.substr(1));
    return std::string(track_path);
}

const std::string* Volumes::startup_volume() const {
    const std::string* found = nullptr;
    for (const std::string& name : startup_) {
        if (is_drive(name)) continue;
        if (found != nullptr) return nullptr;
        found = &name;
    }
    return found;
}

std::string Volumes::track_path(std::string_view shown) const {
    // A drive as the collection spells its letter ("D:" for "d:").
    auto spelled = [this](std::string_view drive) {
        for (const std::string& name : names_) {
            if (is_drive(name) && ascii_lower(name[0]) == ascii_lower(drive[0])) return name;
        }
        return std::string(drive);
    };
    // A drive as Windows writes it, its letter in either case.
    if (shown.size() >= 2 && is_drive(shown.substr(0, 2)) &&
        (shown.size() == 2 || shown[2] == '\\' || shown[2] == '/')) {
        return on_volume(spelled(shown.substr(0, 2)), shown.substr(std::min<size_t>(3, shown.size())));
    }
    if (!shown.starts_with("/") || shown.starts_with(kVolumes)) return std::string(shown);
    // A key form, with the same reading as display() gives it.
    const auto [first, rest] = first_segment(shown);
    if (first.size() == 1) {
        const std::string drive = joined(first, ":");
        if (is_drive(drive) && (names_.find(drive) != names_.end() || has_drives())) {
            return on_volume(spelled(drive), rest);
        }
    }
    if (names_.find(first) != names_.end()) return joined(kVolumes, shown.substr(1));
    // A path on the startup volume, shown from its root.
    if (const std::string* startup = startup_volume()) return on_volume(*startup, shown.substr(1));
    return std::string(shown);
}

}  // namespace quarnelle

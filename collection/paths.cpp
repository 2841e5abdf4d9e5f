#include "collection/paths.h"

#include <array>
#include <cstring>
#include <vector>

#include "collection/text.h"
#include "platform/files.h"

namespace quarnelle {
namespace {

std::string_view strip_char(std::string_view s, char c) {
    while (!s.empty() && s.front() == c) s.remove_prefix(1);
    while (!s.empty() && s.back() == c) s.remove_suffix(1);
    return s;
}

std::string_view lstrip_char(std::string_view s, char c) {
    while (!s.empty() && s.front() == c) s.remove_prefix(1);
    return s;
}

// Whitespace, then double quotes, then apostrophes at both ends, as users paste paths.
std::string_view strip_quoted(std::string_view s) { return strip_char(strip_char(trim(s), '"'), '\''); }

constexpr std::string_view kMediaAudio = "Media Audio/";
constexpr std::string_view kAudioFolder = "- Audio -/";

// Appends `p` with every ":" and "\\" turned into "/" and every run of "/" shortened to one,
// also across the joint with what `out` already ends with.
void append_clean(std::string& out, std::string_view p) {
    static constexpr auto kSeparator = [] {
        std::array<bool, 256> t{};
        t[':'] = t['\\'] = t['/'] = true;
        return t;
    }();
    const size_t kept = out.size();
    out.resize(kept + p.size());
    char* const begin = out.data();
    char* o = begin + kept;
    const char* q = p.data();
    const char* const end = q + p.size();
    while (q < end) {
        const char* run = q;
        while (q < end && !kSeparator[static_cast<unsigned char>(*q)]) ++q;
        std::memcpy(o, run, static_cast<size_t>(q - run));
        o += q - run;
        if (q == end) break;
        if (o == begin || o[-1] != '/') *o++ = '/';
        ++q;
    }
    out.resize(static_cast<size_t>(o - begin));
}

void strip_slashes(std::string& s) {
    size_t end = s.find_last_not_of('/');
    s.erase(end == std::string::npos ? 0 : end + 1);
    size_t begin = s.find_first_not_of('/');
    s.erase(0, begin == std::string::npos ? s.size() : begin);
}

// The one volume layout known by name: "Media Audio" with its top folder "- Audio -".
std::string anchor_without_volume(std::string_view sub) {
    std::string_view prefix = sub.starts_with(kMediaAudio)    ? "/Volumes/"
                              : sub.starts_with(kAudioFolder) ? "/Volumes/Media Audio/"
                                                              : "/";
    std::string out;
    out.reserve(prefix.size() + sub.size());
    out.append(prefix).append(sub);
    return out;
}

// True when lexical normalisation would leave `path` as it is.
bool is_lexically_normal(std::string_view path) {
    if (path.empty()) return false;
    size_t leading = path.find_first_not_of('/');
    if (leading == std::string_view::npos) return path.size() == 1 || path.size() == 2;  // "/" or "//"
    if (leading > 2) return false;
    size_t pos = leading;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view segment = path.substr(pos, slash - pos);
        if (segment.empty() || segment == "." || segment == "..") return false;
        pos = slash + 1;
    }
    return true;
}

// The general case of lexical_normalize, for paths that are not normal already.
std::string normalize_segments(std::string_view path) {
    if (path.empty()) return ".";
    size_t leading = 0;
    while (leading < path.size() && path[leading] == '/') ++leading;
    std::string_view prefix = leading == 0 ? "" : leading == 2 ? "//" : "/";

    std::vector<std::string_view> kept;
    size_t pos = leading;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view segment = path.substr(pos, slash - pos);
        pos = slash + 1;
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") {
            if (!kept.empty() && kept.back() != "..") {
                kept.pop_back();
            } else if (prefix.empty()) {
                kept.push_back(segment);  // a relative path keeps the ".." it cannot resolve
            }
            continue;
        }
        kept.push_back(segment);
    }

    std::string out(prefix);
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) out.push_back('/');
        out.append(kept[i]);
    }
    return out.empty() ? "." : out;
}

std::string normalized(std::string path) {
    return is_lexically_normal(path) ? std::move(path) : normalize_segments(path);
}

}  // namespace

std::string clean_tokens(std::string_view p) {
    std::string out;
    out.reserve(p.size());
    append_clean(out, p);
    return out;
}

std::string build_path(std::optional<std::string_view> dir_attr, std::optional<std::string_view> file_attr,
                       std::optional<std::string_view> volume) {
    std::string_view dir = strip_quoted(dir_attr.value_or(""));
    std::string_view file = lstrip_char(strip_quoted(file_attr.value_or("")), '/');

    // The sub-path: the cleaned directory, "/" and the file, cleaned together, no "/" at the ends.
    std::string sub;
    sub.reserve(dir.size() + file.size() + 1);
    append_clean(sub, dir);
    strip_slashes(sub);
    if (!sub.empty()) sub.push_back('/');
    append_clean(sub, file);
    strip_slashes(sub);

    if (volume && !volume->empty()) {
        // The volume name is kept as written: "Disk:2" stays a single segment.
        std::string_view name = strip_char(*volume, '/');
        std::string out;
        out.reserve(10 + name.size() + sub.size());
        out.append("/Volumes/").append(name).append("/").append(sub);
        return normalized(std::move(out));
    }
    return normalized(anchor_without_volume(sub));
}

std::string normalize_primarykey(std::optional<std::string_view> key) {
    std::string cleaned = clean_tokens(key.value_or(""));
    return anchor_without_volume(lstrip_char(cleaned, '/'));
}

std::string lexical_normalize(std::string_view path) {
    return is_lexically_normal(path) ? std::string(path) : normalize_segments(path);
}

std::string fixed_output_path(std::string_view main_path) {
    size_t slash = platform::last_separator(main_path);
    size_t component = slash == std::string_view::npos ? 0 : slash + 1;
    size_t dot = main_path.rfind('.');
    std::string_view stem = main_path;
    if (dot != std::string_view::npos && dot > component) {
        // An extension needs a character other than "." before its dot, in the same component.
        std::string_view before = main_path.substr(component, dot - component);
        if (before.find_first_not_of('.') != std::string_view::npos) stem = main_path.substr(0, dot);
    }
    return std::string(stem) + ".fixed.nml";
}

}  // namespace quarnelle

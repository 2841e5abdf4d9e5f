#pragma once
// Track paths: how a LOCATION or a PRIMARYKEY of an NML file becomes a comparable,
// absolute "/"-separated path, and the name of the fixed collection file.

#include <optional>
#include <string>
#include <string_view>

namespace quarnelle {

// Turns every ":" and "\" into "/" and shortens runs of "/" to one.
// Traktor writes "/:Users/:dj/:" where other programs write "/Users/dj/".
std::string clean_tokens(std::string_view p);

// The track path of a location: "/Volumes/{volume}/{dir}/{file}", lexically normal.
// A path without volume that begins with "Media Audio/" or "- Audio -/" is placed on the
// "Media Audio" volume. Absent parts count as empty; the result is at least "/".
std::string build_path(std::optional<std::string_view> dir_attr, std::optional<std::string_view> file_attr,
                       std::optional<std::string_view> volume = std::nullopt);

// The track path of a PRIMARYKEY key ("Media Audio/:- Audio -/:a.mp3"): one leading "/",
// no "//", colon or backslash, but not lexically normalised. An absent key gives "/".
std::string normalize_primarykey(std::optional<std::string_view> key);

// POSIX lexical path clean-up without file-system access: "/a/./b/../c/" → "/a/c",
// "/.." → "/", "" → ".", exactly two leading slashes are kept.
std::string lexical_normalize(std::string_view path);

// "{main path without extension}.fixed.nml"; never equals `main_path`.
std::string fixed_output_path(std::string_view main_path);

}  // namespace quarnelle

#pragma once
// How the window and the command line take the paths a user gives them.

#include <string>
#include <string_view>

namespace quarnelle {

// The path as typed, without whitespace at either end.
std::string trimmed_input(std::string_view typed);

// The file a track path in the program's own form names on this system, "" when it names none:
// on Windows "/D/Traktor/collection.nml" and "/Volumes/D:/Traktor/collection.nml" give
// "D:\Traktor\collection.nml"; elsewhere "/Macintosh HD/Users/dj/…" gives
// "/Volumes/Macintosh HD/Users/dj/…" (a Mac mounts every volume there).
std::string system_path_of(std::string_view track_path);

// A path argument as typed, trimmed; where that names nothing but its system form (system_path_of)
// names a file, or a place for one in a folder that exists, that form.
std::string typed_path(std::string_view typed);

// True for an existing regular file, or a symbolic link to one. The path is used as given:
// no "~" expansion, a relative path counts from the working folder.
bool is_existing_file(const std::string& path);

}  // namespace quarnelle

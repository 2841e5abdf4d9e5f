/*
 * Trims typed text and asks the file system whether a path is a regular file and whether two paths
 * lead to the same one.
 */
#include "collection/inputs.h"

#include <sys/stat.h>

#include "collection/text.h"

namespace quarnelle {

std::string trimmed_input(std::string_view typed) { return std::string(trim(typed)); }

bool is_existing_file(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool replaces_file(const std::string& out_path, const std::string& main_path) {
    struct stat out {};
    struct stat main {};
    // lstat does not follow a link, so a symbolic link as output gives false.
    if (::lstat(out_path.c_str(), &out) != 0 || S_ISLNK(out.st_mode)) return false;
    if (::stat(main_path.c_str(), &main) != 0) return false;
    return out.st_dev == main.st_dev && out.st_ino == main.st_ino;
}

}  // namespace quarnelle

/*
 * Turns typed text into a usable path and answers two questions about files, passing the work on
 * to trim() and the platform layer.
 */
#include "commands/inputs.h"

#include "collection/text.h"
#include "platform/files.h"

namespace quarnelle {

std::string trimmed_input(std::string_view typed) { return std::string(trim(typed)); }

bool is_existing_file(const std::string& path) { return platform::is_regular_file(path); }

bool replaces_file(const std::string& out_path, const std::string& main_path) {
    return platform::is_same_file_entry(out_path, main_path);
}

}  // namespace quarnelle

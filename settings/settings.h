#pragma once
// The remembered folder of the file dialogs: a one-line JSON file in ~/.config/quarnelle, and
// the folder in which the next dialog starts. Best effort throughout: nothing here ever fails.

#include <nlohmann/json.hpp>
#include <string>

namespace quarnelle {

using SettingsMap = nlohmann::ordered_json;

// The user's home folder (HOME on Unix, else the password database).
std::string home_dir();

// "~/.config/quarnelle" and "config.json" inside it, for the current home folder.
std::string CONFIG_DIR();
std::string CONFIG_FILE();

// The settings as a JSON object; an empty object when the file is missing, unreadable, too
// large, not valid JSON (a byte-order mark counts as invalid) or not an object.
SettingsMap _load_config();

// Replaces the settings file with `data` in its one-line form; failures are ignored.
void _save_config(const SettingsMap& data);

// `data` as one line of pure ASCII: ", " and ": " separators, "\uXXXX" escapes for everything
// outside printable ASCII (surrogate pairs beyond U+FFFF), "/" not escaped.
std::string settings_json_text(const SettingsMap& data);

// The most recently modified "Traktor…" folder in ~/Documents/Native Instruments, else home.
std::string _default_traktor_dir();

// The remembered folder if it still exists, else the default start folder.
std::string _initial_dir();

// The folder of a chosen file: up to its last "/", which stays only for the root folder.
std::string folder_of(const std::string& path);

}  // namespace quarnelle

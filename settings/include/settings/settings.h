#pragma once
// The remembered folder of the file dialogs: a one-line JSON file in ~/.config/quarnelle, and
// the folder in which the next dialog starts. Best effort throughout: nothing here ever fails.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace quarnelle {

// The content of the settings file: one JSON object, a mapping from key to value in the order
// of its members. The program reads and writes the text value "last_folder"; other members are
// kept as they were read.
class Settings {
public:
    Settings();
    ~Settings();
    Settings(const Settings& other);
    Settings& operator=(const Settings& other);

    bool empty() const;
    // The text value of `key`; nothing when the key is absent or its value is no text.
    std::optional<std::string> text(std::string_view key) const;
    // Sets `key` to a text; a new key goes last.
    void set_text(std::string_view key, std::string_view value);
    // The true/false value of `key`; nothing when the key is absent or its value is no boolean.
    std::optional<bool> flag(std::string_view key) const;
    void set_flag(std::string_view key, bool value);
    // The object value of `key` whose members are all texts; nothing when the key is absent or
    // its value is anything else.
    std::optional<std::map<std::string, std::string>> record(std::string_view key) const;
    void set_record(std::string_view key, const std::map<std::string, std::string>& value);
    // Removes `key`; nothing happens when it is absent.
    void remove(std::string_view key);

    // The one-line form of the file: ", " and ": " separators, pure ASCII with "\uXXXX" escapes
    // for everything outside printable ASCII (surrogate pairs beyond U+FFFF), "/" not escaped.
    std::string json_text() const;

    bool operator==(const Settings& other) const;

private:
    friend Settings load_config();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The user's home folder (HOME on Unix, else the password database; USERPROFILE on Windows).
std::string home_dir();

// "~/.config/quarnelle" and "config.json" inside it, for the current home folder.
std::string config_dir();
std::string config_file();

// The settings; empty when the file is missing, unreadable, too large, not valid JSON (a
// byte-order mark counts as invalid) or not an object.
Settings load_config();

// Replaces the settings file with `data` in its one-line form; false when it cannot be written.
bool save_config(const Settings& data);

// Sets one key in the settings file and keeps the others as they are ("last_folder",
// "keep_format"); failures are ignored.
void save_setting_text(std::string_view key, std::string_view text);
void save_setting_flag(std::string_view key, bool flag);
// The same for a record; nothing for `value` removes the key. False when it cannot be saved.
bool save_setting_record(std::string_view key, const std::optional<std::map<std::string, std::string>>& value);

// What quarnelle last put in a collection's place (a swap, an undo, a restore, from the window or
// the companion): the digest of what the collection then held, while the last one was this
// collection; nothing otherwise.
std::optional<std::string> last_written_digest(const std::string& collection);
// Remembers it; false when it cannot be saved.
bool remember_written(const std::string& collection, const std::string& digest);

// The most recently modified "Traktor…" folder in "Native Instruments" in the Documents folder
// (~/Documents, or Windows' known folder), else the home folder.
std::string default_traktor_dir(const std::string& documents = platform::documents_folder());

// The collection of the newest Traktor in "Native Instruments" in the Documents folder:
// "Traktor <version>/collection.nml" of the highest version that has one, versions compared
// number by number ("Traktor 4.1.0" after "Traktor 3.6.2", "Traktor 3.10" after "Traktor 3.9");
// "" when there is none.
std::string newest_traktor_collection(const std::string& documents = platform::documents_folder());

// The remembered folder if it still exists, else the default start folder.
std::string initial_dir();

// The folder of a chosen file: up to its last "/", which stays only for the root folder.
std::string folder_of(const std::string& path);

}  // namespace quarnelle

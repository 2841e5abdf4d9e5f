#pragma once
// What quarnelle remembers between runs: a one-line JSON file in ~/.config/quarnelle (on Windows
// %APPDATA%\quarnelle), read as a typed table of settings (each key declared once below with its
// type), and the folder in which the next file dialog starts. Reading is best effort throughout:
// nothing here ever fails. Writing is whole: a new file beside the old one, synced and renamed over
// it, one writer at a time under a lock file beside it, which the window and the companion share.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace quarnelle {

// A key of the settings file and the type of its value.
template <typename T>
struct SettingKey {
    std::string_view name;
};

// What quarnelle last put in a collection's place (a swap, an undo or a restore of either front
// end): the digest of what the collection then held. Records name files by record_path().
struct WrittenRecord {
    std::string collection;
    std::string digest;
    bool operator==(const WrittenRecord&) const = default;
};

// The last swap of the window, remembered until it is undone or can be no more.
struct SwapRecord {
    std::string collection;
    std::string backup;
    std::string digest_before;
    std::string digest_after;
    bool operator==(const SwapRecord&) const = default;
};

// Every value the program keeps in the settings file.
namespace setting {
inline constexpr SettingKey<std::string> kLastFolder{"last_folder"};          // the folder of the last chosen file
inline constexpr SettingKey<bool> kKeepFormat{"keep_format"};                 // the window's output form
inline constexpr SettingKey<std::string> kLastCollection{"last_collection"};  // the last preview's files
inline constexpr SettingKey<std::string> kLastPlaylist{"last_playlist"};
inline constexpr SettingKey<SwapRecord> kLastSwap{"last_swap"};
inline constexpr SettingKey<WrittenRecord> kLastWritten{"last_written"};
// The window's size and place and its panes, in Qt's own form (base64).
inline constexpr SettingKey<std::string> kWindowGeometry{"window_geometry"};
inline constexpr SettingKey<std::string> kLogSplit{"log_split"};
inline constexpr SettingKey<std::string> kTableSplit{"table_split"};
// The columns the DJ hid in the left and the right table, their identifiers separated by ",".
inline constexpr SettingKey<std::string> kLeftHiddenColumns{"left_hidden_columns"};
inline constexpr SettingKey<std::string> kRightHiddenColumns{"right_hidden_columns"};
// The playlist of each collection's last preview, by the collection's path (Workflow's form).
inline constexpr SettingKey<std::map<std::string, std::string>> kChosenPlaylists{"chosen_playlists"};
// The collections of the last previews, newest first: the File menu's recent collections.
inline constexpr SettingKey<std::vector<std::string>> kRecentCollections{"recent_collections"};
// The window's language as the DJ chose it in the Language menu ("de", "pt_BR", "en"); absent: the
// system's, at each start.
inline constexpr SettingKey<std::string> kLanguage{"language"};
}  // namespace setting

// The content of the settings file: one JSON object, a mapping from key to value in the order
// of its members. The program reads and writes the keys of `setting::` above; other members are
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

    // The typed values: nothing when the key is absent or its value is of another type (a record
    // with a field missing or not a text).
    template <typename T>
    std::optional<T> get(const SettingKey<T>& key) const;
    template <typename T>
    void set(const SettingKey<T>& key, const T& value);
    template <typename T>
    void remove(const SettingKey<T>& key) {
        remove(key.name);
    }

    // The one-line form of the file: ", " and ": " separators, pure ASCII with "\uXXXX" escapes
    // for everything outside printable ASCII (surrogate pairs beyond U+FFFF), "/" not escaped.
    std::string json_text() const;

    bool operator==(const Settings& other) const;

private:
    friend Settings load_config(const std::string& path);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The types a setting may have.
template <>
std::optional<std::string> Settings::get(const SettingKey<std::string>& key) const;
template <>
void Settings::set(const SettingKey<std::string>& key, const std::string& value);
template <>
std::optional<bool> Settings::get(const SettingKey<bool>& key) const;
template <>
void Settings::set(const SettingKey<bool>& key, const bool& value);
template <>
std::optional<std::vector<std::string>> Settings::get(const SettingKey<std::vector<std::string>>& key) const;
template <>
void Settings::set(const SettingKey<std::vector<std::string>>& key, const std::vector<std::string>& value);
template <>
std::optional<WrittenRecord> Settings::get(const SettingKey<WrittenRecord>& key) const;
template <>
void Settings::set(const SettingKey<WrittenRecord>& key, const WrittenRecord& value);
template <>
std::optional<std::map<std::string, std::string>> Settings::get(
    const SettingKey<std::map<std::string, std::string>>& key) const;
template <>
void Settings::set(const SettingKey<std::map<std::string, std::string>>& key,
                   const std::map<std::string, std::string>& value);
template <>
std::optional<SwapRecord> Settings::get(const SettingKey<SwapRecord>& key) const;
template <>
void Settings::set(const SettingKey<SwapRecord>& key, const SwapRecord& value);

// The settings folder, "quarnelle" in the user's settings folder (~/.config, on Windows the roaming
// AppData folder), and "config.json" inside it, for the current home folder.
std::string config_dir();
std::string config_file();
// The settings of the file at `path`; empty when the file is missing, unreadable, too large, not
// valid JSON (a byte-order mark counts as invalid), not an object or no regular file (a pipe, read
// without waiting for a writer).
Settings load_config(const std::string& path = config_file());

// The steps of a save where a test may stop it (settings/settings_testing.h).
enum class SaveStep : int;

// Where the settings live. Each change is one change set: the settings as they stand now (another
// program may have changed them since they were loaded), changed, saved once.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual Settings load() const = 0;
    // False when the settings cannot be saved.
    virtual bool save(const Settings& settings) = 0;
    // False when the settings cannot be saved.
    virtual bool change(const std::function<void(Settings&)>& edit) {
        Settings settings = load();
        edit(settings);
        return save(settings);
    }
    // Why the last save or change failed ("Permission denied"); "" when nothing more is known.
    virtual std::string failure() const { return {}; }
};

// The settings file, config_file() unless named. A save or a change holds the lock file beside it
// ("config.json.lock") from its reading to its rename, so that two programs changing different keys
// at once both keep their change; the file is written whole (a kill at any moment leaves the old
// file or the new one) and, run as root with the user's home, stays the user's, as do its folder
// and its lock. A settings file that is not a regular file is never read from or written over.
class SettingsFile final : public SettingsStore {
public:
    // The settings file of this home; on Windows, those of ~/.config/quarnelle move to AppData
    // first, once, when AppData holds none yet.
    SettingsFile();
    explicit SettingsFile(std::string path) : path_(std::move(path)) {}
    Settings load() const override { return load_config(path_); }
    bool save(const Settings& settings) override;
    bool change(const std::function<void(Settings&)>& edit) override;
    std::string failure() const override { return failure_; }

private:
    // settings/settings_testing.h
    friend void stop_saves_at(SettingsFile& file, std::function<void(SaveStep)> at_step);

    bool locked(const std::function<void(Settings&)>& edit);

    std::string path_;
    std::string failure_;
    std::function<void(SaveStep)> at_step_;  // a test's
};

// How a record names a file: the full path with every symbolic link, "." and ".." resolved as far
// as the path exists, so that every spelling of one file ("collection.nml", "./collection.nml",
// "$PWD/collection.nml", a detour through "..", a link) gives one name.
std::string record_path(const std::string& path);
// True when the path `recorded` names the file that `path` names: by record_path(), or by the
// file's identity (another hard link, another spelling the system folds).
bool names_same_file(const std::string& recorded, const std::string& path);

// What quarnelle last put in `collection`'s place, the digest, while the last one was this
// collection, however either is spelt; nothing otherwise.
std::optional<std::string> last_written_digest(const Settings& settings, const std::string& collection);

// The collection the window opens with, and the companion takes when none is named: the last
// preview's while it is a file (`remembered`), else the newest Traktor's: "Traktor
// <version>/collection.nml" in "Native Instruments" in the Documents folder, of the highest
// version that has one; nothing when there is neither.
struct StartCollection {
    std::string path;
    bool remembered = false;
};
std::optional<StartCollection> start_collection(const Settings& settings,
                                                const std::string& documents = platform::documents_folder());

// The remembered folder if it still exists, else the most recently modified "Traktor…" folder in
// "Native Instruments" in the Documents folder, else the home folder.
std::string initial_dir(const Settings& settings);

}  // namespace quarnelle

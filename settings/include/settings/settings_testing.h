#pragma once
// What the tests and the picture maker reach beside the settings' face: settings in memory, the
// steps of a save a test stops at, the steps behind SettingsFile on a file a test names, and the
// Traktor folders start_collection and initial_dir choose from, in a Documents folder a test lays
// out.

#include <functional>
#include <string>

#include "settings/settings.h"

namespace quarnelle {

// The steps of a save where a test may stop it: the new file made beside the old one, before a
// byte is written; written and synced; renamed over the old one.
enum class SaveStep : int { opened, written, renamed };

// Calls `at_step` at each step of the file's saves from now on; what it throws fails the save.
void stop_saves_at(SettingsFile& file, std::function<void(SaveStep)> at_step);

// Replaces the settings file with `data` in its one-line form, whole (see SettingsFile); false
// when it cannot be written, and then `why` (when given) says why ("Permission denied", "it is not
// a regular file …"). No lock is taken here.
bool save_config(const Settings& data, const std::string& path = config_file(), std::string* why = nullptr,
                 const std::function<void(SaveStep)>& at_step = {});

// Where the settings lived before they moved to AppData on Windows (~/.config/quarnelle/config.json);
// "" elsewhere, where they never moved.
std::string earlier_config_file();

// Moves the settings file `from` to `to` when `to` does not exist yet and `from` holds settings:
// written whole at `to`, then `from` removed; nothing is lost when anything fails. True when it
// moved.
bool move_settings(const std::string& from, const std::string& to);

// The most recently modified "Traktor…" folder in "Native Instruments" in the Documents folder
// (~/Documents, or Windows' known folder), else the home folder.
std::string default_traktor_dir(const std::string& documents = platform::documents_folder());

// The collection of the newest Traktor in "Native Instruments" in the Documents folder:
// "Traktor <version>/collection.nml" of the highest version that has one, versions compared
// number by number ("Traktor 4.1.0" after "Traktor 3.6.2", "Traktor 3.10" after "Traktor 3.9");
// "" when there is none.
std::string newest_traktor_collection(const std::string& documents = platform::documents_folder());

// Settings in memory; `writable` false makes every save fail.
class SettingsInMemory final : public SettingsStore {
public:
    Settings load() const override { return settings_; }
    bool save(const Settings& settings) override {
        if (!writable) return false;
        settings_ = settings;
        return true;
    }
    bool writable = true;

private:
    Settings settings_;
};

}  // namespace quarnelle

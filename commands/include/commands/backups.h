#pragma once
// The backups of a collection in Traktor's own backup folder, "Backup/Collection" beside it:
// Traktor's, named for their moment ("collection_2026y12m14d_16h05m09s.nml"), and quarnelle's,
// which also say what they were made before ("…_quarnelle-before-swap.nml").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "text/text.h"

namespace quarnelle {

// What quarnelle backs the collection up before.
enum class BackupReason { swap, undo, restore };
// "swap", "undo", "restore".
std::string_view reason_word(BackupReason reason);

// The folder of the collection's backups: "Backup/Collection" beside it, with its separator.
std::string backup_folder_of(const std::string& collection);
// The name Traktor gives a backup of that moment, "collection_2026y12m14d_16h05m09s.nml", and the
// one quarnelle gives its own: "collection_2026y12m14d_16h05m09s_quarnelle-before-swap.nml".
std::string backup_name(const platform::LocalTime& when, std::optional<BackupReason> reason = std::nullopt);
// The collection that a backup in a "Backup/Collection" folder belongs to: "collection.nml" two
// folders up; nothing for a file elsewhere.
std::optional<std::string> collection_of_backup(const std::string& backup);

// A backup in the folder.
struct BackupFile {
    std::string path;
    std::string name;
    std::optional<platform::LocalTime> made;  // the moment its name gives; nothing for another name
    uint64_t size = 0;
    std::optional<BackupReason> made_before;  // quarnelle made it, before that; nothing for Traktor's
    bool operator==(const BackupFile&) const = default;
};

// The moment and the reason a backup's name tells; nothing for a name of neither pattern.
struct BackupName {
    platform::LocalTime made;
    std::optional<BackupReason> made_before;
};
std::optional<BackupName> parse_backup_name(std::string_view name);

// The .nml files in the collection's backup folder, newest first by the moment in their names
// (files without one last, by name); nothing when the folder does not exist.
std::vector<BackupFile> list_backups(const std::string& collection);

// "2026-12-14 16:05:09" in English, in the locale's form in the window.
Text moment_text(const platform::LocalTime& when);
// A backup's size: "378.2 MB", "10 KB" below a megabyte, in English; in the locale's form in the
// window.
Text size_text(uint64_t bytes);
// Who made a backup: "quarnelle, before swap" (undo, restore) for quarnelle's, "Traktor" for one
// named for its moment, nothing for any other file.
Text made_by_text(const BackupFile& backup);

// Removes a backup that quarnelle made. Stops with a CommandFailure for Traktor's own backups
// and any other file, and when it cannot be removed.
void delete_backup(const BackupFile& backup);

}  // namespace quarnelle

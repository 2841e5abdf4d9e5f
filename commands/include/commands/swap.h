#pragma once
// Putting the fixed collection in the place of the collection, and a backup back, the way that
// loses nothing: with Traktor closed, only when the collection is still the one the fix was made
// from, after a checked backup in Traktor's own backup folder, in one atomic step, read back
// afterwards, and put back as it was when anything fails after the backup.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/commands.h"
#include "platform/files.h"

namespace quarnelle {

// The points where a swap or a restore can be made to fail in tests, each with the file it
// concerns: a block of a copy about to be written (the copy), the replace about to happen and
// just done (the collection).
enum class SwapStep { copy_block, before_replace, after_replace };

struct SwapOptions {
    // Progress ("checking", "backing up", "swapping") and cancel, which is heeded only before the
    // collection is replaced.
    WorkControl control;
    // The names of the running programs; the system's list when not set.
    std::function<std::vector<std::string>()> running_programs;
    // The time for the backup's name, in seconds since 1970; the clock when not set.
    std::function<int64_t()> now;
    // Called at each step; what it throws fails the step.
    std::function<void(SwapStep, const std::string& path)> fault;
};

// True for the name of a running Traktor: "Traktor", "Traktor Pro 4", "traktor pro 3.5.2.exe",
// "Traktor.exe" (the program's name, optionally "Pro", optionally a version, optionally ".exe",
// in any letter case).
bool is_traktor_program(std::string_view name);

// The folder of the collection's backups, Traktor's own: "Backup/Collection" beside it.
std::string backup_folder_of(const std::string& collection);
// The name Traktor gives a backup of that moment: "collection_2026y12m14d_16h05m09s.nml".
std::string backup_name(const platform::LocalTime& when);
// The collection that a backup in a "Backup/Collection" folder belongs to: "collection.nml" two
// folders up; nothing for a file elsewhere.
std::optional<std::string> collection_of_backup(const std::string& backup);

struct Swapped {
    std::string collection;
    std::string backup;  // the collection as it was, in the backup folder
};

// Puts the fixed file of `saved` in the place of its collection. Stops with a CommandFailure
// (stage swap) when Traktor runs, when the collection or the fixed file changed since the save,
// when the backup cannot be made (nothing changed then) and when the swap fails after the
// backup (the collection is put back as it was then, and the backup stays).
Swapped swap_in(const Saved& saved, const SwapOptions& options = {});

struct Restored {
    std::string collection;
    std::string backup;           // the backup that was put back; it stays
    std::string replaced_backup;  // the collection it replaced, backed up first; "" when there was none
};

// Puts the backup back in the place of `collection`, after backing up the collection as it is
// now. Stops as swap_in() does.
Restored restore_backup(const std::string& backup, const std::string& collection, const SwapOptions& options = {});

}  // namespace quarnelle

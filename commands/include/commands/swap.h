#pragma once
// Putting the fixed collection in the place of the collection, and a backup back, the way that
// loses nothing: with Traktor closed, only when the collection is still the one the fix was made
// from, after a checked backup in Traktor's own backup folder, in one atomic exchange that is
// checked against the backup before it stands, read back afterwards, and put back as it was when
// anything fails after the backup. A collection that is a symbolic link stays one: the file it
// leads to is replaced, in that file's folder. A swap, an undo and a restore each hold their
// collection (every spelling of its path alike) from first to last; another of them on the same
// collection meanwhile, in this program or another, stops at once with stage other_command.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/backups.h"
#include "commands/commands.h"
#include "platform/files.h"

namespace quarnelle {

struct SwapFaults;
struct SwapStandIns;

struct SwapOptions {
    // Progress ("checking", "backing up", "swapping": each phase marked for the catalogue, for the
    // window to translate) and cancel, which is heeded only before the
    // collection is replaced.
    WorkControl control;
    // A test's faults, and its stand-ins for the running programs and the clock
    // (commands/commands_testing.h); the program sets none.
    const SwapFaults* faults = nullptr;
    const SwapStandIns* stand_ins = nullptr;
    // A restore puts back a backup that holds less than half the tracks of the collection it
    // replaces (see restore_backup).
    bool allow_fewer_tracks = false;
    // A restore rolls back what changed in the collection since quarnelle put a file there.
    bool allow_rollback = false;
    // A restore puts the backup where no collection stands.
    bool allow_new_collection = false;
    // The digest of what quarnelle last put in the collection's place (a swap, an undo, a
    // restore), as a front end remembers it; nothing when it remembers none.
    std::optional<std::string> last_written;
};

// True for the name of a program that may be Traktor: any name that holds "traktor" in any
// letter case ("Traktor Pro 4", "traktor.exe", "Traktor Pro 4 Helper").
bool is_traktor_program(std::string_view name);

// Stops with a CommandFailure (stage traktor_running) when Traktor runs, or when the running
// programs cannot be listed (nobody can tell then): the same may be tried again once it is closed. `action` names what
// waits: "swap", "restore".
void check_traktor_closed(const SwapOptions& options, const std::string& collection, std::string_view action);

// The checks swap_in() makes before anything is written, for a front end to make before it asks
// the DJ: Traktor is closed, the fixed file and the collection are as the save left them. Stops
// as swap_in() does; swap_in() makes them again.
void check_swap(const Saved& saved, const SwapOptions& options = {});

struct Swapped {
    std::string collection;
    std::string backup;  // the collection as it was, in the backup folder
    // The collection's digests before and after the swap: an undo later checks that the
    // collection still holds what the swap put there.
    std::string digest_before;
    std::string digest_after;
    // The files were exchanged in one step; false where the volume cannot (FAT, exFAT, some
    // network shares): the collection was replaced right after a last look at it.
    bool atomic = true;
    // What the front ends show beside the result: a new name whose folder could not be synced.
    std::vector<Text> warnings = {};
};

// Puts the fixed file of `saved` in the place of its collection. Stops with a CommandFailure
// (stage swap) when Traktor runs, when the collection or the fixed file changed since the save,
// when the backup cannot be made (nothing changed then), when the collection changed while
// swapping (it is exchanged back, and then holds what it held), and when the swap fails after
// the backup (the collection is put back as it was then, unless another program wrote it
// meanwhile, and the backup stays).
Swapped swap_in(const Saved& saved, const SwapOptions& options = {});

struct Restored {
    std::string collection;
    std::string backup;               // the backup that was put back; it stays
    std::string replaced_backup;      // the collection it replaced, backed up first; "" when there was none
    std::string digest_after;         // the collection's digest afterwards: the backup's
    std::vector<Text> warnings = {};  // as Swapped's
};

// Puts the backup back in the place of `collection`, after backing up the collection as it is
// now (a backup named for `reason`). The backup must read completely as a Traktor collection (an
// NML document with its collection, not a playlist export) and not be empty; one with less than
// half the tracks of the collection it replaces stops with stage fewer_tracks unless the options
// allow it. When it would roll back tracks added or changed since quarnelle put a file in the
// collection's place (a backup quarnelle made before a swap over a collection that no longer
// holds only what the swap left, or any backup over a collection that changed since
// `last_written`), it stops with stage rolls_back unless the options allow it; where no
// collection stands, with stage no_collection. Every refusal comes before anything is written,
// and a restore that leaves the collection as it was leaves no backup of it. Stops otherwise as
// swap_in() does.
Restored restore_backup(const std::string& backup, const std::string& collection, const SwapOptions& options = {},
                        BackupReason reason = BackupReason::restore);

// Puts the collection back as it was before `swap`, while it still holds what the swap put there;
// when it changed since (Traktor saved it), stops with a CommandFailure (stage swap) before
// anything is written. The collection as it is then is backed up first ("before undo").
Restored undo_swap(const Swapped& swap, const SwapOptions& options = {});

}  // namespace quarnelle

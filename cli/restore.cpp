// quarnelle-cli restore: a backup put back in the place of the collection.
#include <filesystem>
#include <optional>
#include <system_error>

#include "commands/backups.h"
#include "commands/messages.h"
#include "commands/swap.h"
#include "companion.h"
#include "platform/files.h"
#include "settings/settings.h"

namespace quarnelle::cli {
namespace {

// Works in three steps: settle which collection is meant, check that it can be put there, then
// restore and record the result. Every Stop thrown here comes before restore_backup(), so none of
// them leaves a half-done restore.
void cmd_restore(std::ostream& out, std::ostream& err, const std::string& backup_typed,
                 const std::string& collection_typed, bool force, ProgressLine& progress, const CliSeams& seams) {
    const std::string backup = trimmed_input(backup_typed);
    if (!platform::path_exists(backup)) throw Stop("no backup file " + backup, 2);
    std::string collection = trimmed_input(collection_typed);
    if (collection.empty()) {
        // A relative path names its folders from the working folder.
        std::error_code ignored;
        // The error_code overload keeps absolute() from throwing a filesystem_error.
        const std::string full = platform::utf8_of(std::filesystem::absolute(platform::path_of(backup), ignored));
        std::optional<std::string> owner = collection_of_backup(full);
        if (!owner) {
            throw Stop("name the collection to put " + backup +
                       " back into: the backup is not in a Backup/Collection folder");
        }
        // A collection worked out from the backup's folder must exist, even with --force. Only one
        // named on the command line can be created.
        if (!is_existing_file(*owner)) {
            throw Stop("the folder of " + backup + " belongs to the collection " + *owner +
                       ", which does not exist: name the collection to put it back into");
        }
        collection = *owner;
        // The user did not type this path, so it is shown before anything is replaced.
        out << "collection: " << collection << "\n";
    }
    SwapOptions restoring;
    restoring.control = progress.control();
    // One --force lifts all three refusals together; without it each of them stays off.
    restoring.allow_fewer_tracks = force;
    restoring.allow_rollback = force;
    restoring.allow_new_collection = force;
    // Read before the restore, because remember_written() below replaces the very record that is
    // compared here.
    const Settings remembered = SettingsFile().load();
    restoring.last_written = last_written_digest(remembered, collection);
    if (const std::optional<WrittenRecord> other = remembered.get(setting::kLastWritten);
        other && !restoring.last_written && !other->collection.empty()) {
        // Only a record of this very collection may tell what Traktor changed in it.
        err << "note: what quarnelle wrote last went into " << other->collection << ", not into " << collection
            << ", so that record is not used here\n";
    }
    restoring.faults = &seams.swap_faults;
    // Must be taken before restore_backup(), which creates the collection when it is absent; the
    // "new collection" line at the end depends on the earlier answer.
    const bool existed = platform::path_exists(collection);
    if (!existed && !force) {
        throw Stop(
            messages::no_collection(collection).english() + "; add --force to put the backup there as a new collection",
            2);
    }
    const std::string folder = platform::parent_of(collection);
    // Reached for an absent collection only with --force, which allows a new file but not a new
    // folder. An empty `folder` means a bare name such as collection.nml in the working folder, so
    // there is nothing to check.
    if (!existed && !folder.empty() && !platform::is_directory(folder)) {
        throw Stop("there is no folder " + folder + " for the collection " + collection +
                       " (a typo, or a drive not connected?), so nothing was put back",
                   2);
    }
    const Restored restored = restore_backup(backup, collection, restoring);
    progress.clear();
    for (const Text& warning : restored.warnings) err << warning.english() << "\n";
    // The restored bytes become the new last-written state, so a later restore compares the
    // collection with them and not with the swap before.
    remember_written(err, restored.collection, restored.digest_after, "this one");
    if (!existed) out << "new collection: " << collection << " did not exist and was made (--force)\n";
    for (const Text& line : messages::restored_lines(restored.collection, restored.backup, restored.replaced_backup)) {
        out << line.english() << "\n";
    }
}

}  // namespace

void add_restore_options(CLI::App& sub, CommandLine& line) {
    sub.add_option("BACKUP", line.backup_path, "a backup of the collection (Backup/Collection/collection_….nml)")
        ->required();
    // Not required: left out, it stays empty, and cmd_restore() works the collection out from the
    // backup's path.
    sub.add_option("COLLECTION", line.collection_path,
                   "the collection to replace (default: collection.nml two folders above the backup)");
    sub.add_flag("--force", line.force,
                 "put it back also when it holds less than half the tracks of the collection, when "
                 "it rolls back what Traktor changed since quarnelle's swap, or where no collection "
                 "stands");
}

void run_restore(const CommandLine& line, const Context& context) {
    cmd_restore(context.out, context.err, line.backup_path, line.collection_path, line.force, context.progress,
                context.seams);
}

}  // namespace quarnelle::cli

#include "commands/swap.h"

#include <exception>
#include <functional>
#include <future>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "backing_up.h"
#include "collection/compare.h"
#include "collection/playlist.h"
#include "collection/preview.h"
#include "collection/text.h"
#include "commands/backups.h"
#include "commands/messages.h"
#include "placing.h"
#include "platform/processes.h"
#include "platform/temp_file.h"
#include "settings/settings.h"
#include "swap_common.h"
#include "xml/error.h"
#include "xml/reader.h"

namespace quarnelle {
namespace {

using swapping::Action;
using swapping::back_up;
using swapping::checked_copy;
using swapping::digest_or_nothing;
using swapping::Kind;
using swapping::kRestore;
using swapping::kSwap;
using swapping::Placing;
using swapping::reason_of;
using swapping::refuse;
using swapping::Stage;
using swapping::StepFailed;
using swapping::stop;

// The file a swap or a restore replaces: the collection, or the file its symbolic link leads to
// (DJs keep the collection in a synced folder and link it into Traktor's). Replacing it in its
// own folder keeps the replace atomic and the link as it is.
std::string replaced_file(const std::string& collection, const Action& action) {
    if (std::optional<std::string> target = platform::link_target(collection)) return *target;
    if (platform::path_exists(collection) && !platform::is_regular_file(collection)) {
        const bool swap = action.swap;
        const char* text =
            platform::is_directory(collection)
                ? (swap ? QT_TRANSLATE_NOOP("quarnelle",
                                            "the collection %1 is a folder, not a collection file, so the swap "
                                            "changed nothing: name the collection.nml file itself")
                        : QT_TRANSLATE_NOOP("quarnelle",
                                            "the collection %1 is a folder, not a collection file, so the restore "
                                            "changed nothing: name the collection.nml file itself"))
            : !platform::file_identity(collection)
                ? (swap ? QT_TRANSLATE_NOOP("quarnelle",
                                            "the collection %1 is a symbolic link that leads to no file, so the swap "
                                            "changed nothing: name the collection.nml file itself")
                        : QT_TRANSLATE_NOOP("quarnelle",
                                            "the collection %1 is a symbolic link that leads to no file, so the "
                                            "restore changed nothing: name the collection.nml file itself"))
                : (swap ? QT_TRANSLATE_NOOP("quarnelle",
                                            "the collection %1 is not a regular file (a device or a pipe?), so the "
                                            "swap changed nothing: name the collection.nml file itself")
                        : QT_TRANSLATE_NOOP("quarnelle",
                                            "the collection %1 is not a regular file (a device or a pipe?), so the "
                                            "restore changed nothing: name the collection.nml file itself"));
        refuse(messages::kCollectionChangedTitle, Text(text, {collection}), collection);
    }
    return collection;
}

// Held by a swap, an undo or a restore from before its first look at the collection to its end,
// so that a second quarnelle command on that collection (another window, the companion) stops at
// once and says so, rather than finding the collection changed under it and blaming another
// program. The lock file is in the settings folder, named for the collection's resolved path, so
// that every spelling of it shares one; where it cannot be made, the checks of the exchange still
// keep both commands' files.
platform::FileLock hold_collection(const std::string& collection, std::string_view action) {
    const std::string key = record_path(collection);
    const std::string lock =
        config_dir() + "/collection-" + xml::byte_digest(xml::TextSource(key)).substr(0, 16) + ".lock";
    std::error_code error;
    platform::FileLock held;
    if (platform::create_own_folders(config_dir())) held = platform::FileLock::acquire_made(lock, false, error);
    if (error == std::errc::resource_unavailable_try_again) {
        const Text text = messages::other_command_holds(collection, action);
        stop(Kind::warning, messages::kOtherCommandTitle, text, collection, text, Stage::other_command);
    }
    return held;
}

bool same_folder(const std::string& a, const std::string& b) {
    return platform::parent_of(a) == platform::parent_of(b);
}

// The file to put back read whole as a collection; refuses anything else. The digest is of the
// bytes read.
CollectionCount restorable(const std::string& file, const WorkControl& control) {
    std::error_code error;
    const platform::InputFile opened = platform::InputFile::open(file, error);
    using messages::Unrestorable;
    if (!error && opened.size() == 0) {
        refuse(messages::kCannotRestoreTitle, messages::not_restorable(file, Unrestorable::empty), file);
    }
    CollectionCount count;
    try {
        count = count_collection(file, control.in_phase(QT_TRANSLATE_NOOP("quarnelle", "checking")));
    } catch (const XmlError& e) {
        const Unrestorable why = !looks_like_xml(file) ? Unrestorable::not_xml
                                 : e.ends_early()      ? Unrestorable::cut_short
                                                       : Unrestorable::broken;
        refuse(messages::kCannotRestoreTitle, messages::not_restorable(file, why, e.what()), file);
    }
    if (count.root_name != "NML") {
        refuse(messages::kCannotRestoreTitle, messages::not_restorable(file, Unrestorable::not_nml, count.root_name),
               file);
    }
    if (!count.collection_found) {
        refuse(messages::kCannotRestoreTitle, messages::not_restorable(file, Unrestorable::no_collection), file);
    }
    bool playlist_export = false;
    try {
        playlist_export =
            is_playlist_export(scan_playlists(file, control.in_phase(QT_TRANSLATE_NOOP("quarnelle", "checking"))));
    } catch (const XmlError&) {
    }
    if (playlist_export) {
        refuse(messages::kCannotRestoreTitle,
               messages::not_restorable(file, Unrestorable::playlist_export, {}, count.entries), file);
    }
    return count;
}

// A backup made for a restore that left the collection as it was goes again: it holds what the
// collection holds.
void drop_backup(const std::string& backup, const std::string& target, const std::string& original) {
    if (backup.empty() || original.empty()) return;
    if (digest_or_nothing(target, {}) == original && digest_or_nothing(backup, {}) == original) {
        platform::remove_file(backup);
    }
}

// Stops with stage rolls_back when putting `backup` back would roll back what changed in the
// collection since quarnelle last put a file in its place: for a backup quarnelle made before a
// swap, whenever the collection holds more than that swap's work (tracks without their stem
// markers); for any backup, when the collection no longer holds what quarnelle last wrote.
void refuse_rollback(const std::string& backup, const std::string& collection, const std::string& target,
                     const std::string& digest_now, const SwapOptions& options) {
    const std::optional<BackupName> parsed = parse_backup_name(platform::file_name_of(backup));
    const bool before_swap = parsed && parsed->made_before == BackupReason::swap;
    const bool unchanged_since_written = options.last_written && *options.last_written == digest_now;
    const bool changed_since_written = options.last_written && *options.last_written != digest_now;
    if (unchanged_since_written || (!before_swap && !changed_since_written)) return;
    CollectionDifference difference;
    try {
        difference = compare_collections(xml::FileSource(target), xml::FileSource(backup),
                                         options.control.in_phase(QT_TRANSLATE_NOOP("quarnelle", "comparing")));
    } catch (const XmlError&) {
        return;  // the counts and refusals above have read both already
    }
    if (difference.none()) return;
    const Text text = messages::rolls_back(backup, collection, difference.added, difference.changed, difference.removed,
                                           difference.elsewhere, before_swap);
    stop(Kind::warning, messages::kRollsBackTitle, text, collection, text, Stage::rolls_back);
}

}  // namespace

bool is_traktor_program(std::string_view name) { return to_lower(name).find("traktor") != std::string::npos; }

void check_traktor_closed(const SwapOptions& options, const std::string& collection, std::string_view action) {
    const bool stand_in = options.stand_ins != nullptr && options.stand_ins->running_programs;
    const std::optional<std::vector<std::string>> names =
        stand_in ? options.stand_ins->running_programs() : platform::running_program_names();
    auto wait = [&](const Text& title, const Text& text) {
        stop(Kind::warning, title, text, collection, text, Stage::traktor_running);
    };
    if (!names) wait(messages::kTraktorUnknownTitle, messages::traktor_unknown(action));
    for (const std::string& name : *names) {
        if (is_traktor_program(name)) wait(messages::kTraktorRunningTitle, messages::traktor_running(name, action));
    }
}

namespace {

// The swap's checks before anything is written; returns the file the fixed one replaces.
std::string checked_for_swap(const Saved& saved, const SwapOptions& options) {
    const std::string& collection = saved.collection.path;
    const std::string& fixed = saved.fixed.path;
    check_traktor_closed(options, collection, kSwap.name);
    std::string target = replaced_file(collection, kSwap);
    if (saved.fixed.digest.empty() || !platform::is_regular_file(fixed)) {
        refuse(messages::kCollectionChangedTitle, messages::kFixedFileChanged, fixed);
    }
    // The collection as the fix read it: its size and time here, its bytes as the backup copies
    // them (swap_in).
    const bool as_read = [&] {
        std::error_code unreadable;
        const platform::InputFile file = platform::InputFile::open(target, unreadable);
        return !unreadable && file.size() == saved.collection.size &&
               platform::modification_time(target).value_or(0) == saved.collection.modified;
    }();
    if (saved.collection.digest.empty() || !as_read) {
        refuse(messages::kCollectionChangedTitle, messages::kCollectionChanged, collection);
    }
    return target;
}

// A file's size and digest now, or an empty stamp where it cannot be read.
FileStamp stamp_or_empty(const std::string& file, const WorkControl& control) {
    try {
        return stamp_file(file, control);
    } catch (const XmlError&) {
        return FileStamp{};
    }
}

// Stops unless the fixed file is as the save wrote it.
void check_fixed_as_saved(const Saved& saved, const FileStamp& now) {
    if (now.size != saved.fixed.size || now.digest != saved.fixed.digest) {
        refuse(messages::kCollectionChangedTitle, messages::kFixedFileChanged, saved.fixed.path);
    }
}

}  // namespace

void check_swap(const Saved& saved, const SwapOptions& options) {
    const platform::FileLock held = hold_collection(saved.collection.path, kSwap.name);
    const platform::OwnersRights owners(saved.collection.path);
    require_owners_rights(owners.ok(), saved.collection.path, Stage::swap);
    const std::string target = checked_for_swap(saved, options);
    check_fixed_as_saved(saved, stamp_or_empty(saved.fixed.path, options.control));
    // Before a question the DJ answers, the collection's bytes too, not only its size and time:
    // the swap itself reads them as the backup copies them.
    FileStamp collection_now = stamp_or_empty(target, options.control);
    collection_now.path = saved.collection.path;
    if (collection_now != saved.collection) {
        refuse(messages::kCollectionChangedTitle, messages::kCollectionChanged, saved.collection.path);
    }
}

Swapped swap_in(const Saved& saved, const SwapOptions& options) {
    const std::string& collection = saved.collection.path;
    const std::string& fixed = saved.fixed.path;
    // Held, and with the owner's rights, until the swap is done.
    const platform::FileLock held = hold_collection(collection, kSwap.name);
    const platform::OwnersRights owners(collection);
    require_owners_rights(owners.ok(), collection, Stage::swap);
    const std::string target = checked_for_swap(saved, options);
    const WorkControl& control = options.control;

    // The fixed file as the save wrote it, read beside the backup's copy, which mostly waits for
    // the disk; the backup takes its name only once the fixed file is known to be as it was.
    auto stamp = [&fixed, quiet = control.without_progress()] { return stamp_or_empty(fixed, quiet); };
    std::future<FileStamp> fixed_now;
    try {
        fixed_now = std::async(std::launch::async, stamp);
    } catch (const std::system_error&) {
        fixed_now = std::async(std::launch::deferred, stamp);  // no thread to be had: when it is asked for
    }
    const auto fixed_as_saved = [&] { check_fixed_as_saved(saved, fixed_now.get()); };

    platform::remove_abandoned_temp_files(platform::folder_part(target));
    const std::string& original = saved.collection.digest;
    const std::string backup = back_up(target, backup_folder_of(collection), original, options, BackupReason::swap,
                                       messages::kCollectionChanged, fixed_as_saved);
    check_traktor_closed(options, collection, kSwap.name);
    // The fixed file goes in under a temporary name of its own beside the file it replaces, so that
    // a swap killed midway leaves nothing the next one does not clean up: moved there in the same
    // folder, or beside a link to another folder, copied there and checked.
    const bool moved = same_folder(fixed, target);
    platform::TempFile source;
    try {
        std::error_code error;
        if (moved) {
            source = platform::TempFile::take_over(fixed, target, error);
            if (error) {
                throw StepFailed(
                    Text(QT_TRANSLATE_NOOP("quarnelle", "cannot move '%1': %2"), {fixed, error.message()}));
            }
        } else {
            source =
                checked_copy(fixed, target, saved.fixed.digest, options, QT_TRANSLATE_NOOP("quarnelle", "copying"));
        }
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& e) {
        const Text text(QT_TRANSLATE_NOOP("quarnelle", "cannot ready the fixed file, so nothing was changed: %1"),
                        {reason_of(e)});
        stop(Kind::error, messages::kSwapFailedTitle, text, fixed, text);
    }
    // When the swap does not happen, the fixed file goes back to its name, as long as it is still
    // what stands under the temporary one (a fixed file that kept its own name has it already).
    auto give_back = [&] {
        if (!moved || (source.linked() && platform::path_exists(fixed)) ||
            digest_or_nothing(source.path(), control.without_cancel()) != saved.fixed.digest) {
            return;
        }
        std::error_code ignored;
        source.rename_new(fixed, ignored);
    };
    bool atomic = true;
    const platform::UnsyncedFolders unsynced;
    try {
        if (control.cancelled()) throw Cancelled();
        if (control.progress) control.progress(QT_TRANSLATE_NOOP("quarnelle", "swapping"), 0, 0);
        // Once the fixed file is the collection, its own name goes: a second name of the
        // collection is no fixed file of the DJ's (a later save would take it for the collection).
        atomic = Placing(source, target, original, saved.fixed.digest, backup, options, kSwap)
                     .when_placed([&] {
                         if (source.linked() && platform::file_identity(fixed) == platform::file_identity(target)) {
                             platform::remove_file(fixed);
                         }
                     })
                     .run();
    } catch (...) {
        give_back();
        throw;
    }
    source.forget();
    // A copy in the linked folder is the collection now, and so is the fixed file.
    if (!moved) platform::remove_file(fixed);
    Swapped swapped{collection, backup, original, saved.fixed.digest, atomic, {}};
    for (const std::string& failure : unsynced.failures()) {
        swapped.warnings.push_back(messages::not_synced("swap", failure));
    }
    return swapped;
}

namespace {
Restored restore_held(const std::string& backup, const std::string& collection, const SwapOptions& options,
                      BackupReason reason);
}  // namespace

Restored undo_swap(const Swapped& swap, const SwapOptions& options) {
    const platform::FileLock held = hold_collection(swap.collection, kRestore.name);
    const platform::OwnersRights owners(swap.collection);
    require_owners_rights(owners.ok(), swap.collection, Stage::swap);
    check_traktor_closed(options, swap.collection, kRestore.name);
    const std::string target = replaced_file(swap.collection, kRestore);
    if (swap.digest_after.empty() || digest_or_nothing(target, options.control) != swap.digest_after) {
        const Text& text = messages::kChangedSinceSwap;
        stop(Kind::warning, messages::kCollectionChangedTitle, text, swap.collection, text, Stage::changed_since_swap);
    }
    // The collection holds what the swap wrote: nothing of Traktor's to roll back.
    SwapOptions undoing = options;
    undoing.last_written = swap.digest_after;
    return restore_held(swap.backup, swap.collection, undoing, BackupReason::undo);
}

Restored restore_backup(const std::string& backup, const std::string& collection, const SwapOptions& options,
                        BackupReason reason) {
    const platform::FileLock held = hold_collection(collection, kRestore.name);
    const platform::OwnersRights owners(collection);
    require_owners_rights(owners.ok(), collection, Stage::swap);
    return restore_held(backup, collection, options, reason);
}

namespace {

// What a restore puts back and where, once its checks found it sound.
struct Restoring {
    std::string target;      // the file it replaces (see replaced_file)
    CollectionCount wanted;  // the backup, read whole
    bool replacing = false;  // a collection stands there
    std::string original;    // the digest of the collection it replaces
};

// The restore's checks before anything is written: the backup is a collection, and not the
// collection itself nor named the wrong way round.
Restoring checked_for_restore(const std::string& backup, const std::string& collection, const SwapOptions& options) {
    check_traktor_closed(options, collection, kRestore.name);
    if (!platform::is_regular_file(backup)) {
        refuse(messages::kMissingFileTitle, Text(QT_TRANSLATE_NOOP("quarnelle", "no backup file %1"), {backup}),
               backup);
    }
    const std::string target = replaced_file(collection, kRestore);
    if (platform::is_same_file_entry(backup, target) || backup == target ||
        (platform::path_exists(target) && platform::file_identity(backup) == platform::file_identity(target))) {
        refuse(messages::kCannotRestoreTitle,
               Text(QT_TRANSLATE_NOOP("quarnelle", "%1 is the collection itself"), {backup}), backup);
    }
    // The two named the wrong way round ("restore COLLECTION BACKUP") would put the collection
    // over one of its own backups.
    for (const std::string& path : {collection, target}) {
        if (collection_of_backup(path) || parse_backup_name(platform::file_name_of(path))) {
            refuse(messages::kCannotRestoreTitle,
                   Text(QT_TRANSLATE_NOOP("quarnelle",
                                          "%1 is a backup itself, not a collection to put a backup back into (the "
                                          "backup comes first, then the collection)"),
                        {collection}),
                   collection);
        }
    }
    return Restoring{target, restorable(backup, options.control), false, {}};
}

// The collection a restore replaces: its tracks, for the comparison, and its digest, for its
// backup, which it makes into `restored`.
void back_up_replaced(const std::string& backup, const std::string& collection, const SwapOptions& options,
                      BackupReason reason, Restoring& restoring, Restored& restored) {
    const WorkControl& control = options.control;
    const std::string& target = restoring.target;
    const CollectionCount& wanted = restoring.wanted;
    std::string& original = restoring.original;
    restoring.replacing = platform::path_exists(target);
    if (!restoring.replacing && !options.allow_new_collection) {
        const Text text = messages::no_collection(collection);
        stop(Kind::warning, messages::kNoCollectionTitle, text, collection, text, Stage::no_collection);
    }
    if (restoring.replacing) {
        std::optional<CollectionCount> now;
        try {
            now = count_collection(target, control.without_progress());
        } catch (const XmlError&) {
            // A collection that does not read as XML: its backup keeps it as it is.
        }
        if (now && now->collection_found && wanted.entries * 2 < now->entries && !options.allow_fewer_tracks) {
            const Text text = messages::fewer_tracks(backup, wanted.entries, collection, now->entries);
            stop(Kind::warning, messages::kFewerTracksTitle, text, backup, text, Stage::fewer_tracks);
        }
        if (control.cancelled()) throw Cancelled();
        original = now ? now->digest : digest_or_nothing(target, control);
        if (original.empty()) {
            const Text text(QT_TRANSLATE_NOOP("quarnelle", "cannot read the collection %1, so nothing was changed"),
                            {collection});
            stop(Kind::error, messages::kBackupFailedTitle, text, collection, text);
        }
        if (now && now->collection_found && !options.allow_rollback)
            refuse_rollback(backup, collection, target, original, options);
        restored.replaced_backup = back_up(target, backup_folder_of(collection), original, options, reason,
                                           messages::changed_while_swapping(kRestore.name));
    }
}

// Puts a checked copy of `backup` in the collection's place: atomically over the collection it
// replaces, or under a name that nothing holds.
Restored place_backup(const std::string& backup, const std::string& collection, const SwapOptions& options,
                      const Restoring& restoring, Restored restored) {
    const WorkControl& control = options.control;
    const std::string& target = restoring.target;
    const CollectionCount& wanted = restoring.wanted;
    const std::string& original = restoring.original;
    platform::remove_abandoned_temp_files(platform::folder_part(target));
    check_traktor_closed(options, collection, kRestore.name);
    platform::TempFile copy;
    try {
        copy = checked_copy(backup, target, wanted.digest, options, QT_TRANSLATE_NOOP("quarnelle", "putting back"));
    } catch (const Cancelled&) {
        drop_backup(restored.replaced_backup, target, original);
        throw;
    } catch (const std::exception& e) {
        drop_backup(restored.replaced_backup, target, original);
        const Text text(QT_TRANSLATE_NOOP("quarnelle", "cannot copy the backup, so nothing was changed: %1"),
                        {reason_of(e)});
        stop(Kind::error, messages::kRestoreFailedTitle, text, collection, text);
    }
    if (control.cancelled()) {
        drop_backup(restored.replaced_backup, target, original);
        throw Cancelled();
    }
    if (control.progress) control.progress(QT_TRANSLATE_NOOP("quarnelle", "putting back"), 0, 0);
    const platform::UnsyncedFolders unsynced;
    auto synced = [&] {
        for (const std::string& failure : unsynced.failures()) {
            restored.warnings.push_back(messages::not_synced("restore", failure));
        }
        return restored;
    };
    if (restoring.replacing) {
        try {
            Placing(copy, target, original, wanted.digest, restored.replaced_backup, options, kRestore)
                .backup_only_for_this(true)
                .run();
        } catch (const CommandFailure& refused) {
            // A refusal left the collection as it was: the backup made for this restore goes.
            if (refused.kind() == Kind::warning) drop_backup(restored.replaced_backup, target, original);
            throw;
        }
        copy.forget();
        return synced();
    }
    // No collection to replace: the copy takes a name that nothing holds.
    std::error_code error;
    copy.rename_new(target, error);
    if (error) {
        const Text text(QT_TRANSLATE_NOOP("quarnelle", "cannot put the backup in place: %1"), {error.message()});
        stop(Kind::error, messages::kRestoreFailedTitle, text, collection, text);
    }
    if (digest_or_nothing(target, control.without_cancel()) != wanted.digest) {
        const Text text(QT_TRANSLATE_NOOP("quarnelle", "'%1' does not read back as the backup %2"), {target, backup});
        stop(Kind::error, messages::kRestoreFailedTitle, text, collection, text);
    }
    return synced();
}

// restore_backup() with the collection held.
Restored restore_held(const std::string& backup, const std::string& collection, const SwapOptions& options,
                      BackupReason reason) {
    Restoring restoring = checked_for_restore(backup, collection, options);
    Restored restored{collection, backup, {}, restoring.wanted.digest};
    back_up_replaced(backup, collection, options, reason, restoring, restored);
    return place_backup(backup, collection, options, restoring, std::move(restored));
}

}  // namespace

}  // namespace quarnelle

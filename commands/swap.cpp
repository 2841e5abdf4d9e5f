#include "commands/swap.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "collection/compare.h"
#include "collection/playlist.h"
#include "collection/preview.h"
#include "collection/text.h"
#include "commands/backups.h"
#include "commands/messages.h"
#include "output/read_back.h"
#include "platform/processes.h"
#include "platform/temp_file.h"
#include "settings/settings.h"
#include "xml/reader.h"
#include "xml/error.h"

namespace quarnelle {
namespace {

using Kind = CommandFailure::Kind;
using Stage = CommandFailure::Stage;

// What a swap or a restore is called in its messages.
struct Action {
    std::string_view name;          // "swap"
    std::string_view failed_title;  // the box's title when it fails after the backup
};
constexpr Action kSwap{"swap", messages::kSwapFailedTitle};
constexpr Action kRestore{"restore", messages::kRestoreFailedTitle};

[[noreturn]] void stop(Kind kind, std::string_view title, const std::string& text, const std::string& file,
                       const std::string& one_line, Stage stage = Stage::swap) {
    throw CommandFailure(kind, stage, title, text, file, one_line);
}

[[noreturn]] void refuse(std::string_view title, const std::string& text, const std::string& file) {
    stop(Kind::warning, title, text, file, text);
}

int64_t clock_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void fault_at(const SwapOptions& options, SwapStep step, const std::string& path) {
    if (options.fault) options.fault(step, path);
}

std::string digest_of(const std::string& path, const WorkControl& control) {
    return stamp_file(path, control).digest;
}

// The digest of a file, or "" when it cannot be read.
std::string digest_or_nothing(const std::string& path, const WorkControl& control) {
    try {
        return digest_of(path, control);
    } catch (const XmlError&) {
        return {};
    }
}

// The file a swap or a restore replaces: the collection, or the file its symbolic link leads to
// (DJs keep the collection in a synced folder and link it into Traktor's). Replacing it in its
// own folder keeps the replace atomic and the link as it is.
std::string replaced_file(const std::string& collection, std::string_view action) {
    if (std::optional<std::string> target = platform::link_target(collection)) return *target;
    if (platform::path_exists(collection) && !platform::is_regular_file(collection)) {
        const std::string kind = platform::is_directory(collection) ? "is a folder, not a collection file"
                                 : !platform::file_identity(collection) ? "is a symbolic link that leads to no file"
                                                                        : "is not a regular file (a device or a pipe?)";
        const std::string text = "the collection " + collection + " " + kind + ", so the " + std::string(action) +
                                 " changed nothing: name the collection.nml file itself";
        refuse(messages::kCollectionChangedTitle, text, collection);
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
    const std::string lock = config_dir() + "/collection-" + xml::byte_digest(xml::TextSource(key)).substr(0, 16) + ".lock";
    std::error_code error;
    platform::FileLock held;
    if (platform::create_own_folders(config_dir())) held = platform::FileLock::acquire_made(lock, false, error);
    if (error == std::errc::resource_unavailable_try_again) {
        const std::string text = messages::other_command_holds(collection, action);
        stop(Kind::warning, messages::kOtherCommandTitle, text, collection, text, Stage::other_command);
    }
    return held;
}

bool same_folder(const std::string& a, const std::string& b) { return platform::parent_of(a) == platform::parent_of(b); }

// The file a checked copy was made of did not hold the bytes expected of it while it was read.
class CopiedFileChanged : public std::runtime_error {
  public:
    explicit CopiedFileChanged(const std::string& from)
        : std::runtime_error("'" + from + "' changed before it was copied") {}
};

// Copies `from` into a new temporary file beside `target`, synced, closed and checked: the bytes
// read of `from` must have the digest `expected` (CopiedFileChanged otherwise), which takes the
// place of reading `from` once more beforehand, and the copy must read back with it; ready to
// take its place.
platform::TempFile checked_copy(const std::string& from, const std::string& target, const std::string& expected,
                                const SwapOptions& options, std::string_view phase) {
    std::error_code error;
    platform::TempFile temp = platform::TempFile::create_beside(target, error);
    if (error) throw std::system_error(error, "cannot write in the folder of '" + target + "'");
    platform::InputFile in = platform::InputFile::open(from, error);
    if (error) throw std::system_error(error, "cannot open '" + from + "'");
    xml::StreamDigest read;
    std::vector<char> block(size_t{4} << 20);
    for (uint64_t offset = 0;;) {
        if (options.control.cancelled()) throw Cancelled();
        const size_t n = in.read_at(offset, block.data(), block.size(), error);
        if (error) throw std::system_error(error, "cannot read '" + from + "'");
        if (n == 0) break;
        read.update({block.data(), n});
        fault_at(options, SwapStep::copy_block, temp.path());
        temp.file().write({block.data(), n}, error);
        if (error) throw std::system_error(error, "cannot write '" + target + "'");
        // No writeback by steps while copying: the copy would wait for the disk block by block
        // (four times a plain copy on a fast disk); the sync below writes it once, as cp and sync do.
        offset += n;
        if (options.control.progress) options.control.progress(phase, std::min(offset, in.size()), in.size());
    }
    if (read.hex() != expected) throw CopiedFileChanged(from);
    temp.file().sync(error);
    if (!error) temp.file().close(error);
    if (error) throw std::system_error(error, "cannot write '" + target + "'");
    fault_at(options, SwapStep::copy_written, temp.path());
    if (digest_of(temp.path(), options.control) != expected) {
        throw output::ReadBackMismatch("the copy of '" + from + "' does not read back as the file");
    }
    return temp;
}

// Backs `file` (the collection, or the file its link leads to) up into `folder` under a name of
// quarnelle's for this moment (the next free second when that name is taken); `expected` is the
// digest it must have; a file that reads otherwise is refused with `changed` ("Collection
// changed"). `before_naming`, once the copy is checked, may refuse the backup still. Nothing
// changes when it fails: a backup is either whole, checked and in place, or not there at all, and
// the folders made for it go again.
std::string back_up(const std::string& file, const std::string& folder, const std::string& expected,
                    const SwapOptions& options, BackupReason reason, std::string_view changed,
                    const std::function<void()>& before_naming = {}) {
    std::vector<std::string> made_folders;  // for the backup, innermost first
    const auto remove_made_folders = [&] {
        for (const std::string& path : made_folders) {
            std::error_code ignored;  // only while empty
            std::filesystem::remove(platform::path_of(path), ignored);
        }
    };
    try {
        // The backups, and the folders made for them, are the collection's owner's: run with sudo,
        // Traktor (the DJ) still writes its own backups there and can remove quarnelle's.
        const std::optional<platform::FileRights> rights = platform::file_rights(file);
        // `Backup` and `Backup/Collection` beside the collection, made and entered without
        // following a link: a link in their place, which may lead anywhere, is refused.
        const std::string backup_root = folder.substr(0, platform::last_separator(folder));
        const bool new_root = !platform::is_directory(backup_root);
        const bool new_folder = !platform::is_directory(folder);
        const size_t base_end = platform::last_separator(backup_root);
        const std::string base = base_end == std::string::npos
                                     ? ""
                                     : backup_root.substr(0, std::max<size_t>(base_end, 1));
        std::error_code made;
        platform::make_folders_below(
            base, {platform::file_name_of(backup_root), platform::file_name_of(folder)}, rights,
            made);
        if (made == std::errc::too_many_symbolic_link_levels) {
            throw std::runtime_error(
                "the backup folder '" + folder +
                "' is reached through a symbolic link, which quarnelle does not follow there: "
                "make it a folder");
        }
        if (made) throw std::system_error(made, "cannot create the folder '" + folder + "'");
        if (new_folder) made_folders.push_back(folder);
        if (new_root) made_folders.push_back(backup_root);
        platform::remove_abandoned_temp_files(folder);
        const int64_t start = options.now ? options.now() : clock_seconds();
        const char separator = platform::separator_of(folder);
        auto named = [&](int64_t when) {
            return folder + separator + backup_name(platform::local_time(when), reason);
        };
        platform::TempFile temp = checked_copy(file, named(start), expected, options, "backing up");
        if (before_naming) before_naming();
        if (rights) {
            // As private as the collection, through the file's own handle; never read-only on
            // Windows, where that keeps a file from being removed.
            platform::FileRights given = *rights;
            given.read_only = false;
            std::error_code ignored;  // as for the collection itself (see Placing::give_rights)
            temp.give_rights(given, ignored);
        }
        for (int64_t when = start;; ++when) {
            const std::string path = named(when);
            std::error_code error;
            const platform::FolderSyncWatch watch;
            temp.rename_new(path, error);
            if (!error && !watch.failures().empty()) {
                // A backup a power cut could still take away is no backup to replace anything on.
                platform::remove_file(path);
                throw std::runtime_error("the folder " + watch.failures().front() +
                                         " could not be synced");
            }
            if (!error) {
                fault_at(options, SwapStep::backup_made, path);
                return path;
            }
            if (error != std::errc::file_exists || when - start > 3600) {
                throw std::system_error(error, "cannot name the backup '" + path + "'");
            }
        }
    } catch (const CommandFailure&) {
        remove_made_folders();
        throw;
    } catch (const Cancelled&) {
        throw;
    } catch (const CopiedFileChanged&) {
        remove_made_folders();
        refuse(messages::kCollectionChangedTitle, std::string(changed), file);
    } catch (const std::exception& e) {
        const std::string cause = e.what();
        stop(Kind::error, messages::kBackupFailedTitle,
             "Could not back up the collection, so nothing was changed:\n" + cause, file,
             "could not back up the collection, so nothing was changed: " + cause);
    }
}

// The first and the last block of a file, as one digest: a quick look at whether a file is still
// the one a whole reading found, right before it is replaced.
std::string edges_digest(const std::string& path) {
    constexpr size_t kBlock = 64 * 1024;
    std::error_code error;
    const platform::InputFile file = platform::InputFile::open(path, error);
    if (error) return {};
    std::string bytes(std::min<uint64_t>(file.size(), 2 * kBlock), '\0');
    const uint64_t tail = file.size() > 2 * kBlock ? file.size() - kBlock : kBlock;
    size_t got = file.read_at(0, bytes.data(), std::min(bytes.size(), kBlock), error);
    if (!error && bytes.size() > kBlock) got += file.read_at(tail, bytes.data() + kBlock, bytes.size() - kBlock, error);
    if (error || got != bytes.size()) return {};
    return std::to_string(file.size()) + ":" + xml::byte_digest(xml::TextSource(bytes));
}

// A name for a file that holds the only copy of another program's write, beside `target`: no
// cleanup of quarnelle's ever takes it for a leftover.
std::string kept_name(const std::string& target, int64_t when) {
    const platform::LocalTime t = platform::local_time(when);
    char moment[32];
    std::snprintf(moment, sizeof moment, "%04d-%02d-%02d %02d.%02d.%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return target + " (kept " + moment + ").nml";
}

// Puts `source`, a file in the folder of `target` that holds `wanted`, in the place of `target`,
// which holds `original` (what the backup holds), with the rights `target` had, and reads the
// result back.
//
// Where the system can exchange two files, they are exchanged, and what was swapped out must be
// `original` byte for byte: a write to the collection since it was checked (Traktor starting, a
// sync client) is then exchanged back and nothing is lost. Elsewhere `target` is checked in whole
// and then its size, time and first and last blocks once more right before the rename. When
// anything fails after the replace, the collection is put back as it was, but only while it still
// holds, byte for byte, what was put there: another program's write into it, or a file it put
// in its place, is never undone. A file that holds the only copy of such a write is never removed.
//
// The rights of the collection go with the file that takes its place, given through its own
// handle before it has the collection's name: never by the collection's name afterwards, where
// another program may have put a link meanwhile (run as root, a link to one of root's files would
// give that file away).
//
// Afterwards `source` is gone; after a refusal or a put-back it holds what it held. A file that
// holds another program's write is let go of by `source` before anything else can fail, so that
// nothing removes it as a temporary file.
class Placing {
public:
    Placing(platform::TempFile& source, const std::string& target, const std::string& original,
            const std::string& wanted, const std::string& backup, const SwapOptions& options,
            const Action& action)
        : source_file_(source),
          source_(source.path()),
          target_(target),
          original_(original),
          wanted_(wanted),
          backup_(backup),
          options_(options),
          action_(action),
          checking_(options.control.without_cancel()),
          rights_(platform::file_rights(target)) {}

    // A backup made for this placing only goes again when the collection stays as it was.
    Placing& backup_only_for_this(bool only) {
        backup_only_for_this_ = only;
        return *this;
    }

    // `placed` runs right after the file took the collection's place, before anything is checked.
    Placing& when_placed(std::function<void()> placed) {
        placed_ = std::move(placed);
        return *this;
    }

    // Returns true when the files were exchanged in one step, false when the collection was
    // replaced after a last look at it.
    bool run() {
        try {
            fault_at(options_, SwapStep::before_replace, target_);
            give_rights(source_file_);
            // Windows exchanges only files that nobody holds open.
            source_file_.unlock();
        } catch (const std::exception& e) {
            fail_untouched(e.what());
        }
        std::error_code error;
        if (options_.exchange) {
            std::string went_to;
            platform::exchange_files(source_, target_, error, &went_to);
            swapped_out_ = went_to.empty() ? source_ : went_to;
            if (!error) {
                if (placed_) placed_();
                after_exchange();
                return true;
            }
            if (error == platform::left_aside()) {
                put_back_failed(replace_error(error),
                                "the system moved the collection aside to " + swapped_out_ +
                                    " and could not give it its name back",
                                swapped_out_, "With Traktor closed, rename " + swapped_out_ + " to " + target_ + ".");
            }
            if (error != std::errc::operation_not_supported) fail_untouched(replace_error(error));
        }
        replace();
        return false;
    }

private:
    void after_exchange() {
        try {
            fault_at(options_, SwapStep::after_replace, target_);
        } catch (const std::exception& e) {
            return put_back(e.what());
        }
        // The collection's place is read back beside the file swapped out of it: both come from
        // the cache now, on two cores.
        std::future<std::string> placed;
        try {
            placed = std::async(std::launch::async, digest_or_nothing, std::cref(target_), checking_.without_progress());
        } catch (const std::system_error&) {
            // No thread to be had: read back after it.
        }
        // What was swapped out is the collection as it stood at that moment.
        if (digest_or_nothing(swapped_out_, checking_) != original_) {
            std::error_code error;
            try {
                fault_at(options_, SwapStep::exchange_back, swapped_out_);
                platform::exchange_files(swapped_out_, target_, error);
            } catch (const std::system_error& e) {
                error = e.code();
            }
            if (error) {
                // That write is in the swapped-out file alone: no temporary file's clean-up may
                // remove it from here on, and it stays, under a name of its own.
                if (swapped_out_ == source_) source_file_.forget();
                const std::string kept = keep(swapped_out_);
                put_back_failed("a write to the collection came in while swapping",
                                "cannot exchange the files back: " + error.message(), kept,
                                "What that program wrote is kept in " + kept + ": with Traktor closed, put it in the "
                                "place of " + target_ + " if it is the newer collection.");
            }
            // That program's file is back with its own rights.
            refuse(messages::kCollectionChangedTitle, messages::changed_while_swapping(action_.name), target_);
        }
        give_read_only(target_);
        read_back(placed.valid() ? placed.get() : digest_or_nothing(target_, checking_));
        platform::remove_file(swapped_out_);
    }

    void replace() {
        const FileStamp now = stamp_file(target_, checking_);
        if (now.digest != original_) {
            refuse(messages::kCollectionChangedTitle, messages::changed_while_swapping(action_.name), target_);
        }
        // Reading it whole took a while: a write meanwhile changes its size, its time or its
        // first or last block, looked at right before the rename (a write in that very moment is
        // the one thing no system without an exchange can rule out).
        const std::string expected_edges = edges_digest(backup_.empty() ? source_ : backup_);
        fault_at(options_, SwapStep::last_look, target_);
        const std::optional<int64_t> modified = platform::modification_time(target_);
        if (!modified || *modified != now.modified || edges_digest(target_) != expected_edges || expected_edges.empty()) {
            refuse(messages::kCollectionChangedTitle, messages::changed_while_swapping(action_.name), target_);
        }
        std::error_code error;
        platform::replace_file(source_, target_, error);
        if (error) fail_untouched(replace_error(error));
        swapped_out_.clear();
        if (placed_) placed_();
        try {
            fault_at(options_, SwapStep::after_replace, target_);
        } catch (const std::exception& e) {
            return put_back(e.what());
        }
        give_read_only(target_);
        read_back();
    }

    void read_back() { read_back(digest_or_nothing(target_, checking_)); }
    // `placed`: the digest of what the collection's place holds.
    void read_back(const std::string& placed) {
        if (placed != wanted_) {
            put_back("'" + target_ + "' does not read back as the file put in its place");
        }
    }

    // Gives the file about to take the collection's place the rights the collection had, as far
    // as the file system keeps them, through the handle it is locked by.
    void give_rights(const platform::TempFile& file) {
        if (!rights_) return;
        // Where the file system keeps no rights of its own (FAT, exFAT on a stick, some shares)
        // the mount gives every file the same ones: nothing to keep, and no reason to stop.
        std::error_code ignored;
        file.give_rights(*rights_, ignored);
    }

    // The read-only attribute of Windows, once the file stands in the collection's place, as a
    // replace of a read-only file needs (it gives no file to anybody). Nothing elsewhere.
    void give_read_only([[maybe_unused]] const std::string& path) {
#ifdef _WIN32
        if (!rights_) return;
        std::error_code ignored;
        platform::set_file_rights(path, *rights_, ignored);
#endif
    }

    // Moves a file that holds the only copy of a write out of the way of every cleanup, under the
    // next free second's name when one is taken; its new name, or its name as it is when it cannot
    // be moved.
    std::string keep(const std::string& file) {
        const int64_t start = options_.now ? options_.now() : clock_seconds();
        for (int64_t when = start; when - start < 60; ++when) {
            const std::string kept = kept_name(target_, when);
            std::error_code error;
            try {
                fault_at(options_, SwapStep::keep_write, file);
                platform::rename_new(file, kept, error);
            } catch (const std::exception&) {
                return file;
            }
            if (!error) return kept;
            if (error != std::errc::file_exists) return file;
        }
        return file;
    }

    std::string replace_error(const std::error_code& error) const {
        return "cannot replace '" + target_ + "': " + error.message();
    }

    // The replace itself failed: the collection is as it was, or another program removed it.
    [[noreturn]] void fail_untouched(const std::string& cause) {
        if (!platform::path_exists(target_)) {
            fail_with("is gone: another program removed it meanwhile, and nothing was put in its place", cause, false);
        }
        fail_with("is as it was", cause, true);
    }

    // Something failed after the replace: the collection goes back as it was, if it still holds
    // what was put there.
    [[noreturn]] void put_back(const std::string& cause) {
        if (digest_or_nothing(target_, checking_) != wanted_) {
            put_back_failed(cause,
                            "another program wrote the collection or put a file in its place meanwhile; what it "
                            "holds now was left as it is",
                            target_);
        }
        try {
            std::error_code error;
            if (!swapped_out_.empty() && platform::path_exists(swapped_out_) &&
                digest_or_nothing(swapped_out_, checking_) == original_) {
                platform::exchange_files(swapped_out_, target_, error);
                // What was put in place is back under the temporary name, whose owner gives it
                // back or removes it.
                if (!error && swapped_out_ != source_) platform::remove_file(swapped_out_);
            } else {
                error = std::make_error_code(std::errc::operation_not_supported);
            }
            if (error) {
                if (backup_.empty()) throw std::runtime_error("there is no backup of it");
                SwapOptions putting_back = options_;
                putting_back.control = checking_;
                putting_back.fault = nullptr;
                platform::TempFile again = checked_copy(backup_, target_, original_, putting_back, "putting back");
                give_rights(again);
                again.replace(target_, error);
                if (error) throw std::system_error(error, "cannot replace '" + target_ + "'");
            }
            give_read_only(target_);
            if (digest_of(target_, checking_) != original_) {
                throw output::ReadBackMismatch("'" + target_ + "' does not read back as the backup");
            }
        } catch (const std::exception& again) {
            put_back_failed(cause, again.what(), target_);
        }
        fail_with("is back as it was", cause, true);
    }

    // The action failed, and the collection `state` ("is as it was"); `as_it_was`: it holds what
    // it held before, so that a backup made for this placing alone goes again.
    [[noreturn]] void fail_with(const std::string& state, const std::string& cause, bool as_it_was) {
        const bool drop = as_it_was && backup_only_for_this_ && !backup_.empty() &&
                          digest_or_nothing(target_, checking_) == original_;
        if (drop) platform::remove_file(backup_);
        const bool named = !backup_.empty() && !drop;
        stop(Kind::error, action_.failed_title,
             "The " + std::string(action_.name) + " failed, and the collection " + state + ":\n" + cause +
                 (named ? "\nThe backup stays: " + backup_ : ""),
             target_,
             "the " + std::string(action_.name) + " failed, and the collection " + state + ": " + cause +
                 (named ? "; the backup stays: " + backup_ : ""));
    }

    // `advice`: what to do by hand; by default, copy the backup over the collection.
    [[noreturn]] void put_back_failed(const std::string& cause, const std::string& why, const std::string& file,
                                      std::string advice = {}) {
        if (advice.empty() && !backup_.empty()) {
            advice = "With Traktor closed, copy the backup " + backup_ + " over " + target_ + ".";
        }
        const std::string text = "The " + std::string(action_.name) +
                                 " failed, and the collection could not be put back as it was:\n" + cause + "\n" + why +
                                 (advice.empty() ? "" : "\n" + advice);
        stop(Kind::error, action_.failed_title, text, file, text);
    }

    platform::TempFile& source_file_;
    const std::string source_;  // its name, which it forgets once it lets go of the file
    const std::string& target_;
    const std::string& original_;
    const std::string& wanted_;
    const std::string& backup_;
    const SwapOptions& options_;
    const Action& action_;
    WorkControl checking_;
    std::optional<platform::FileRights> rights_;
    bool backup_only_for_this_ = false;
    std::function<void()> placed_;
    // Where the file swapped out of the collection's place stands; "" after a rename.
    std::string swapped_out_;
};

// The file to put back read whole as a collection; refuses anything else. The digest is of the
// bytes read.
CollectionCount restorable(const std::string& file, const WorkControl& control) {
    std::error_code error;
    const platform::InputFile opened = platform::InputFile::open(file, error);
    if (!error && opened.size() == 0) {
        refuse(messages::kCannotRestoreTitle, messages::not_restorable(file, "is empty"), file);
    }
    CollectionCount count;
    try {
        count = count_collection(file, control.in_phase("checking"));
    } catch (const XmlError& e) {
        const std::string why = !looks_like_xml(file) ? "is not an XML file, so not a Traktor collection"
                                : e.ends_early()      ? std::string("cannot be read completely (") + e.what() +
                                                       "): it may be cut short"
                                                      : std::string("is broken (") + e.what() + ")";
        refuse(messages::kCannotRestoreTitle, messages::not_restorable(file, why), file);
    }
    if (count.root_name != "NML" || !count.collection_found) {
        const std::string why = count.root_name != "NML" ? "its root element is <" + count.root_name + ">, not <NML>"
                                                         : "it has no COLLECTION";
        refuse(messages::kCannotRestoreTitle, messages::not_restorable(file, "is not a Traktor collection: " + why),
               file);
    }
    bool playlist_export = false;
    try {
        playlist_export = is_playlist_export(scan_playlists(file, control.in_phase("checking")));
    } catch (const XmlError&) {
    }
    if (playlist_export) {
        refuse(messages::kCannotRestoreTitle,
               messages::not_restorable(file, "is a playlist export, not a collection (" +
                                                  messages::tracks_text(count.entries) + ")"),
               file);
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
        difference = compare_collections(xml::FileSource(target), xml::FileSource(backup), options.control.in_phase("comparing"));
    } catch (const XmlError&) {
        return;  // the counts and refusals above have read both already
    }
    if (difference.none()) return;
    const std::string text = messages::rolls_back(backup, collection, difference.added, difference.changed,
                                                  difference.removed, difference.elsewhere, before_swap);
    stop(Kind::warning, messages::kRollsBackTitle, text, collection, text, Stage::rolls_back);
}

}  // namespace

bool is_traktor_program(std::string_view name) { return to_lower(name).find("traktor") != std::string::npos; }

void check_traktor_closed(const SwapOptions& options, const std::string& collection, std::string_view action) {
    const std::optional<std::vector<std::string>> names =
        options.running_programs ? options.running_programs() : platform::running_program_names();
    auto wait = [&](std::string_view title, const std::string& text) {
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
    std::string target = replaced_file(collection, kSwap.name);
    if (saved.fixed.digest.empty() || !platform::is_regular_file(fixed)) {
        refuse(messages::kCollectionChangedTitle, std::string(messages::kFixedFileChanged), fixed);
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
        refuse(messages::kCollectionChangedTitle, std::string(messages::kCollectionChanged), collection);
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
        refuse(messages::kCollectionChangedTitle, std::string(messages::kFixedFileChanged), saved.fixed.path);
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
        refuse(messages::kCollectionChangedTitle, std::string(messages::kCollectionChanged), saved.collection.path);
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
    const std::string backup =
        back_up(target, backup_folder_of(collection), original, options, BackupReason::swap,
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
            if (error) throw std::system_error(error, "cannot move '" + fixed + "'");
        } else {
            source = checked_copy(fixed, target, saved.fixed.digest, options, "copying");
        }
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& e) {
        const std::string text = std::string("cannot ready the fixed file, so nothing was changed: ") + e.what();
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
    const platform::FolderSyncWatch watch;
    try {
        if (control.cancelled()) throw Cancelled();
        if (control.progress) control.progress("swapping", 0, 0);
        // Once the fixed file is the collection, its own name goes: a second name of the
        // collection is no fixed file of the DJ's (a later save would take it for the collection).
        atomic = Placing(source, target, original, saved.fixed.digest, backup, options, kSwap)
                     .when_placed([&] {
                         if (source.linked() &&
                             platform::file_identity(fixed) == platform::file_identity(target)) {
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
    for (const std::string& failure : watch.failures()) {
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
    const std::string target = replaced_file(swap.collection, kRestore.name);
    if (swap.digest_after.empty() || digest_or_nothing(target, options.control) != swap.digest_after) {
        const std::string text(messages::kChangedSinceSwap);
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

// restore_backup() with the collection held.
Restored restore_held(const std::string& backup, const std::string& collection, const SwapOptions& options,
                      BackupReason reason) {
    check_traktor_closed(options, collection, kRestore.name);
    if (!platform::is_regular_file(backup)) {
        refuse(messages::kMissingFileTitle, "no backup file " + backup, backup);
    }
    const std::string target = replaced_file(collection, kRestore.name);
    if (platform::is_same_file_entry(backup, target) || backup == target ||
        (platform::path_exists(target) && platform::file_identity(backup) == platform::file_identity(target))) {
        refuse(messages::kCannotRestoreTitle, backup + " is the collection itself", backup);
    }
    // The two named the wrong way round ("restore COLLECTION BACKUP") would put the collection
    // over one of its own backups.
    for (const std::string& path : {collection, target}) {
        if (collection_of_backup(path) || parse_backup_name(platform::file_name_of(path))) {
            refuse(messages::kCannotRestoreTitle,
                   collection + " is a backup itself, not a collection to put a backup back into (the backup comes "
                                "first, then the collection)",
                   collection);
        }
    }
    const WorkControl& control = options.control;
    const CollectionCount wanted = restorable(backup, control);

    // The collection it replaces: its tracks, for the comparison, and its digest, for its backup.
    Restored restored{collection, backup, {}, wanted.digest};
    std::string original;
    const bool replacing = platform::path_exists(target);
    if (!replacing && !options.allow_new_collection) {
        const std::string text = messages::no_collection(collection);
        stop(Kind::warning, messages::kNoCollectionTitle, text, collection, text, Stage::no_collection);
    }
    if (replacing) {
        std::optional<CollectionCount> now;
        try {
            now = count_collection(target, control.without_progress());
        } catch (const XmlError&) {
            // A collection that does not read as XML: its backup keeps it as it is.
        }
        if (now && now->collection_found && wanted.entries * 2 < now->entries && !options.allow_fewer_tracks) {
            const std::string text = messages::fewer_tracks(backup, wanted.entries, collection, now->entries);
            stop(Kind::warning, messages::kFewerTracksTitle, text, backup, text, Stage::fewer_tracks);
        }
        if (control.cancelled()) throw Cancelled();
        original = now ? now->digest : digest_or_nothing(target, control);
        if (original.empty()) {
            const std::string text = "cannot read the collection " + collection + ", so nothing was changed";
            stop(Kind::error, messages::kBackupFailedTitle, text, collection, text);
        }
        if (now && now->collection_found && !options.allow_rollback) refuse_rollback(backup, collection, target, original, options);
        restored.replaced_backup = back_up(target, backup_folder_of(collection), original, options,
                                           reason, messages::changed_while_swapping(kRestore.name));
    }
    platform::remove_abandoned_temp_files(platform::folder_part(target));
    check_traktor_closed(options, collection, kRestore.name);
    platform::TempFile copy;
    try {
        copy = checked_copy(backup, target, wanted.digest, options, "putting back");
    } catch (const Cancelled&) {
        drop_backup(restored.replaced_backup, target, original);
        throw;
    } catch (const std::exception& e) {
        drop_backup(restored.replaced_backup, target, original);
        const std::string text = std::string("cannot copy the backup, so nothing was changed: ") + e.what();
        stop(Kind::error, messages::kRestoreFailedTitle, text, collection, text);
    }
    if (control.cancelled()) {
        drop_backup(restored.replaced_backup, target, original);
        throw Cancelled();
    }
    if (control.progress) control.progress("putting back", 0, 0);
    const platform::FolderSyncWatch watch;
    auto synced = [&] {
        for (const std::string& failure : watch.failures()) {
            restored.warnings.push_back(messages::not_synced("restore", failure));
        }
        return restored;
    };
    if (replacing) {
        try {
            Placing(copy, target, original, wanted.digest, restored.replaced_backup, options,
                    kRestore)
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
        const std::string text = "cannot put the backup in place: " + error.message();
        stop(Kind::error, messages::kRestoreFailedTitle, text, collection, text);
    }
    if (digest_or_nothing(target, control.without_cancel()) != wanted.digest) {
        const std::string text = "'" + target + "' does not read back as the backup " + backup;
        stop(Kind::error, messages::kRestoreFailedTitle, text, collection, text);
    }
    return synced();
}

}  // namespace

}  // namespace quarnelle

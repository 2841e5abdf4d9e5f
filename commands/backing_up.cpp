#include "backing_up.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <future>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "swap_common.h"
#include "xml/error.h"
#include "xml/reader.h"

namespace quarnelle::swapping {
namespace {

// The file a checked copy was made of did not hold the bytes expected of it while it was read.
class CopiedFileChanged : public StepFailed {
public:
    explicit CopiedFileChanged(const std::string& from)
        : StepFailed(Text(QT_TRANSLATE_NOOP("quarnelle", "'%1' changed before it was copied"), {from})) {}
};

// A step that failed on the system's error `error`: "cannot open '/m/collection.nml': Permission denied".
[[noreturn]] void fail(const char* sentence, const std::string& path, const std::error_code& error) {
    throw StepFailed(Text(sentence, {path, error.message()}));
}

}  // namespace

platform::TempFile checked_copy(const std::string& from, const std::string& target, const std::string& expected,
                                const SwapOptions& options, std::string_view phase) {
    std::error_code error;
    platform::TempFile temp = platform::TempFile::create_beside(target, error);
    if (error) fail(QT_TRANSLATE_NOOP("quarnelle", "cannot write in the folder of '%1': %2"), target, error);
    platform::InputFile in = platform::InputFile::open(from, error);
    if (error) fail(QT_TRANSLATE_NOOP("quarnelle", "cannot open '%1': %2"), from, error);
    // Copied by the system where it can; the digest of the copy as it reads back is the one
    // reading of the bytes, and proves them those of `from` as expected. No writeback by steps
    // while copying: the copy would wait for the disk block by block (four times a plain copy on
    // a fast disk); the sync below writes it once, as cp and sync do.
    std::string buffer;
    constexpr size_t kBlock = size_t{4} << 20;
    for (uint64_t offset = 0;;) {
        if (options.control.cancelled()) throw Cancelled();
        const size_t n = temp.file().append_from(in, offset, kBlock, buffer, error);
        if (error) {
            throw StepFailed(
                Text(QT_TRANSLATE_NOOP("quarnelle", "cannot copy '%1' to '%2': %3"), {from, target, error.message()}));
        }
        if (n == 0) break;
        fault_at(options, SwapStep::copy_block, temp.path());
        offset += n;
        if (options.control.progress) options.control.progress(phase, std::min(offset, in.size()), in.size());
    }
    fault_at(options, SwapStep::copy_written, temp.path());
    // The copy is read back while the disk takes it: both read the same written bytes, and
    // the reading costs no time beside the wait.
    auto sync = [&temp] {
        std::error_code synced;
        temp.file().sync(synced);
        return synced;
    };
    std::future<std::error_code> synced;
    try {
        synced = std::async(std::launch::async, sync);
    } catch (const std::system_error&) {
        synced = std::async(std::launch::deferred, sync);  // no thread to be had: after the reading
    }
    std::string copied;
    try {
        copied = digest_or_nothing(temp.path(), options.control);
    } catch (...) {
        synced.wait();
        throw;
    }
    error = synced.get();
    if (!error) temp.file().close(error);
    if (error) fail(QT_TRANSLATE_NOOP("quarnelle", "cannot write '%1': %2"), target, error);
    if (copied != expected) {
        // Told apart only when they differ: `from` read otherwise than expected, or the copy.
        if (digest_or_nothing(from, options.control.without_progress()) != expected) throw CopiedFileChanged(from);
        throw StepFailed(
            Text(QT_TRANSLATE_NOOP("quarnelle", "the copy of '%1' does not read back as the file"), {from}));
    }
    return temp;
}

std::string back_up(const std::string& file, const std::string& folder, const std::string& expected,
                    const SwapOptions& options, BackupReason reason, const Text& changed,
                    const std::function<void()>& before_naming) {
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
        const std::string base =
            base_end == std::string::npos ? "" : backup_root.substr(0, std::max<size_t>(base_end, 1));
        std::error_code made;
        platform::make_folders_below(base, {platform::file_name_of(backup_root), platform::file_name_of(folder)},
                                     rights, made);
        if (made == std::errc::too_many_symbolic_link_levels) {
            throw StepFailed(Text(QT_TRANSLATE_NOOP("quarnelle",
                                                    "the backup folder '%1' is reached through a symbolic link, "
                                                    "which quarnelle does not follow there: make it a folder"),
                                  {folder}));
        }
        if (made) fail(QT_TRANSLATE_NOOP("quarnelle", "cannot create the folder '%1': %2"), folder, made);
        if (new_folder) made_folders.push_back(folder);
        if (new_root) made_folders.push_back(backup_root);
        platform::remove_abandoned_temp_files(folder);
        const int64_t start = clock_seconds(options);
        const char separator = platform::separator_of(folder);
        auto named = [&](int64_t when) { return folder + separator + backup_name(platform::local_time(when), reason); };
        platform::TempFile temp =
            checked_copy(file, named(start), expected, options, QT_TRANSLATE_NOOP("quarnelle", "backing up"));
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
            std::string path = named(when);
            std::error_code error;
            const platform::UnsyncedFolders unsynced;
            temp.rename_new(path, error);
            if (!error && !unsynced.failures().empty()) {
                // A backup a power cut could still take away is no backup to replace anything on.
                platform::remove_file(path);
                throw StepFailed(Text(QT_TRANSLATE_NOOP("quarnelle", "the folder %1 could not be synced"),
                                      {unsynced.failures().front()}));
            }
            if (!error) {
                fault_at(options, SwapStep::backup_made, path);
                return path;
            }
            if (error != std::errc::file_exists || when - start > 3600) {
                fail(QT_TRANSLATE_NOOP("quarnelle", "cannot name the backup '%1': %2"), path, error);
            }
        }
    } catch (const CommandFailure&) {
        remove_made_folders();
        throw;
    } catch (const Cancelled&) {
        throw;
    } catch (const CopiedFileChanged&) {
        remove_made_folders();
        refuse(messages::kCollectionChangedTitle, changed, file);
    } catch (const std::exception& e) {
        const Text cause = reason_of(e);
        stop(Kind::error, messages::kBackupFailedTitle,
             Text(QT_TRANSLATE_NOOP("quarnelle", "Could not back up the collection, so nothing was changed:\n%1"),
                  {cause}),
             file,
             Text(QT_TRANSLATE_NOOP("quarnelle", "could not back up the collection, so nothing was changed: %1"),
                  {cause}));
    }
}

}  // namespace quarnelle::swapping

#include "commands/swap.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <regex>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "collection/text.h"
#include "commands/messages.h"
#include "platform/processes.h"
#include "platform/temp_file.h"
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
                       const std::string& one_line) {
    throw CommandFailure(kind, Stage::swap, title, text, file, one_line);
}

// The folder separator a path uses.
char separator_of(const std::string& path) {
    const size_t separator = platform::last_separator(path);
    return separator == std::string::npos ? '/' : path[separator];
}

int64_t clock_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void fault_at(const SwapOptions& options, SwapStep step, const std::string& path) {
    if (options.fault) options.fault(step, path);
}

WorkControl without_cancel(const WorkControl& control) { return {nullptr, control.progress}; }

void refuse_while_traktor_runs(const SwapOptions& options, const std::string& collection, const Action& action) {
    const std::vector<std::string> names =
        options.running_programs ? options.running_programs() : platform::running_program_names();
    for (const std::string& name : names) {
        if (!is_traktor_program(name)) continue;
        const std::string text = messages::traktor_running(name, action.name);
        stop(Kind::warning, messages::kTraktorRunningTitle, text, collection, text);
    }
}

std::string digest_of(const std::string& path, const WorkControl& control) {
    return stamp_file(path, control).digest;
}

// Copies `from` into a new temporary file beside `target`, synced, closed and compared by digest
// with `expected`; ready to take its place.
platform::TempFile checked_copy(const std::string& from, const std::string& target, const std::string& expected,
                                const SwapOptions& options, std::string_view phase) {
    std::error_code error;
    platform::TempFile temp = platform::TempFile::create_beside(target, error);
    if (error) throw std::system_error(error, "cannot write in the folder of '" + target + "'");
    platform::InputFile in = platform::InputFile::open(from, error);
    if (error) throw std::system_error(error, "cannot open '" + from + "'");
    std::vector<char> block(size_t{4} << 20);
    for (uint64_t offset = 0;;) {
        if (options.control.cancelled()) throw Cancelled();
        const size_t n = in.read_at(offset, block.data(), block.size(), error);
        if (error) throw std::system_error(error, "cannot read '" + from + "'");
        if (n == 0) break;
        fault_at(options, SwapStep::copy_block, temp.path());
        temp.file().write({block.data(), n}, error);
        if (error) throw std::system_error(error, "cannot write '" + target + "'");
        temp.file().start_writeback();
        offset += n;
        if (options.control.progress) options.control.progress(phase, std::min(offset, in.size()), in.size());
    }
    temp.file().sync(error);
    if (!error) temp.file().close(error);
    if (error) throw std::system_error(error, "cannot write '" + target + "'");
    if (digest_of(temp.path(), options.control) != expected) {
        throw std::runtime_error("the copy of '" + from + "' does not read back as the file");
    }
    return temp;
}

// Backs the collection up into its backup folder under Traktor's name for this moment (the next
// free second when that name is taken); `expected` is the digest it must have. Nothing changes
// when it fails: a backup is either whole, checked and in place, or not there at all.
std::string back_up(const std::string& collection, const std::string& expected, const SwapOptions& options) {
    const std::string folder = backup_folder_of(collection);
    try {
        if (!platform::create_folders(folder)) {
            throw std::runtime_error("cannot create the folder '" + folder + "'");
        }
        platform::remove_abandoned_temp_files(folder);
        const int64_t start = options.now ? options.now() : clock_seconds();
        const std::string first = folder + separator_of(collection) + backup_name(platform::local_time(start));
        platform::TempFile temp = checked_copy(collection, first, expected, options, "backing up");
        for (int64_t when = start;; ++when) {
            const std::string path = folder + separator_of(collection) + backup_name(platform::local_time(when));
            std::error_code error;
            temp.rename_new(path, error);
            if (!error) return path;
            if (error != std::errc::file_exists || when - start > 3600) {
                throw std::system_error(error, "cannot name the backup '" + path + "'");
            }
        }
    } catch (const CommandFailure&) {
        throw;
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& e) {
        const std::string cause = e.what();
        stop(Kind::error, messages::kBackupFailedTitle,
             "Could not back up the collection, so nothing was changed:\n" + cause, collection,
             "could not back up the collection, so nothing was changed: " + cause);
    }
}

// Puts `source` (a checked temporary copy, or the fixed file itself) in the place of the
// collection and reads the result back against `expected`. When anything fails, the collection
// is put back from `backup` as it was (`original`), and the failure says so.
template <typename Replace>
void replace_checked(const std::string& collection, const std::string& expected, const std::string& backup,
                     const std::string& original, const SwapOptions& options, const Action& action, Replace replace) {
    const WorkControl checking = without_cancel(options.control);
    try {
        fault_at(options, SwapStep::before_replace, collection);
        replace();
        fault_at(options, SwapStep::after_replace, collection);
        if (digest_of(collection, checking) != expected) {
            throw std::runtime_error("'" + collection + "' does not read back as the file put in its place");
        }
    } catch (const std::exception& e) {
        const std::string cause = e.what();
        SwapOptions putting_back = options;
        putting_back.control = checking;
        putting_back.fault = nullptr;
        try {
            if (backup.empty()) throw std::runtime_error("there is no backup of it");
            std::string now;
            try {
                now = digest_of(collection, checking);
            } catch (const std::exception&) {
            }
            if (now != original) {
                platform::TempFile again = checked_copy(backup, collection, original, putting_back, "putting back");
                std::error_code error;
                again.replace(collection, error);
                if (error) throw std::system_error(error, "cannot replace '" + collection + "'");
                if (digest_of(collection, checking) != original) {
                    throw std::runtime_error("'" + collection + "' does not read back as the backup");
                }
            }
        } catch (const std::exception& again) {
            const std::string text = "The " + std::string(action.name) +
                                     " failed, and the collection could not be put back as it was:\n" + cause + "\n" +
                                     again.what() + "\nWith Traktor closed, copy the backup " + backup + " over " +
                                     collection + ".";
            stop(Kind::error, action.failed_title, text, collection, text);
        }
        stop(Kind::error, action.failed_title,
             "The " + std::string(action.name) + " failed, and the collection is back as it was:\n" + cause +
                 (backup.empty() ? "" : "\nThe backup stays: " + backup),
             collection,
             "the " + std::string(action.name) + " failed, and the collection is back as it was: " + cause +
                 (backup.empty() ? "" : "; the backup stays: " + backup));
    }
}

}  // namespace

bool is_traktor_program(std::string_view name) {
    static const std::regex pattern(R"(traktor( pro)?( v?[0-9]+(\.[0-9]+)*)?(\.exe)?)",
                                    std::regex::icase | std::regex::optimize);
    return std::regex_match(name.begin(), name.end(), pattern);
}

std::string backup_folder_of(const std::string& collection) {
    const char s = separator_of(collection);
    return platform::folder_part(collection) + "Backup" + s + "Collection";
}

std::string backup_name(const platform::LocalTime& when) {
    char name[64];
    std::snprintf(name, sizeof name, "collection_%04dy%02dm%02dd_%02dh%02dm%02ds.nml", when.year, when.month, when.day,
                  when.hour, when.minute, when.second);
    return name;
}

std::optional<std::string> collection_of_backup(const std::string& backup) {
    std::string_view rest = backup;
    std::vector<std::string_view> names;
    for (int i = 0; i < 3; ++i) {
        const size_t separator = platform::last_separator(rest);
        if (separator == std::string_view::npos) return std::nullopt;
        names.push_back(rest.substr(separator + 1));
        rest = rest.substr(0, separator);
    }
    if (to_lower(names[1]) != "collection" || to_lower(names[2]) != "backup") return std::nullopt;
    return std::string(rest) + separator_of(backup) + "collection.nml";
}

Swapped swap_in(const Saved& saved, const SwapOptions& options) {
    const std::string& collection = saved.collection.path;
    const std::string& fixed = saved.fixed.path;
    refuse_while_traktor_runs(options, collection, kSwap);
    const WorkControl& control = options.control;

    // The fixed file as the save wrote it, the collection as the fix read it.
    FileStamp fixed_now;
    try {
        fixed_now = stamp_file(fixed, control);
    } catch (const XmlError&) {
    }
    if (saved.fixed.digest.empty() || fixed_now.size != saved.fixed.size || fixed_now.digest != saved.fixed.digest) {
        const std::string text(messages::kFixedFileChanged);
        stop(Kind::warning, messages::kCollectionChangedTitle, text, fixed, text);
    }
    FileStamp collection_now;
    try {
        collection_now = stamp_file(collection, control);
    } catch (const XmlError&) {
    }
    if (saved.collection.digest.empty() || collection_now != saved.collection) {
        const std::string text(messages::kCollectionChanged);
        stop(Kind::warning, messages::kCollectionChangedTitle, text, collection, text);
    }

    platform::remove_abandoned_temp_files(platform::folder_part(collection));
    const std::string backup = back_up(collection, saved.collection.digest, options);
    refuse_while_traktor_runs(options, collection, kSwap);
    if (control.cancelled()) throw Cancelled();
    if (control.progress) control.progress("swapping", 0, 0);
    replace_checked(collection, saved.fixed.digest, backup, saved.collection.digest, options, kSwap, [&] {
        std::error_code error;
        platform::replace_file(fixed, collection, error);
        if (error) throw std::system_error(error, "cannot replace '" + collection + "'");
    });
    return {collection, backup};
}

Restored restore_backup(const std::string& backup, const std::string& collection, const SwapOptions& options) {
    refuse_while_traktor_runs(options, collection, kRestore);
    if (!platform::is_regular_file(backup)) {
        const std::string text = "no backup file " + backup;
        stop(Kind::warning, messages::kMissingFileTitle, text, backup, text);
    }
    if (platform::is_same_file_entry(backup, collection) || backup == collection) {
        const std::string text = backup + " is the collection itself";
        stop(Kind::warning, messages::kRestoreFailedTitle, text, backup, text);
    }
    const WorkControl& control = options.control;
    std::string wanted;
    try {
        wanted = digest_of(backup, control);
    } catch (const XmlError& e) {
        const std::string text = std::string("cannot read the backup: ") + e.what();
        stop(Kind::error, messages::kRestoreFailedTitle, text, backup, text);
    }

    platform::remove_abandoned_temp_files(platform::folder_part(collection));
    Restored restored{collection, backup, {}};
    std::string original;
    if (platform::path_exists(collection)) {
        try {
            original = digest_of(collection, control);
        } catch (const XmlError& e) {
            const std::string text = std::string("cannot read the collection: ") + e.what();
            stop(Kind::error, messages::kBackupFailedTitle, text, collection, text);
        }
        restored.replaced_backup = back_up(collection, original, options);
    }
    refuse_while_traktor_runs(options, collection, kRestore);
    platform::TempFile copy;
    try {
        copy = checked_copy(backup, collection, wanted, options, "putting back");
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& e) {
        const std::string text = std::string("cannot copy the backup, so nothing was changed: ") + e.what();
        stop(Kind::error, messages::kRestoreFailedTitle, text, collection, text);
    }
    if (control.cancelled()) throw Cancelled();
    replace_checked(collection, wanted, restored.replaced_backup, original, options, kRestore, [&] {
        std::error_code error;
        copy.replace(collection, error);
        if (error) throw std::system_error(error, "cannot replace '" + collection + "'");
    });
    return restored;
}

}  // namespace quarnelle

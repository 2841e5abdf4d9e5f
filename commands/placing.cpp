#include "placing.h"

#include <cstdio>
#include <exception>
#include <future>
#include <stdexcept>
#include <utility>

#include "backing_up.h"
#include "xml/error.h"
#include "xml/reader.h"

namespace quarnelle::swapping {
namespace {

// The first and the last block of a file, as one digest: a quick look at whether a file is still
// the one a whole reading found, right before it is replaced.
std::string edges_digest(const std::string& path) {
    constexpr size_t kBlock = size_t{64} * 1024;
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

}  // namespace

Placing::Placing(platform::TempFile& source, std::string target, std::string original, std::string wanted,
                 std::string backup, SwapOptions options, Action action)
    : source_file_(source),
      source_(source.path()),
      target_(std::move(target)),
      original_(std::move(original)),
      wanted_(std::move(wanted)),
      backup_(std::move(backup)),
      options_(std::move(options)),
      action_(action),
      checking_(options_.control.without_cancel()),
      rights_(platform::file_rights(target_)) {}

bool Placing::run() {
    try {
        fault_at(options_, SwapStep::before_replace, target_);
        give_rights(source_file_);
        // Windows exchanges only files that nobody holds open.
        source_file_.unlock();
    } catch (const std::exception& e) {
        fail_untouched(reason_of(e));
    }
    std::error_code error;
    if (may_exchange(options_)) {
        std::string went_to;
        platform::exchange_files(source_, target_, error, &went_to);
        swapped_out_ = went_to.empty() ? source_ : went_to;
        if (!error) {
            if (placed_) placed_();
            after_exchange();
            return true;
        }
        if (error == platform::left_aside()) {
            put_back_failed(
                replace_error(error),
                Text(QT_TRANSLATE_NOOP("quarnelle",
                                       "the system moved the collection aside to %1 and could not give "
                                       "it its name back"),
                     {swapped_out_}),
                swapped_out_,
                Text(QT_TRANSLATE_NOOP("quarnelle", "With Traktor closed, rename %1 to %2."), {swapped_out_, target_}));
        }
        if (error != std::errc::operation_not_supported) fail_untouched(replace_error(error));
    }
    replace();
    return false;
}

void Placing::after_exchange() {
    try {
        fault_at(options_, SwapStep::after_replace, target_);
    } catch (const std::exception& e) {
        return put_back(reason_of(e));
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
            put_back_failed(
                Text(QT_TRANSLATE_NOOP("quarnelle", "a write to the collection came in while swapping")),
                Text(QT_TRANSLATE_NOOP("quarnelle", "cannot exchange the files back: %1"), {error.message()}), kept,
                Text(QT_TRANSLATE_NOOP("quarnelle",
                                       "What that program wrote is kept in %1: with Traktor closed, put "
                                       "it in the place of %2 if it is the newer collection."),
                     {kept, target_}));
        }
        // That program's file is back with its own rights.
        refuse(messages::kCollectionChangedTitle, messages::changed_while_swapping(action_.name), target_);
    }
    give_read_only(target_);
    read_back(placed.valid() ? placed.get() : digest_or_nothing(target_, checking_));
    platform::remove_file(swapped_out_);
}

void Placing::replace() {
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
        return put_back(reason_of(e));
    }
    give_read_only(target_);
    read_back();
}

void Placing::read_back() { read_back(digest_or_nothing(target_, checking_)); }
// `placed`: the digest of what the collection's place holds.
void Placing::read_back(const std::string& placed) {
    if (placed != wanted_) {
        put_back(
            Text(QT_TRANSLATE_NOOP("quarnelle", "'%1' does not read back as the file put in its place"), {target_}));
    }
}

// Gives the file about to take the collection's place the rights the collection had, as far
// as the file system keeps them, through the handle it is locked by.
void Placing::give_rights(const platform::TempFile& file) {
    if (!rights_) return;
    // Where the file system keeps no rights of its own (FAT, exFAT on a stick, some shares)
    // the mount gives every file the same ones: nothing to keep, and no reason to stop.
    std::error_code ignored;
    file.give_rights(*rights_, ignored);
}

// The read-only attribute of Windows, once the file stands in the collection's place, as a
// replace of a read-only file needs (it gives no file to anybody). Nothing elsewhere.
void Placing::give_read_only([[maybe_unused]] const std::string& path) {
#ifdef _WIN32
    if (!rights_) return;
    std::error_code ignored;
    platform::set_file_rights(path, *rights_, ignored);
#endif
}

// Moves a file that holds the only copy of a write out of the way of every cleanup, under the
// next free second's name when one is taken; its new name, or its name as it is when it cannot
// be moved.
std::string Placing::keep(const std::string& file) {
    const int64_t start = clock_seconds(options_);
    for (int64_t when = start; when - start < 60; ++when) {
        std::string kept = kept_name(target_, when);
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

Text Placing::replace_error(const std::error_code& error) const {
    return Text(QT_TRANSLATE_NOOP("quarnelle", "cannot replace '%1': %2"), {target_, error.message()});
}

// The replace itself failed: the collection is as it was, or another program removed it.
[[noreturn]] void Placing::fail_untouched(const Text& cause) {
    fail_with(platform::path_exists(target_) ? State::as_it_was : State::gone, cause);
}

// Something failed after the replace: the collection goes back as it was, if it still holds
// what was put there.
[[noreturn]] void Placing::put_back(const Text& cause) {
    if (digest_or_nothing(target_, checking_) != wanted_) {
        put_back_failed(cause,
                        Text(QT_TRANSLATE_NOOP("quarnelle",
                                               "another program wrote the collection or put a file in its place "
                                               "meanwhile; what it holds now was left as it is")),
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
            if (backup_.empty()) throw StepFailed(Text(QT_TRANSLATE_NOOP("quarnelle", "there is no backup of it")));
            SwapOptions putting_back = options_;
            putting_back.control = checking_;
            putting_back.faults = nullptr;
            platform::TempFile again =
                checked_copy(backup_, target_, original_, putting_back, QT_TRANSLATE_NOOP("quarnelle", "putting back"));
            give_rights(again);
            again.replace(target_, error);
            if (error) throw StepFailed(replace_error(error));
        }
        give_read_only(target_);
        if (digest_of(target_, checking_) != original_) {
            throw StepFailed(Text(QT_TRANSLATE_NOOP("quarnelle", "'%1' does not read back as the backup"), {target_}));
        }
    } catch (const std::exception& again) {
        put_back_failed(cause, reason_of(again), target_);
    }
    fail_with(State::back, cause);
}

// The action failed, and the collection is in `state`; when it holds what it held before, a
// backup made for this placing alone goes again.
[[noreturn]] void Placing::fail_with(State state, const Text& cause) {
    const bool drop = state != State::gone && backup_only_for_this_ && !backup_.empty() &&
                      digest_or_nothing(target_, checking_) == original_;
    if (drop) platform::remove_file(backup_);
    Text text;
    Text line;
    const bool swap = action_.swap;
    switch (state) {
        case State::as_it_was:
            text =
                swap ? Text(QT_TRANSLATE_NOOP("quarnelle", "The swap failed, and the collection is as it was:\n%1"),
                            {cause})
                     : Text(QT_TRANSLATE_NOOP("quarnelle", "The restore failed, and the collection is as it was:\n%1"),
                            {cause});
            line = swap
                       ? Text(QT_TRANSLATE_NOOP("quarnelle", "the swap failed, and the collection is as it was: %1"),
                              {cause})
                       : Text(QT_TRANSLATE_NOOP("quarnelle", "the restore failed, and the collection is as it was: %1"),
                              {cause});
            break;
        case State::back:
            text =
                swap
                    ? Text(QT_TRANSLATE_NOOP("quarnelle", "The swap failed, and the collection is back as it was:\n%1"),
                           {cause})
                    : Text(QT_TRANSLATE_NOOP("quarnelle",
                                             "The restore failed, and the collection is back as it was:\n%1"),
                           {cause});
            line =
                swap ? Text(QT_TRANSLATE_NOOP("quarnelle", "the swap failed, and the collection is back as it was: %1"),
                            {cause})
                     : Text(QT_TRANSLATE_NOOP("quarnelle",
                                              "the restore failed, and the collection is back as it was: %1"),
                            {cause});
            break;
        case State::gone:
            text = swap ? Text(QT_TRANSLATE_NOOP("quarnelle",
                                                 "The swap failed, and the collection is gone: another program "
                                                 "removed it meanwhile, and nothing was put in its place:\n%1"),
                               {cause})
                        : Text(QT_TRANSLATE_NOOP("quarnelle",
                                                 "The restore failed, and the collection is gone: another program "
                                                 "removed it meanwhile, and nothing was put in its place:\n%1"),
                               {cause});
            line = swap ? Text(QT_TRANSLATE_NOOP("quarnelle",
                                                 "the swap failed, and the collection is gone: another program "
                                                 "removed it meanwhile, and nothing was put in its place: %1"),
                               {cause})
                        : Text(QT_TRANSLATE_NOOP("quarnelle",
                                                 "the restore failed, and the collection is gone: another program "
                                                 "removed it meanwhile, and nothing was put in its place: %1"),
                               {cause});
            break;
    }
    if (!backup_.empty() && !drop) {
        text = Text(QT_TRANSLATE_NOOP("quarnelle", "%1\nThe backup stays: %2"), {text, backup_});
        line = Text(QT_TRANSLATE_NOOP("quarnelle", "%1; the backup stays: %2"), {line, backup_});
    }
    stop(Kind::error, action_.failed_title(), text, target_, line);
}

// `advice`: what to do by hand; by default, copy the backup over the collection.
[[noreturn]] void Placing::put_back_failed(const Text& cause, const Text& why, const std::string& file, Text advice) {
    if (advice.empty() && !backup_.empty()) {
        advice = Text(QT_TRANSLATE_NOOP("quarnelle", "With Traktor closed, copy the backup %1 over %2."),
                      {backup_, target_});
    }
    const bool swap = action_.swap;
    Text text;
    if (advice.empty()) {
        text = swap ? Text(QT_TRANSLATE_NOOP("quarnelle",
                                             "The swap failed, and the collection could not be put back as it "
                                             "was:\n%1\n%2"),
                           {cause, why})
                    : Text(QT_TRANSLATE_NOOP("quarnelle",
                                             "The restore failed, and the collection could not be put back as it "
                                             "was:\n%1\n%2"),
                           {cause, why});
    } else {
        text = swap ? Text(QT_TRANSLATE_NOOP("quarnelle",
                                             "The swap failed, and the collection could not be put back as it "
                                             "was:\n%1\n%2\n%3"),
                           {cause, why, advice})
                    : Text(QT_TRANSLATE_NOOP("quarnelle",
                                             "The restore failed, and the collection could not be put back as it "
                                             "was:\n%1\n%2\n%3"),
                           {cause, why, advice});
    }
    stop(Kind::error, action_.failed_title(), text, file, text);
}

}  // namespace quarnelle::swapping

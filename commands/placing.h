#pragma once
// The atomic placing of a file in the collection's place, which a swap and a restore both end
// with. Private to the commands library.

#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "commands/swap.h"
#include "platform/files.h"
#include "platform/temp_file.h"
#include "swap_common.h"

namespace quarnelle::swapping {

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
    Placing(platform::TempFile& source, std::string target, std::string original, std::string wanted,
            std::string backup, SwapOptions options, Action action);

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
    bool run();

private:
    void after_exchange();
    void replace();
    void read_back();
    void read_back(const std::string& placed);
    void give_rights(const platform::TempFile& file);
    void give_read_only(const std::string& path);
    std::string keep(const std::string& file);
    // What the collection is after a failure: as it was, gone (another program removed it), or
    // put back as it was.
    enum class State { as_it_was, gone, back };
    Text replace_error(const std::error_code& error) const;
    [[noreturn]] void fail_untouched(const Text& cause);
    [[noreturn]] void put_back(const Text& cause);
    [[noreturn]] void fail_with(State state, const Text& cause);
    [[noreturn]] void put_back_failed(const Text& cause, const Text& why, const std::string& file, Text advice = {});

    platform::TempFile& source_file_;
    const std::string source_;  // its name, which it forgets once it lets go of the file
    const std::string target_;
    const std::string original_;
    const std::string wanted_;
    const std::string backup_;
    const SwapOptions options_;
    const Action action_;
    WorkControl checking_;
    std::optional<platform::FileRights> rights_;
    bool backup_only_for_this_ = false;
    std::function<void()> placed_;
    // Where the file swapped out of the collection's place stands; "" after a rename.
    std::string swapped_out_;
};

}  // namespace quarnelle::swapping

#pragma once
// The backups a swap or a restore makes before it replaces the collection, and the checked copy
// each of them and the placing make. Private to the commands library.

#include <functional>
#include <string>
#include <string_view>

#include "commands/backups.h"
#include "commands/swap.h"
#include "platform/temp_file.h"

namespace quarnelle::swapping {

// Copies `from` into a new temporary file beside `target`, synced, closed and checked: the copy
// must read back with the digest `expected`, which takes the place of reading `from` once more
// beforehand (CopiedFileChanged when `from` itself no longer has it); ready to take its place.
platform::TempFile checked_copy(const std::string& from, const std::string& target, const std::string& expected,
                                const SwapOptions& options, std::string_view phase);

// Backs `file` (the collection, or the file its link leads to) up into `folder` under a name of
// quarnelle's for this moment (the next free second when that name is taken); `expected` is the
// digest it must have; a file that reads otherwise is refused with `changed` ("Collection
// changed"). `before_naming`, once the copy is checked, may refuse the backup still. Nothing
// changes when it fails: a backup is either whole, checked and in place, or not there at all, and
// the folders made for it go again.
std::string back_up(const std::string& file, const std::string& folder, const std::string& expected,
                    const SwapOptions& options, BackupReason reason, const Text& changed,
                    const std::function<void()>& before_naming = {});

}  // namespace quarnelle::swapping

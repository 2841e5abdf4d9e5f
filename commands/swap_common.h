#pragma once
// What the swap, the restore, their backups and their placing share: the failures they stop
// with, the names they give them, the fault steps and the digests they compare. Private to the
// commands library.

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/commands_testing.h"
#include "commands/messages.h"
#include "commands/swap.h"

namespace quarnelle::swapping {

using Kind = CommandFailure::Kind;
using Stage = CommandFailure::Stage;

// What a swap or a restore is called in its messages.
struct Action {
    std::string_view name;          // "swap"
    std::string_view failed_title;  // the box's title when it fails after the backup
};
inline constexpr Action kSwap{"swap", messages::kSwapFailedTitle};
inline constexpr Action kRestore{"restore", messages::kRestoreFailedTitle};

[[noreturn]] void stop(Kind kind, std::string_view title, const std::string& text, const std::string& file,
                       const std::string& one_line, Stage stage = Stage::swap);

[[noreturn]] void refuse(std::string_view title, const std::string& text, const std::string& file);

int64_t clock_seconds();

void fault_at(const SwapOptions& options, SwapStep step, const std::string& path);
// False where a test has the swap replace as where the system cannot exchange two files.
bool may_exchange(const SwapOptions& options);

std::string digest_of(const std::string& path, const WorkControl& control);

// The digest of a file, or "" when it cannot be read.
std::string digest_or_nothing(const std::string& path, const WorkControl& control);

}  // namespace quarnelle::swapping

#pragma once
// What the swap, the restore, their backups and their placing share: the failures they stop
// with, the names they give them, the fault steps and the digests they compare. Private to the
// commands library.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "commands/commands_testing.h"
#include "commands/messages.h"
#include "commands/swap.h"

namespace quarnelle::swapping {

using Kind = CommandFailure::Kind;
using Stage = CommandFailure::Stage;

// What a swap or a restore is called where the messages tell the two apart.
struct Action {
    std::string_view name;  // "swap"
    bool swap = true;
    // The box's title when it fails after the backup.
    const Text& failed_title() const { return swap ? messages::kSwapFailedTitle : messages::kRestoreFailedTitle; }
};
inline constexpr Action kSwap{"swap", true};
inline constexpr Action kRestore{"restore", false};

// A step of a swap or a restore that failed, with its reason as the DJ reads it.
class StepFailed : public std::runtime_error {
public:
    explicit StepFailed(Text reason) : std::runtime_error(reason.english()), reason_(std::move(reason)) {}
    const Text& reason() const { return reason_; }

private:
    Text reason_;
};

// Why a step failed: a StepFailed's reason, the words of any other error as they are.
Text reason_of(const std::exception& e);

[[noreturn]] void stop(Kind kind, const Text& title, const Text& text, const std::string& file, const Text& one_line,
                       Stage stage = Stage::swap);

[[noreturn]] void refuse(const Text& title, const Text& text, const std::string& file);

// The time for a backup's name, in seconds since 1970: the clock's, or a test's stand-in's.
int64_t clock_seconds(const SwapOptions& options);

void fault_at(const SwapOptions& options, SwapStep step, const std::string& path);
// False where a test has the swap replace as where the system cannot exchange two files.
bool may_exchange(const SwapOptions& options);

std::string digest_of(const std::string& path, const WorkControl& control);

// The digest of a file, or "" when it cannot be read.
std::string digest_or_nothing(const std::string& path, const WorkControl& control);

}  // namespace quarnelle::swapping

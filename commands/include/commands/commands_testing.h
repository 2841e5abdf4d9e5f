#pragma once
// What the commands' tests, and the companion's and the window's, reach beside their face: a swap
// or a restore made to fail at a chosen step, or to take the road of a system that cannot
// exchange two files, and stand-ins for the system's list of running programs and its clock.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarnelle {

// The points where a swap or a restore can be made to fail, each with the file it concerns: a
// block of a copy just copied and the copy written, not yet synced nor compared (the copy), the
// backup just named (the backup), the replace about to happen and just done (the collection),
// the last look at the collection right before a rename where no exchange is made, the exchange
// back of a collection written while swapping (the file swapped out), and the rename of such a
// file, when that fails, to a name of its own (the file).
enum class SwapStep {
    copy_block,
    copy_written,
    backup_made,
    before_replace,
    after_replace,
    last_look,
    exchange_back,
    keep_write
};

// Set through SwapOptions::faults.
struct SwapFaults {
    // Called at each step; what it throws fails the step.
    std::function<void(SwapStep, const std::string& path)> fault;
    // False: replace as where the system cannot exchange two files.
    bool exchange = true;
};

// Set through SwapOptions::stand_ins; each one not set is the system's own.
struct SwapStandIns {
    // The names of the running programs, nothing when they cannot be listed.
    std::function<std::optional<std::vector<std::string>>()> running_programs;
    // The time for a backup's name, in seconds since 1970.
    std::function<int64_t()> now;
};

}  // namespace quarnelle

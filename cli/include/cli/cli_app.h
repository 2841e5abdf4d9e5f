#pragma once
// quarnelle-cli: the scriptable twin of the window, over the same collection library.

#include <functional>
#include <ostream>
#include <string>

#include "commands/swap.h"

namespace quarnelle {

// What tests put into the companion's swaps and restores: called at each step, as
// SwapOptions::fault is.
struct CliSeams {
    std::function<void(SwapStep, const std::string& path)> swap_fault;
};

// Runs the command line with `argv` and writes to `out` and `err`. Returns the exit status:
// 0 on success (also when there is nothing to do), 1 on a failure, 2 on a usage error.
int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err, const CliSeams& seams = {});

}  // namespace quarnelle

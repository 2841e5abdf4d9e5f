#pragma once
// What the companion's tests reach beside its face: its swaps and restores made to fail at a
// chosen step.

#include <ostream>

#include "cli/cli_app.h"
#include "commands/commands_testing.h"

namespace quarnelle {

struct CliSeams {
    // Put into every swap and restore of the run.
    SwapFaults swap_faults;
};

// run_cli() with the seams.
int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err, const CliSeams& seams);

}  // namespace quarnelle

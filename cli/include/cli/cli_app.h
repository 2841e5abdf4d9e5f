#pragma once
// quarnelle-cli: the scriptable twin of the window, over the same collection library.

#include <ostream>

namespace quarnelle {

// Runs the command line with `argv` and writes to `out` and `err`. Returns the exit status:
// 0 on success (also when there is nothing to do), 1 on a failure, 2 on a usage error.
int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace quarnelle

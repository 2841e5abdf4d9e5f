#pragma once
// The programs that run on this machine, by name, so that quarnelle can refuse to replace a
// collection while Traktor is open; and the cores this process may run on.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quarnelle::platform {

// The names of the running programs as the system lists them: on Linux each process's name and
// the file name of its program ("Traktor Pro 4.exe" of a program run by wine), on macOS the
// process names (libproc), on Windows the program files (Toolhelp). Some names may come twice.
// Nothing when the list cannot be read at all: then nobody can tell whether Traktor runs.
std::optional<std::vector<std::string>> running_program_names();

// The cores this process may run on, at least 1: on Linux those of its affinity (narrowed by
// taskset or a container's cpuset), elsewhere all the machine has. A reading in parts uses no more
// threads than this: more only hold more parts in memory.
size_t usable_cores();

}  // namespace quarnelle::platform

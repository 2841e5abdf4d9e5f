#pragma once
// What the platform layer's tests reach beside its face: the steps behind a system call, run on
// what a test lays out instead of the machine's own state.

#include <optional>
#include <string>
#include <vector>

namespace quarnelle::platform::testing {

#if !defined(_WIN32) && !defined(__APPLE__)
// running_program_names() as read from `proc_folder`, a folder laid out as Linux's /proc (one
// folder per process, named by its number, with the files "comm" and "cmdline").
std::optional<std::vector<std::string>> program_names_in(const std::string& proc_folder);
#endif

}  // namespace quarnelle::platform::testing

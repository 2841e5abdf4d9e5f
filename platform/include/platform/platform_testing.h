#pragma once
// What the platform layer's tests reach beside its face: the steps behind a system call, run on
// what a test lays out instead of the machine's own state.

#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace quarnelle::platform::testing {

// A stand-in for the sync of a folder: it returns the error the sync gives (none for success).
// An empty function: the system's. Windows syncs no folder, and takes none.
void set_folder_sync(std::function<std::error_code(const std::string& folder)> sync);

// The name the first step of a Windows exchange moves the file of `b` to, beside it.
std::string aside_name(const std::string& b);

#ifdef _WIN32
// The two steps of a Windows exchange as tests stand in for them, each returning the system's
// error code (0 for success) and leaving the files as the system would: ReplaceFileW(replaced,
// replacement, aside), then MoveFileExW(from, to). Empty functions: the system's.
struct ExchangeSteps {
    std::function<unsigned long(const std::string& replaced, const std::string& replacement, const std::string& aside)>
        replace;
    std::function<unsigned long(const std::string& from, const std::string& to)> move;
};
void set_exchange_steps(ExchangeSteps steps);
#endif

#if !defined(_WIN32) && !defined(__APPLE__)
// running_program_names() as read from `proc_folder`, a folder laid out as Linux's /proc (one
// folder per process, named by its number, with the files "comm" and "cmdline").
std::optional<std::vector<std::string>> program_names_in(const std::string& proc_folder);
#endif

}  // namespace quarnelle::platform::testing

// The running programs on Windows, from a Toolhelp snapshot.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h:
#include <tlhelp32.h>

#include <algorithm>
#include <thread>

#include "platform/processes.h"

namespace quarnelle::platform {
namespace {

std::string narrow(const wchar_t* utf16) {
    // Length -1 makes the count include the terminating zero: "a.exe" gives 6, an empty name 1 and
    // a failure 0, so 1 or less means no text.
    int n = ::WideCharToMultiByte(CP_UTF8, 0, utf16, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string out(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16, -1, out.data(), n, nullptr, nullptr);
    out.pop_back();  // the terminating zero
    return out;
}

}  // namespace

std::optional<std::vector<std::string>> running_program_names() {
    std::vector<std::string> names;
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return std::nullopt;
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the structure's size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more; more = ::Process32NextW(snapshot, &entry)) {
        names.push_back(narrow(entry.szExeFile));
    }
    ::CloseHandle(snapshot);
    // A snapshot without a single entry counts as unreadable, so the caller does not take it for
    // proof that a program is not running.
    if (names.empty()) return std::nullopt;
    return names;
}

// hardware_concurrency() may return 0 when the count is unknown; the maximum keeps the promised 1.
size_t usable_cores() { return std::max(1u, std::thread::hardware_concurrency()); }

}  // namespace quarnelle::platform

// The operating system's side of files.h for Windows. Paths come in as UTF-8 and go to Win32 as
// UTF-16; beyond MAX_PATH they take the "\\?\" form of their full path.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h:
#include <fcntl.h>
#include <io.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/platform_testing.h"

namespace quarnelle::platform {
namespace {

std::wstring wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string narrow(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    int n =
        ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// The path as Win32 takes it. Short paths go as they are; long ones as "\\?\" and their full
// path, which GetFullPathNameW also gives backslashes and rids of "." and "..".
std::wstring win_path(const std::string& path) {
    std::wstring w = wide(path);
    // CreateDirectoryW allows 12 characters less than MAX_PATH.
    if (w.size() < MAX_PATH - 12 || w.starts_with(L"\\\\?\\")) return w;
    DWORD n = ::GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
    if (n == 0) return w;
    std::wstring full(n, L'\0');
    n = ::GetFullPathNameW(w.c_str(), n, full.data(), nullptr);
    full.resize(n);
    if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// The system's error as an errno value where there is one, so that its text reads as on POSIX.
std::error_code error_of(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_PATHNAME:
            return std::make_error_code(std::errc::no_such_file_or_directory);
        case ERROR_ACCESS_DENIED:
            return std::make_error_code(std::errc::permission_denied);
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return held_by_another_program();
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return std::make_error_code(std::errc::file_exists);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return std::make_error_code(std::errc::no_space_on_device);
        case ERROR_DIRECTORY:
            return std::make_error_code(std::errc::not_a_directory);
        case ERROR_WRITE_PROTECT:
            return std::make_error_code(std::errc::read_only_file_system);
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return std::make_error_code(std::errc::not_enough_memory);
        case ERROR_FILENAME_EXCED_RANGE:
            return std::make_error_code(std::errc::filename_too_long);
        case ERROR_INVALID_NAME:
            return std::make_error_code(std::errc::invalid_argument);
        default:
            return {static_cast<int>(code), std::system_category()};
    }
}

std::error_code last_error() { return error_of(::GetLastError()); }

// Runs `attempt` until it succeeds, fails for another reason than a file held open by another
// program without sharing (OneDrive, an antivirus: they let go after a moment), or about two
// seconds have passed. Returns what the last attempt returned; GetLastError() tells why.
template <typename Attempt>
auto retrying_while_held(Attempt attempt) {
    for (int tries = 1;; ++tries) {
        auto result = attempt();
        const DWORD code = ::GetLastError();
        const bool held = code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
        if (result || !held || tries == 20) return result;
        ::Sleep(100);
        ::SetLastError(code);
    }
}

// 100-nanosecond steps since 1601 as nanoseconds since 1970: the steps since 1601 times 100 would
// not fit in 64 bits.
int64_t nanoseconds_since_1970(const FILETIME& t) {
    constexpr int64_t kStepsFrom1601To1970 = 116'444'736'000'000'000LL;
    const auto steps = static_cast<int64_t>((uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime);
    return (steps - kStepsFrom1601To1970) * 100;
}

HANDLE handle_of(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// Opens a file or folder only to ask about it; symbolic links are followed.
HANDLE open_to_inspect(const std::string& path) {
    return ::CreateFileW(win_path(path).c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

std::optional<BY_HANDLE_FILE_INFORMATION> information(const std::string& path) {
    if (path.empty()) return std::nullopt;
    HANDLE h = open_to_inspect(path);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    bool ok = ::GetFileInformationByHandle(h, &info) != 0;
    ::CloseHandle(h);
    if (!ok) return std::nullopt;
    return info;
}

bool is_folder_attribute(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

std::optional<std::string> known_folder(REFKNOWNFOLDERID id) {
    PWSTR found = nullptr;
    std::optional<std::string> path;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &found))) path = narrow(found);
    ::CoTaskMemFree(found);
    return path;
}

// True for two spellings of one folder as Windows compares names: either separator, any letter
// case, no separator at the end.
bool same_path_text(const std::string& a, const std::string& b) {
    auto plain = [](const std::string& path) {
        std::wstring wide = win_path(path);
        for (wchar_t& c : wide) c = c == L'/' ? L'\\' : c;
        while (wide.size() > 1 && wide.back() == L'\\') wide.pop_back();
        return wide;
    };
    return ::CompareStringOrdinal(plain(a).c_str(), -1, plain(b).c_str(), -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

void close_handle(intptr_t handle) { ::CloseHandle(handle_of(handle)); }

// ---- InputFile -------------------------------------------------------------------------

InputFile InputFile::open(const std::string& path, std::error_code& error) {
    InputFile file;
    const std::wstring wide_path = win_path(path);
    HANDLE h = retrying_while_held([&]() -> HANDLE {
        HANDLE opened =
            ::CreateFileW(wide_path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        return opened == INVALID_HANDLE_VALUE ? nullptr : opened;
    });
    if (h == nullptr) {
        error = last_error();
        return file;
    }
    file.handle_ = reinterpret_cast<intptr_t>(h);
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileInformationByHandle(h, &info)) {
        file.folder_ = is_folder_attribute(info.dwFileAttributes);
        file.regular_ = !file.folder_ && ::GetFileType(h) == FILE_TYPE_DISK;
        if (!file.folder_) file.size_ = (uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    }
    error.clear();
    return file;
}

size_t InputFile::read_at(uint64_t offset, char* buffer, size_t length, std::error_code& error) const {
    if (folder_) {
        // As POSIX reports reading a folder.
        error = std::make_error_code(std::errc::is_a_directory);
        return 0;
    }
    // Each read names its own offset, so threads reading one file do not disturb each other.
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD n = 0;
    const DWORD want = static_cast<DWORD>(std::min<size_t>(length, 1u << 30));
    if (!::ReadFile(handle_of(handle_), buffer, want, &n, &at)) {
        DWORD code = ::GetLastError();
        if (code == ERROR_HANDLE_EOF) {
            error.clear();
            return 0;
        }
        error = error_of(code);
        return 0;
    }
    error.clear();
    return n;
}

// ---- OutputFile ------------------------------------------------------------------------

OutputFile OutputFile::create_new(const std::string& path, std::error_code& error) {
    OutputFile file;
    HANDLE h = ::CreateFileW(win_path(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = last_error();
        return file;
    }
    file.handle_ = reinterpret_cast<intptr_t>(h);
    error.clear();
    return file;
}

void OutputFile::write(std::string_view bytes, std::error_code& error) {
    while (!bytes.empty()) {
        DWORD n = 0;
        const DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
        if (!::WriteFile(handle_of(handle_), bytes.data(), want, &n, nullptr)) {
            error = last_error();
            return;
        }
        bytes.remove_prefix(n);
        written_ += n;
    }
    error.clear();
}

// Windows copies a file's bytes through the program.
bool OutputFile::system_copy(const InputFile&, uint64_t, size_t, size_t&, std::error_code&) { return false; }

void OutputFile::start_writeback() {
    // Windows writes back on its own; FlushFileBuffers in sync() waits for the rest.
    handed_over_ = written_;
}

void OutputFile::sync(std::error_code& error) {
    if (!::FlushFileBuffers(handle_of(handle_))) {
        error = last_error();
        return;
    }
    error.clear();
}

void OutputFile::give_to_owner_of(const std::string&, std::error_code& error) { error.clear(); }

void OutputFile::close(std::error_code& error) {
    HANDLE h = handle_of(std::exchange(handle_, kNoHandle));
    if (!::CloseHandle(h)) {
        error = last_error();
        return;
    }
    error.clear();
}

// ---- Names in folders -------------------------------------------------------------------

void replace_file(const std::string& from, const std::string& to, std::error_code& error) {
    if (is_directory(to)) {
        // Windows says "access denied"; the reason is the one POSIX gives.
        error = std::make_error_code(std::errc::is_a_directory);
        return;
    }
    // Replaces a file or a symbolic link at `to`, and returns once the rename is on the disk. A
    // read-only file is replaced too, as on POSIX, where the folder's rights decide.
    const std::wstring wide_from = win_path(from);
    const std::wstring wide_to = win_path(to);
    const DWORD attributes = ::GetFileAttributesW(wide_to.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        ::SetFileAttributesW(wide_to.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
    }
    if (!retrying_while_held([&] {
            return ::MoveFileExW(wide_from.c_str(), wide_to.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        })) {
        error = last_error();
        if (attributes != INVALID_FILE_ATTRIBUTES) ::SetFileAttributesW(wide_to.c_str(), attributes);
        return;
    }
    error.clear();
}

void rename_new(const std::string& from, const std::string& to, std::error_code& error) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails where anything stands at `to`.
    const std::wstring wide_from = win_path(from);
    const std::wstring wide_to = win_path(to);
    if (!retrying_while_held(
            [&] { return ::MoveFileExW(wide_from.c_str(), wide_to.c_str(), MOVEFILE_WRITE_THROUGH); })) {
        error = last_error();
        return;
    }
    error.clear();
}

void link_new(const std::string&, const std::string&, std::error_code& error) {
    // A file with two names could not be exchanged by ReplaceFileW as one with one: a taken-over
    // file is moved on Windows.
    error = std::make_error_code(std::errc::operation_not_supported);
}

// Windows makes a new name durable with MOVEFILE_WRITE_THROUGH; there is no folder to sync.
void testing::set_folder_sync(std::function<std::error_code(const std::string& folder)>) {}

void FileLock::give_rights(const FileRights&, std::error_code& error) const {
    // The read-only attribute alone is copied, once the file stands in its place: it gives no
    // file to anybody.
    error = handle_ == kNoHandle ? std::make_error_code(std::errc::bad_file_descriptor) : std::error_code{};
}

// Windows gives no process another user's rights the way root can: nothing to take.
OwnersRights::OwnersRights(const std::string&) {}
OwnersRights::~OwnersRights() = default;

namespace {

DWORD system_replace(const std::wstring& replaced, const std::wstring& replacement, const std::wstring& aside) {
    if (::ReplaceFileW(replaced.c_str(), replacement.c_str(), aside.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                       nullptr)) {
        return ERROR_SUCCESS;
    }
    return ::GetLastError();
}

DWORD system_move(const std::wstring& from, const std::wstring& to) {
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) ? ERROR_SUCCESS : ::GetLastError();
}

testing::ExchangeSteps& exchange_steps() {
    static testing::ExchangeSteps steps;
    return steps;
}

// A step that returns the system's error code, tried again while another program holds a file.
template <typename Step>
DWORD step_retrying(Step step) {
    DWORD code = ERROR_SUCCESS;
    retrying_while_held([&] {
        code = step();
        ::SetLastError(code);
        return code == ERROR_SUCCESS;
    });
    return code;
}

}  // namespace

void testing::set_exchange_steps(ExchangeSteps steps) { exchange_steps() = std::move(steps); }

void exchange_files(const std::string& a, const std::string& b, std::error_code& error, std::string* b_went_to) {
    // ReplaceFileW puts `a` in the place of `b` and moves the file of `b` aside under a third
    // name, which then takes the name of `a`. Where `a` is itself that name (the exchange back of
    // a file the first step left aside, which may be the only copy of another program's write),
    // the file of `b` goes aside under a name of its own: nothing at `a` is taken for a leftover.
    std::string aside = testing::aside_name(b);
    if (aside == a) aside = testing::aside_name(a);
    std::string went_to = a;
    const std::wstring wide_a = win_path(a);
    const std::wstring wide_b = win_path(b);
    const std::wstring wide_aside = win_path(aside);
    const testing::ExchangeSteps& steps = exchange_steps();
    auto replace = [&] {
        return steps.replace ? steps.replace(b, a, aside) : system_replace(wide_b, wide_a, wide_aside);
    };
    auto move = [&](const std::string& from, const std::wstring& wide_from, const std::string& to,
                    const std::wstring& wide_to) {
        return steps.move ? steps.move(from, to) : system_move(wide_from, wide_to);
    };
    auto report = [&] {
        if (b_went_to != nullptr) *b_went_to = went_to;
    };
    // One left by an exchange killed between its steps holds what a backup holds, as long as `b`
    // stands; without `b` it is the only copy of the collection and stays.
    if (path_exists(aside)) {
        if (!path_exists(b)) {
            went_to = aside;
            report();
            error = left_aside();
            return;
        }
        ::DeleteFileW(wide_aside.c_str());
    }
    // ReplaceFileW refuses to replace a read-only file: the attribute goes for the exchange, and
    // comes back on a failure (the caller gives the new file the rights of the old one).
    const DWORD attributes = ::GetFileAttributesW(wide_b.c_str());
    const bool read_only = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (read_only) ::SetFileAttributesW(wide_b.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});

    const DWORD code = step_retrying(replace);
    if (code == ERROR_SUCCESS) {
        // The exchange stands; where the file of `b` cannot take the name of `a`, it stays aside.
        if (step_retrying([&] { return move(aside, wide_aside, a, wide_a); }) != ERROR_SUCCESS) went_to = aside;
        report();
        error.clear();
        return;
    }
    // ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 (and any other failure that leaves nothing at `b`): the
    // file of `b` stands aside; it takes its name back.
    if (!path_exists(b) && path_exists(aside) &&
        step_retrying([&] { return move(aside, wide_aside, b, wide_b); }) != ERROR_SUCCESS) {
        went_to = aside;
        report();
        error = left_aside();
        return;
    }
    if (read_only) ::SetFileAttributesW(wide_b.c_str(), attributes);
    report();
    error = code == ERROR_CALL_NOT_IMPLEMENTED || code == ERROR_NOT_SUPPORTED || code == ERROR_INVALID_FUNCTION
                ? std::make_error_code(std::errc::operation_not_supported)
                : error_of(code);
}

std::optional<FileRights> file_rights(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(win_path(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    FileRights rights;
    rights.read_only = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    return rights;
}

void set_file_rights(const std::string& path, const FileRights& rights, std::error_code& error) {
    const std::wstring wide_path = win_path(path);
    const DWORD attributes = ::GetFileAttributesW(wide_path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        error = last_error();
        return;
    }
    const DWORD wanted =
        rights.read_only ? attributes | FILE_ATTRIBUTE_READONLY : attributes & ~DWORD{FILE_ATTRIBUTE_READONLY};
    if (wanted != attributes && !::SetFileAttributesW(wide_path.c_str(), wanted)) {
        error = last_error();
        return;
    }
    error.clear();
}

std::optional<std::string> link_target(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(win_path(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return std::nullopt;
    HANDLE h = open_to_inspect(path);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    std::wstring final_path(32768, L'\0');
    const DWORD n = ::GetFinalPathNameByHandleW(h, final_path.data(), static_cast<DWORD>(final_path.size()),
                                                FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    ::CloseHandle(h);
    if (n == 0 || n >= final_path.size()) return std::nullopt;
    final_path.resize(n);
    // "\\?\C:\…" for a local path, "\\?\UNC\server\…" for a share.
    if (final_path.starts_with(L"\\\\?\\UNC\\"))
        final_path = L"\\\\" + final_path.substr(8);
    else if (final_path.starts_with(L"\\\\?\\"))
        final_path = final_path.substr(4);
    return narrow(final_path);
}

void remove_file(const std::string& path) {
    const std::wstring wide_path = win_path(path);
    retrying_while_held([&] { return ::DeleteFileW(wide_path.c_str()); });
}

namespace {
// The lock covers one byte far beyond any end of file, so that it keeps nobody from reading or
// writing the file's bytes (Windows' byte-range locks are binding on reads and writes).
constexpr DWORD kLockOffsetHigh = 0x40000000;
}  // namespace

FileLock FileLock::try_acquire(const std::string& path) {
    FileLock lock;
    // Every sharing allowed: the holder goes on writing, reading, renaming and removing it.
    HANDLE h =
        ::CreateFileW(win_path(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return lock;
    OVERLAPPED where{};
    where.OffsetHigh = kLockOffsetHigh;
    if (!::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where)) {
        ::CloseHandle(h);
        return lock;
    }
    lock.handle_ = reinterpret_cast<intptr_t>(h);
    return lock;
}

FileLock FileLock::acquire_made(const std::string& path, bool wait, std::error_code& error) {
    FileLock lock;
    HANDLE h = ::CreateFileW(win_path(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = last_error();
        return lock;
    }
    if (::GetFileType(h) != FILE_TYPE_DISK) {
        error = std::make_error_code(std::errc::invalid_argument);
        ::CloseHandle(h);
        return lock;
    }
    // A few seconds of tries rather than a wait without end: a holder that hangs must not hang
    // this program with it.
    for (int tries = 0;; ++tries) {
        OVERLAPPED where{};
        where.OffsetHigh = kLockOffsetHigh;
        if (::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where)) break;
        const DWORD code = ::GetLastError();
        if (code != ERROR_LOCK_VIOLATION || !wait || tries == 500) {
            error = code == ERROR_LOCK_VIOLATION ? std::make_error_code(std::errc::resource_unavailable_try_again)
                                                 : last_error();
            ::CloseHandle(h);
            return lock;
        }
        ::Sleep(10);
    }
    error.clear();
    lock.handle_ = reinterpret_cast<intptr_t>(h);
    return lock;
}

bool is_regular_file(const std::string& path) {
    auto info = information(path);
    return info && !is_folder_attribute(info->dwFileAttributes);
}

bool is_directory(const std::string& path) {
    auto info = information(path);
    return info && is_folder_attribute(info->dwFileAttributes);
}

bool path_exists(const std::string& path) {
    return !path.empty() && ::GetFileAttributesW(win_path(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool standard_error_is_terminal() {
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

bool is_same_file_entry(const std::string& path, const std::string& other) {
    DWORD attributes = ::GetFileAttributesW(win_path(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return false;
    auto a = information(path);
    auto b = information(other);
    return a && b && a->dwVolumeSerialNumber == b->dwVolumeSerialNumber && a->nFileIndexHigh == b->nFileIndexHigh &&
           a->nFileIndexLow == b->nFileIndexLow;
}

std::optional<std::pair<uint64_t, uint64_t>> file_identity(const std::string& path) {
    auto info = information(path);
    if (!info) return std::nullopt;
    return std::make_pair(uint64_t{info->dwVolumeSerialNumber},
                          (uint64_t{info->nFileIndexHigh} << 32) | info->nFileIndexLow);
}

int64_t file_time_now() {
    FILETIME t{};
    ::GetSystemTimeAsFileTime(&t);
    return nanoseconds_since_1970(t);
}

LocalTime local_time(int64_t seconds_since_1970) {
    // 100-nanosecond steps since 1601, then the time zone's rules of that date.
    const uint64_t steps = static_cast<uint64_t>(seconds_since_1970 + 11'644'473'600LL) * 10'000'000;
    const FILETIME utc{static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
    SYSTEMTIME universal{};
    SYSTEMTIME local{};
    if (!::FileTimeToSystemTime(&utc, &universal) || !::SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local)) {
        local = universal;
    }
    return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
}

std::optional<int64_t> modification_time(const std::string& path) {
    auto info = information(path);
    if (!info) return std::nullopt;
    return nanoseconds_since_1970(info->ftLastWriteTime);
}

std::optional<std::vector<std::string>> folder_names(const std::string& path) {
    std::string pattern = path;
    if (!pattern.empty() && pattern.back() != '/' && pattern.back() != '\\') pattern += '\\';
    pattern += '*';
    WIN32_FIND_DATAW found{};
    HANDLE h = ::FindFirstFileW(win_path(pattern).c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) {
        if (::GetLastError() == ERROR_FILE_NOT_FOUND) return std::vector<std::string>{};  // an empty folder
        return std::nullopt;
    }
    std::vector<std::string> names;
    do {
        std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(narrow(name));
    } while (::FindNextFileW(h, &found));
    const bool complete = ::GetLastError() == ERROR_NO_MORE_FILES;
    ::FindClose(h);
    if (!complete) return std::nullopt;
    return names;
}

bool create_folders(const std::string& path) {
    if (path.empty()) return false;
    // Every prefix that ends before a separator, then the whole path; existing ones are fine.
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] == '/' || path[i] == '\\') ::CreateDirectoryW(win_path(path.substr(0, i)).c_str(), nullptr);
    }
    ::CreateDirectoryW(win_path(path).c_str(), nullptr);
    return is_directory(path);
}

void make_folders_below(const std::string& base, const std::vector<std::string>& parts,
                        const std::optional<FileRights>&, std::error_code& error) {
    // Windows has no owner to give here; a junction or a link in the place of a folder is refused,
    // as on POSIX.
    std::string path = base;
    for (const std::string& part : parts) {
        if (!path.empty()) path += separator_of(base);
        path += part;
        const std::wstring wide = win_path(path);
        if (!::CreateDirectoryW(wide.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
            error = last_error();
            return;
        }
        const DWORD attributes = ::GetFileAttributesW(wide.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            error = last_error();
            return;
        }
        if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return;
        }
        if (!is_folder_attribute(attributes)) {
            error = std::make_error_code(std::errc::not_a_directory);
            return;
        }
    }
    error.clear();
}

bool create_own_folders(const std::string& path) {
    // A new folder is its maker's, and there is no root that works in another user's home.
    return create_folders(path);
}

// ---- The user's folders -------------------------------------------------------------------

std::string home_folder() {
    if (const wchar_t* profile = ::_wgetenv(L"USERPROFILE"); profile != nullptr && *profile != L'\0') {
        return narrow(profile);
    }
    return known_folder(FOLDERID_Profile).value_or("C:\\");
}

std::string documents_folder() { return known_folder(FOLDERID_Documents).value_or(home_folder() + "/Documents"); }

std::string settings_folder() {
    // A home of its own given in USERPROFILE (a test, or a run in another user's name) keeps its
    // settings in its own AppData, as that user's programs do.
    const std::string home = home_folder();
    const std::optional<std::string> profile = known_folder(FOLDERID_Profile);
    const std::optional<std::string> roaming = known_folder(FOLDERID_RoamingAppData);
    if (!roaming || (profile && !same_path_text(home, *profile))) return home + "\\AppData\\Roaming";
    return *roaming;
}

size_t last_separator(std::string_view path) { return path.find_last_of("/\\"); }

std::vector<std::string> arguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide_argv = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide_argv == nullptr) return {argv, argv + argc};
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i) args.push_back(narrow(wide_argv[i]));
    ::LocalFree(wide_argv);
    return args;
}

void prepare_standard_streams() {
    ::SetConsoleOutputCP(CP_UTF8);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

}  // namespace quarnelle::platform

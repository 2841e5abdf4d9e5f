#pragma once
// Small helpers for tests that work with files.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/text.h"

namespace quarnelle::testing {

// A fresh folder under the system's temporary folder, removed with everything inside it.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ =
            std::filesystem::temp_directory_path() / ("quarnelle-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void write_file(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
    out.close();
    if (!out) throw std::runtime_error("the test cannot write " + path);
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder's names, sorted.
inline std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (!std::filesystem::is_directory(folder)) return names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The folder of real Traktor files shared beside the project, or "" when it is absent.
inline std::string real_nml_dir() {
    for (const char* candidate :
         {QUARNELLE_SOURCE_DIR "/../shared/real-nml", QUARNELLE_SOURCE_DIR "/../../shared/real-nml"}) {
        if (std::filesystem::is_directory(candidate)) return candidate;
    }
    return {};
}

// The English of each text, as the companion writes them.
inline std::vector<std::string> english(const std::vector<Text>& texts) {
    std::vector<std::string> lines;
    for (const Text& text : texts) lines.push_back(text.english());
    return lines;
}

}  // namespace quarnelle::testing

namespace quarnelle {
// A text in a test's message: its English.
inline std::ostream& operator<<(std::ostream& out, const Text& text) { return out << text.english(); }
}  // namespace quarnelle

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "platform/files.h"

namespace quarnelle::testing {

// Checks, when it goes out of scope, that a file kept its bytes and its modification time:
// no operation may ever change the main collection file.
class Unchanged {
public:
    explicit Unchanged(std::string path)
        : path_(std::move(path)), bytes_(read_file(path_)), mtime_(platform::modification_time(path_)) {}
    ~Unchanged() {
        if (!std::filesystem::exists(path_)) return;  // a test that removes it on purpose
        EXPECT_EQ(read_file(path_), bytes_) << path_ << " changed";
        EXPECT_EQ(platform::modification_time(path_), mtime_) << path_ << " was touched";
    }
    Unchanged(const Unchanged&) = delete;
    Unchanged& operator=(const Unchanged&) = delete;

private:
    std::string path_;
    std::string bytes_;
    std::optional<int64_t> mtime_;
};

// Appends `bytes` to a file in place: the same file, as a program that writes into it.
inline void append_file(const std::string& path, std::string_view bytes) {
    std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::app);
    out << bytes;
}

// Sets an environment variable of this process.
inline void set_env(const char* name, const std::string& value) {
#ifdef _WIN32
    ::_putenv_s(name, value.c_str());
#else
    ::setenv(name, value.c_str(), 1);
#endif
}

// Sets the modification time of a file or folder to `seconds` before now. (A folder's time
// cannot be set through std::filesystem on Windows.)
inline void set_modification_time(const std::string& path, int seconds) {
#ifdef _WIN32
    const std::wstring wide_path = std::filesystem::path(path).wstring();
    HANDLE h = ::CreateFileW(wide_path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << path;
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER t{};
    t.LowPart = now.dwLowDateTime;
    t.HighPart = now.dwHighDateTime;
    t.QuadPart -= static_cast<ULONGLONG>(seconds) * 10'000'000;
    FILETIME then{t.LowPart, t.HighPart};
    EXPECT_TRUE(::SetFileTime(h, nullptr, nullptr, &then));
    ::CloseHandle(h);
#else
    std::filesystem::last_write_time(path,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::seconds(seconds));
#endif
}

// A file's modification time exactly as the system keeps it, to be put back later (a file
// rewritten with its time kept, as a coarse clock would show it).
struct KeptTime {
    std::string path;
#ifdef _WIN32
    FILETIME time{};
    explicit KeptTime(std::string p) : path(std::move(p)) {
        HANDLE h = ::CreateFileW(std::filesystem::path(path).wstring().c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        ::GetFileTime(h, nullptr, nullptr, &time);
        ::CloseHandle(h);
    }
    void put_back() const {
        HANDLE h = ::CreateFileW(std::filesystem::path(path).wstring().c_str(), FILE_WRITE_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        ::SetFileTime(h, nullptr, nullptr, &time);
        ::CloseHandle(h);
    }
#else
    std::filesystem::file_time_type time;
    explicit KeptTime(std::string p) : path(std::move(p)), time(std::filesystem::last_write_time(path)) {}
    void put_back() const { std::filesystem::last_write_time(path, time); }
#endif
};

#ifndef _WIN32
// The exit status of a child process that runs `body` (99 where it throws), or 128 + the signal
// that ended it: for tests that take another user's rights, change process limits or are killed
// midway.
inline int child_status(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int status = 99;
        try {
            status = body();
        } catch (...) {
        }
        ::_exit(status);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// True when a child process ran `body` to its end and it returned true.
inline bool in_child(const std::function<bool()>& body) {
    return child_status([&] { return body() ? 0 : 1; }) == 0;
}

// A folder in which no new file can be made while this lives: its write permission taken away,
// or, for root, who writes anyway, the immutable attribute (chattr +i). `made` is false where
// neither works (a file system without the attribute).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
        if (::geteuid() == 0) {
            made = std::system(("chattr +i '" + folder_ + "' 2>/dev/null").c_str()) == 0;
        } else {
            std::filesystem::permissions(folder_,
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            made = true;
        }
    }
    ~ReadOnlyFolder() {
        if (::geteuid() == 0) {
            if (made) (void)std::system(("chattr -i '" + folder_ + "'").c_str());
        } else {
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool made = false;

private:
    std::string folder_;
};
#endif

// The variable that names the home folder: HOME, or USERPROFILE on Windows.
#ifdef _WIN32
inline constexpr const char* kHomeVariable = "USERPROFILE";
#else
inline constexpr const char* kHomeVariable = "HOME";
#endif

// A home folder of its own for every run of a test program, for tests whose commands remember
// things in the settings (register it once per program with AddGlobalTestEnvironment).
class ScratchHome : public ::testing::Environment {
public:
    void SetUp() override { set_env(kHomeVariable, home_.path().string()); }

private:
    TempDir home_;
};

struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// Runs a program with `args` to its end, with its output and errors in `out_file` and `err_file`
// and no input; -1 as the status when it could not run or did not end normally.
inline ProgramRun run_program(const std::vector<std::string>& args, const std::string& out_file,
                              const std::string& err_file) {
    int status = -1;
#ifdef _WIN32
    auto wide = [](const std::string& s) {
        std::wstring w(static_cast<size_t>(::MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, nullptr, 0)), L'\0');
        ::MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, w.data(), static_cast<int>(w.size()));
        w.pop_back();
        return w;
    };
    // Each argument quoted as the C runtime reads it back: backslashes doubled before a quote.
    std::wstring line;
    for (const std::string& arg : args) {
        std::wstring w = wide(arg);
        line += L'"';
        size_t backslashes = 0;
        for (wchar_t c : w) {
            if (c == L'\\') {
                ++backslashes;
            } else {
                if (c == L'"') line.append(backslashes + 1, L'\\');
                backslashes = 0;
            }
            line += c;
        }
        line.append(backslashes, L'\\');
        line += L"\" ";
    }
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    auto open_output = [&](const std::string& path) {
        return ::CreateFileW(wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    // ERROR_INTERNAL_ERROR: the new process ended while the system was still starting it, before
    // the program's first instruction. Under wine that happens about once in ten thousand
    // starts (the new process finds the address of its shared user data taken); nothing of the
    // program ran, so it is started again, with fresh output files.
    DWORD start_error = ERROR_INTERNAL_ERROR;
    for (int attempt = 0; attempt < 3 && start_error == ERROR_INTERNAL_ERROR; ++attempt) {
        HANDLE out = open_output(out_file);
        HANDLE err = open_output(err_file);
        HANDLE in = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                                  nullptr);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = in;
        startup.hStdOutput = out;
        startup.hStdError = err;
        PROCESS_INFORMATION process{};
        std::wstring command_line = line;
        const bool started = ::CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                              &startup, &process);
        start_error = started ? ERROR_SUCCESS : ::GetLastError();
        if (started) {
            ::WaitForSingleObject(process.hProcess, INFINITE);
            DWORD code = 0;
            if (::GetExitCodeProcess(process.hProcess, &code)) status = static_cast<int>(code);
            ::CloseHandle(process.hProcess);
            ::CloseHandle(process.hThread);
        }
        for (HANDLE h : {in, out, err}) ::CloseHandle(h);
    }
    if (start_error != ERROR_SUCCESS) {
        return {status, "", "cannot start " + args.front() + ": error " + std::to_string(start_error)};
    }
#else
    pid_t pid = ::fork();
    if (pid == 0) {
        int in = ::open("/dev/null", O_RDONLY);
        int out = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) ::_exit(127);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int raw = 0;
    if (pid > 0 && ::waitpid(pid, &raw, 0) == pid && WIFEXITED(raw)) status = WEXITSTATUS(raw);
#endif
    return {status, read_file(out_file), read_file(err_file)};
}

}  // namespace quarnelle::testing

// The running programs on Linux (/proc) and macOS (libproc).
#include "platform/platform_testing.h"
#include "platform/processes.h"

#ifdef __APPLE__
#include <libproc.h>
#include <sys/param.h>
#include <sys/proc_info.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string_view>
#include <thread>

namespace quarnelle::platform {
namespace {

// What follows the last "/" or "\" (wine gives Windows paths as a program's first argument).
std::string name_after_any_separator(std::string_view path) {
    const size_t separator = path.find_last_of("/\\");
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

}  // namespace

#ifdef __APPLE__

std::optional<std::vector<std::string>> running_program_names() {
    std::vector<std::string> names;
    int count = ::proc_listallpids(nullptr, 0);
    if (count <= 0) return std::nullopt;
    std::vector<pid_t> pids(static_cast<size_t>(count) + 64);
    count = ::proc_listallpids(pids.data(), static_cast<int>(pids.size() * sizeof(pid_t)));
    if (count <= 0) return std::nullopt;
    for (int i = 0; i < count; ++i) {
        char name[2 * MAXCOMLEN + 1] = {};
        if (::proc_name(pids[static_cast<size_t>(i)], name, sizeof name) > 0) names.emplace_back(name);
        char path[PROC_PIDPATHINFO_MAXSIZE] = {};
        if (::proc_pidpath(pids[static_cast<size_t>(i)], path, sizeof path) > 0)
            names.push_back(name_after_any_separator(path));
    }
    return names;
}

#else

namespace {

// A small file of /proc, whole; "" when it cannot be read (the process ended meanwhile).
std::string read_proc_file(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string content;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        content.append(buffer, static_cast<size_t>(n));
        if (content.size() > 65536) break;
    }
    ::close(fd);
    return content;
}

}  // namespace

std::optional<std::vector<std::string>> running_program_names() { return testing::program_names_in("/proc"); }

std::optional<std::vector<std::string>> testing::program_names_in(const std::string& proc_folder) {
    std::vector<std::string> names;
    DIR* proc = ::opendir(proc_folder.c_str());
    if (proc == nullptr) return std::nullopt;
    // readdir() ends the list with errno untouched; an error ends it early, and a list that may
    // lack Traktor is no list.
    errno = 0;
    while (const dirent* entry = ::readdir(proc)) {
        std::string_view pid = entry->d_name;
        if (pid.empty() || !std::isdigit(static_cast<unsigned char>(pid.front()))) continue;
        const std::string folder = proc_folder + "/" + std::string(pid) + "/";
        // The process's name, cut at 15 bytes by the kernel ...
        std::string comm = read_proc_file(folder + "comm");
        if (!comm.empty() && comm.back() == '\n') comm.pop_back();
        if (!comm.empty()) names.push_back(comm);
        // ... and its program's file name in full, from the first argument.
        const std::string cmdline = read_proc_file(folder + "cmdline");
        const std::string first = cmdline.substr(0, cmdline.find('\0'));
        if (!first.empty()) names.push_back(name_after_any_separator(first));
        errno = 0;
    }
    const bool complete = errno == 0;
    ::closedir(proc);
    if (!complete) return std::nullopt;
    // Not even this program: /proc is not what it should be.
    if (names.empty()) return std::nullopt;
    return names;
}

#endif

size_t usable_cores() {
#ifndef __APPLE__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) {
        return static_cast<size_t>(CPU_COUNT(&set));
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace quarnelle::platform

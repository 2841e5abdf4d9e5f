// The operating system's side of files.h for Linux, macOS and the other POSIX systems.
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/files.h"
#include "platform/platform_testing.h"

namespace quarnelle::platform {
namespace {

std::error_code last_error() { return {errno, std::generic_category()}; }

int fd_of(intptr_t handle) { return static_cast<int>(handle); }

// A file's modification time with the precision the file system keeps.
int64_t nanoseconds(const struct stat& st) {
#ifdef __APPLE__
    const timespec& t = st.st_mtimespec;
#else
    const timespec& t = st.st_mtim;
#endif
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The folder that holds `path`, for making a rename in it durable.
std::string folder_of(const std::string& path) {
    const std::string folder = parent_of(path);
    return folder.empty() ? "." : folder;
}

// Puts what was written to `fd` on the disk. On macOS fsync() only hands it to the drive, whose
// cache may still lose it in a power cut; F_FULLFSYNC asks the drive to write it through (a
// volume that does not know it, a network share, falls back to fsync()).
int sync_fd(int fd) {
#ifdef __APPLE__
    if (::fcntl(fd, F_FULLFSYNC) == 0) return 0;
#endif
    return ::fsync(fd);
}

std::function<std::error_code(const std::string&)>& folder_sync_stand_in() {
    static std::function<std::error_code(const std::string&)> sync;
    return sync;
}

// A new name lives in its folder: syncing the folder makes a rename survive a power cut. The
// rename stays done either way; a failed sync is told to the UnsyncedFolders alive (a folder that cannot be
// opened, or a file system that cannot sync folders at all, some network ones, has nothing to
// tell).
void sync_folder_of(const std::string& path) {
    const std::string folder = folder_of(path);
    std::error_code error;
    if (const auto& stand_in = folder_sync_stand_in()) {
        error = stand_in(folder);
    } else {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return;
        if (sync_fd(fd) != 0) error = last_error();
        ::close(fd);
    }
    if (error && error != std::errc::invalid_argument && error != std::errc::not_supported &&
        error != std::errc::operation_not_supported) {
        note_folder_sync_failure(folder, error);
    }
}

// Gives the open file `fd`, whose stat is `st`, the rights (see set_file_rights).
void give_rights_to(int fd, const struct stat& st, const FileRights& rights, std::error_code& error) {
    // The owner first: a change of owner may clear the set-user-ID bits the mode then sets. Only
    // root may give a file away; a group of one's own is allowed to anyone.
    const uid_t owner = ::geteuid() == 0 && rights.owner >= 0 ? static_cast<uid_t>(rights.owner) : st.st_uid;
    const gid_t group = rights.group >= 0 ? static_cast<gid_t>(rights.group) : st.st_gid;
    if ((owner != st.st_uid || group != st.st_gid) && ::fchown(fd, owner, group) != 0 && ::geteuid() == 0) {
        error = last_error();
        return;
    }
    if (::fchmod(fd, static_cast<mode_t>(rights.mode & 07777)) != 0) {
        error = last_error();
        return;
    }
    error.clear();
}

}  // namespace

void close_handle(intptr_t handle) { ::close(fd_of(handle)); }

// ---- InputFile -------------------------------------------------------------------------

InputFile InputFile::open(const std::string& path, std::error_code& error) {
    InputFile file;
    // Without O_NONBLOCK a pipe's open waits for a writer, for ever if none comes; the flag goes
    // again at once, so that reads wait as they would.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = last_error();
        return file;
    }
    file.handle_ = fd;
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        if (S_ISREG(st.st_mode)) file.size_ = static_cast<uint64_t>(st.st_size);
        file.folder_ = S_ISDIR(st.st_mode);
        file.regular_ = S_ISREG(st.st_mode);
    }
    error.clear();
    return file;
}

size_t InputFile::read_at(uint64_t offset, char* buffer, size_t length, std::error_code& error) const {
    for (;;) {
        ssize_t n = ::pread(fd_of(handle_), buffer, length, static_cast<off_t>(offset));
        if (n >= 0) {
            error.clear();
            return static_cast<size_t>(n);
        }
        if (errno != EINTR) {
            error = last_error();
            return 0;
        }
    }
}

// ---- OutputFile ------------------------------------------------------------------------

OutputFile OutputFile::create_new(const std::string& path, std::error_code& error) {
    OutputFile file;
    // The kernel narrows 0666 by the umask, as for any new file; the umask is never touched.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = last_error();
        return file;
    }
    file.handle_ = fd;
    error.clear();
    return file;
}

void OutputFile::write(std::string_view bytes, std::error_code& error) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_of(handle_), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            error = last_error();
            return;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
        written_ += static_cast<uint64_t>(n);
    }
    error.clear();
}

bool OutputFile::system_copy(const InputFile& from, uint64_t offset, size_t length, size_t& copied,
                             std::error_code& error) {
#if defined(__linux__)
    // In the kernel, page cache to page cache, or blocks shared where the file system clones.
    auto in_offset = static_cast<off_t>(offset);
    for (;;) {
        const ssize_t n = ::copy_file_range(fd_of(from.handle_), &in_offset, fd_of(handle_), nullptr, length, 0);
        // Some file systems say 0 before the end: the program reads the rest itself.
        if (n == 0 && offset < from.size_) return false;
        if (n >= 0) {
            copied = static_cast<size_t>(n);
            written_ += copied;
            error.clear();
            return true;
        }
        if (errno == EINTR) continue;
        // Another file system, or one that cannot: the bytes go through the program.
        if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EPERM ||
            errno == ETXTBSY) {
            return false;
        }
        error = last_error();
        return true;
    }
#else
    (void)from, (void)offset, (void)length, (void)copied, (void)error;
    return false;
#endif
}

void OutputFile::start_writeback() {
#if defined(__linux__)
    constexpr uint64_t kStep = uint64_t{64} << 20;
    if (written_ - handed_over_ < kStep) return;
    ::sync_file_range(fd_of(handle_), static_cast<off_t>(handed_over_), static_cast<off_t>(written_ - handed_over_),
                      SYNC_FILE_RANGE_WRITE);
    handed_over_ = written_;
#endif
}

void OutputFile::sync(std::error_code& error) {
    if (sync_fd(fd_of(handle_)) != 0) {
        error = last_error();
        return;
    }
    error.clear();
}

void OutputFile::give_to_owner_of(const std::string& folder, std::error_code& error) {
    error.clear();
    if (::geteuid() != 0) return;
    struct stat owner {};
    struct stat own {};
    if (::stat(folder.c_str(), &owner) != 0 || ::fstat(fd_of(handle_), &own) != 0) {
        error = last_error();
        return;
    }
    if ((own.st_uid != owner.st_uid || own.st_gid != owner.st_gid) &&
        ::fchown(fd_of(handle_), owner.st_uid, owner.st_gid) != 0) {
        error = last_error();
    }
}

void OutputFile::close(std::error_code& error) {
    int fd = fd_of(std::exchange(handle_, kNoHandle));
    if (::close(fd) != 0) {
        error = last_error();
        return;
    }
    error.clear();
}

// ---- Names in folders -------------------------------------------------------------------

void replace_file(const std::string& from, const std::string& to, std::error_code& error) {
    // rename() replaces whatever stands at `to`, a symbolic link included.
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = last_error();
        return;
    }
    sync_folder_of(to);
    error.clear();
}

void rename_new(const std::string& from, const std::string& to, std::error_code& error) {
    // A hard link fails where anything stands at `to`; the old name goes once the new one is there.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
    } else if (errno == EEXIST) {
        error = last_error();
        return;
    } else {
        // File systems without hard links (FAT on a stick, some network shares): look, then rename.
        struct stat st {};
        if (::lstat(to.c_str(), &st) == 0) {
            error = std::make_error_code(std::errc::file_exists);
            return;
        }
        if (::rename(from.c_str(), to.c_str()) != 0) {
            error = last_error();
            return;
        }
    }
    sync_folder_of(to);
    error.clear();
}

void link_new(const std::string& from, const std::string& to, std::error_code& error) {
    if (::link(from.c_str(), to.c_str()) != 0) {
        // EPERM: a file system without hard links (FAT, some network shares), or a file another
        // user owns where the system protects such files from links.
        error = errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP || errno == ENOSYS || errno == EXDEV
                    ? std::make_error_code(std::errc::operation_not_supported)
                    : last_error();
        return;
    }
    sync_folder_of(to);
    error.clear();
}

void testing::set_folder_sync(std::function<std::error_code(const std::string& folder)> sync) {
    folder_sync_stand_in() = std::move(sync);
}

void exchange_files(const std::string& a, const std::string& b, std::error_code& error, std::string* b_went_to) {
    if (b_went_to != nullptr) *b_went_to = a;
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    const int done = ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
#elif defined(__APPLE__)
    const int done = ::renamex_np(a.c_str(), b.c_str(), RENAME_SWAP);
#else
    errno = ENOSYS;
    const int done = -1;
#endif
    if (done != 0) {
        // EINVAL: a file system without the exchange (some network ones, FAT on older kernels).
        error = errno == EINVAL || errno == ENOSYS || errno == ENOTSUP
                    ? std::make_error_code(std::errc::operation_not_supported)
                    : last_error();
        return;
    }
    sync_folder_of(b);
    error.clear();
}

std::optional<FileRights> file_rights(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    FileRights rights;
    rights.mode = static_cast<uint32_t>(st.st_mode & 07777);
    rights.owner = static_cast<int64_t>(st.st_uid);
    rights.group = static_cast<int64_t>(st.st_gid);
    rights.read_only = (st.st_mode & 0222) == 0;
    return rights;
}

void set_file_rights(const std::string& path, const FileRights& rights, std::error_code& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = last_error();
        return;
    }
    // As give_rights_to() does, by the name.
    const uid_t owner = ::geteuid() == 0 && rights.owner >= 0 ? static_cast<uid_t>(rights.owner) : st.st_uid;
    const gid_t group = rights.group >= 0 ? static_cast<gid_t>(rights.group) : st.st_gid;
    if ((owner != st.st_uid || group != st.st_gid) && ::chown(path.c_str(), owner, group) != 0 && ::geteuid() == 0) {
        error = last_error();
        return;
    }
    if (::chmod(path.c_str(), static_cast<mode_t>(rights.mode & 07777)) != 0) {
        error = last_error();
        return;
    }
    error.clear();
}

void FileLock::give_rights(const FileRights& rights, std::error_code& error) const {
    struct stat st {};
    if (handle_ == kNoHandle || ::fstat(fd_of(handle_), &st) != 0) {
        error = handle_ == kNoHandle ? std::make_error_code(std::errc::bad_file_descriptor) : last_error();
        return;
    }
    give_rights_to(fd_of(handle_), st, rights, error);
}

OwnersRights::OwnersRights(const std::string& path) {
    if (::geteuid() != 0) return;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 && ::stat(folder_of(path).c_str(), &st) != 0) return;
    if (st.st_uid == 0) return;
    // The owner's groups as its login gives them; an owner the password database does not know
    // has the file's group alone.
    std::vector<gid_t> groups{st.st_gid};
    gid_t group = st.st_gid;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(st.st_uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
        for (int count = 64;;) {
            groups.resize(static_cast<size_t>(count));
#ifdef __APPLE__
            const int got = ::getgrouplist(found->pw_name, static_cast<int>(found->pw_gid),
                                           reinterpret_cast<int*>(groups.data()), &count);
#else
            const int got = ::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count);
#endif
            if (got >= 0) {
                groups.resize(static_cast<size_t>(count));
                break;
            }
            count = std::max(count, static_cast<int>(groups.size()) * 2);
        }
        if (std::find(groups.begin(), groups.end(), st.st_gid) == groups.end()) group = found->pw_gid;
    }
    const int own_count = ::getgroups(0, nullptr);
    std::vector<gid_t> own(static_cast<size_t>(std::max(own_count, 0)));
    if (own_count < 0 || ::getgroups(own_count, own.data()) != own_count) {
        ok_ = false;
        return;
    }
    group_ = ::getegid();
    groups_.assign(own.begin(), own.end());
    taken_ = true;
    ok_ = ::setgroups(groups.size(), groups.data()) == 0 && ::setegid(group) == 0 && ::seteuid(st.st_uid) == 0;
}

OwnersRights::~OwnersRights() {
    if (!taken_) return;
    // Root's own rights back: the user first, which the others need.
    std::vector<gid_t> groups(groups_.begin(), groups_.end());
    if (::seteuid(0) != 0 || ::setegid(static_cast<gid_t>(group_)) != 0 ||
        ::setgroups(groups.size(), groups.data()) != 0) {
        std::abort();  // a process that cannot tell whose rights it has must not go on
    }
}

void make_folders_below(const std::string& base, const std::vector<std::string>& parts,
                        const std::optional<FileRights>& owner, std::error_code& error) {
    int folder = ::open(base.empty() ? "." : base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        error = last_error();
        return;
    }
    for (const std::string& part : parts) {
        const bool made = ::mkdirat(folder, part.c_str(), 0777) == 0;
        if (!made && errno != EEXIST) {
            error = last_error();
            ::close(folder);
            return;
        }
        // Entered by the descriptor of the folder above, never through a link: whatever another
        // program puts in its place, what is made and given away below is in this very folder.
        const int next = ::openat(folder, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) error = last_error();
        ::close(folder);
        if (next < 0) return;
        folder = next;
        struct stat st {};
        if (made && owner && ::fstat(folder, &st) == 0) {
            FileRights given;
            given.mode = static_cast<uint32_t>(st.st_mode & 07777);
            given.owner = owner->owner;
            given.group = owner->group;
            std::error_code ignored;  // a folder of one's own, as any other
            give_rights_to(folder, st, given, ignored);
        }
    }
    ::close(folder);
    error.clear();
}

std::optional<std::string> link_target(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return std::nullopt;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return std::nullopt;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

void remove_file(const std::string& path) { ::unlink(path.c_str()); }

FileLock FileLock::try_acquire(const std::string& path) {
    FileLock lock;
    // Never through a link, and never a pipe or a device (which an open could wait on): the
    // lock's descriptor is also what a temporary file's rights are given through.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return lock;
    struct stat st {};
    // flock(), not fcntl(): its lock belongs to this open file, so that closing another
    // descriptor of the same file (a read-back) does not drop it.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return lock;
    }
    lock.handle_ = fd;
    return lock;
}

FileLock FileLock::acquire_made(const std::string& path, bool wait, std::error_code& error) {
    FileLock lock;
    // O_NONBLOCK: a pipe put at that name opens at once, and is then refused as no regular file.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = last_error();
        return lock;
    }
    struct stat st {};
    struct stat folder {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = std::make_error_code(std::errc::invalid_argument);
        ::close(fd);
        return lock;
    }
    // Only a file root has just made is given away: never one that stood there already, nor
    // another name of a file of root's (a hard link put in its place).
    if (::geteuid() == 0 && st.st_uid == 0 && st.st_nlink == 1 && st.st_size == 0 &&
        ::stat(folder_of(path).c_str(), &folder) == 0 && (st.st_uid != folder.st_uid || st.st_gid != folder.st_gid)) {
        (void)::fchown(fd, folder.st_uid, folder.st_gid);
    }
    // A few seconds of tries rather than a wait without end: a holder that hangs must not hang
    // this program with it.
    for (int tries = 0; ::flock(fd, LOCK_EX | LOCK_NB) != 0; ++tries) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || !wait || tries == 500) {
            error =
                errno == EWOULDBLOCK ? std::make_error_code(std::errc::resource_unavailable_try_again) : last_error();
            ::close(fd);
            return lock;
        }
        const timespec pause{0, 10'000'000};
        ::nanosleep(&pause, nullptr);
    }
    error.clear();
    lock.handle_ = fd;
    return lock;
}

bool is_regular_file(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_directory(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool path_exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

bool standard_error_is_terminal() { return ::isatty(STDERR_FILENO) == 1; }

bool is_same_file_entry(const std::string& path, const std::string& other) {
    struct stat a {};
    struct stat b {};
    if (::lstat(path.c_str(), &a) != 0 || S_ISLNK(a.st_mode)) return false;
    if (::stat(other.c_str(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::optional<std::pair<uint64_t, uint64_t>> file_identity(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    return std::make_pair(static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino));
}

int64_t file_time_now() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

LocalTime local_time(int64_t seconds_since_1970) {
    const time_t t = static_cast<time_t>(seconds_since_1970);
    struct tm local {};
    ::localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::optional<int64_t> modification_time(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return nanoseconds(st);
}

std::optional<std::vector<std::string>> folder_names(const std::string& path) {
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr) return std::nullopt;
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    const bool failed = errno != 0;
    ::closedir(dir);
    if (failed) return std::nullopt;
    return names;
}

bool create_folders(const std::string& path) {
    if (path.empty()) return false;
    // Every prefix that ends before a "/", then the whole path; existing ones are fine.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0777);
    }
    ::mkdir(path.c_str(), 0777);
    return is_directory(path);
}

bool create_own_folders(const std::string& path) {
    if (path.empty()) return false;
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0777) == 0 && ::geteuid() == 0) {
            // Made just now, by root: given to the owner of the folder it stands in, on the folder
            // opened without following a link that may have taken its name meanwhile.
            const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            struct stat made {};
            struct stat parent {};
            if (fd >= 0 && ::fstat(fd, &made) == 0 && made.st_uid == 0 &&
                ::stat(folder_of(folder).c_str(), &parent) == 0) {
                (void)::fchown(fd, parent.st_uid, parent.st_gid);
            }
            if (fd >= 0) ::close(fd);
        }
        if (slash == std::string::npos) break;
    }
    return is_directory(path);
}

// ---- The user's folders -------------------------------------------------------------------

std::string home_folder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    return "/";
}

std::string documents_folder() { return home_folder() + "/Documents"; }

std::string settings_folder() { return home_folder() + "/.config"; }

size_t last_separator(std::string_view path) { return path.rfind('/'); }

std::vector<std::string> arguments(int argc, char** argv) { return {argv, argv + argc}; }

void prepare_standard_streams() {}

}  // namespace quarnelle::platform

#pragma once
// Everything quarnelle asks of the operating system, in one place: reading and writing files,
// the atomic replacement of the fixed collection, tests on paths, folders, the user's folders and
// a memory hint. POSIX in files_posix.cpp, Win32 in files_win32.cpp; nothing else in the program
// includes a system header. files.cpp holds what is the same on every system.
//
// Paths are UTF-8 text; on Windows they become UTF-16 at the system's door, both "/" and "\"
// separate folders, and paths longer than MAX_PATH work. Failures come as std::error_code in the
// generic category (errno values) wherever the system's error has one, so that their texts read
// the same everywhere ("No such file or directory").

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace quarnelle::platform {

// Closes a file descriptor (POSIX) or handle (Windows) of the classes below.
void close_handle(intptr_t handle);

// A file open for reading at any offset; closed when destroyed.
class InputFile {
public:
    InputFile() = default;
    // Opens `path` for reading; a folder opens too, and then fails to read ("Is a directory"). A
    // pipe or a device opens at once too, without waiting for a writer.
    static InputFile open(const std::string& path, std::error_code& error);
    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    explicit operator bool() const { return handle_ != kNoHandle; }
    // The size when it was opened; 0 for anything but a regular file.
    uint64_t size() const { return size_; }
    // True when what was opened is a regular file (no folder, pipe or device).
    bool regular() const { return regular_; }
    // Reads up to `length` bytes at `offset`; 0 at the end. Safe to call from several threads.
    size_t read_at(uint64_t offset, char* buffer, size_t length, std::error_code& error) const;

private:
    friend class OutputFile;
    static constexpr intptr_t kNoHandle = -1;
    intptr_t handle_ = kNoHandle;
    uint64_t size_ = 0;
    bool folder_ = false;
    bool regular_ = false;
};

// A file created for writing that did not exist before; closed when destroyed.
class OutputFile {
public:
    OutputFile() = default;
    // Creates `path`, failing when something is there already ("File exists"). It gets the
    // rights of any new file of the user (on POSIX 0666 less the umask, which stays untouched).
    static OutputFile create_new(const std::string& path, std::error_code& error);
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    explicit operator bool() const { return handle_ != kNoHandle; }
    // Writes all of `bytes`.
    void write(std::string_view bytes, std::error_code& error);
    // Appends up to `length` bytes of `from` at `offset` and returns how many; 0 at its end. The
    // system copies them where it can, without handing them through the program (and shares the
    // blocks where the file system clones); `buffer` carries them elsewhere.
    size_t append_from(const InputFile& from, uint64_t offset, size_t length, std::string& buffer,
                       std::error_code& error);
    // Starts handing what is written so far to the disk, where the system can, so that sync()
    // has less to wait for.
    void start_writeback();
    // Returns once everything written is on the disk.
    void sync(std::error_code& error);
    void close(std::error_code& error);
    // Run as root, gives the file to the owner and group of the folder `folder`, on the open file
    // (so that no link put in its place meanwhile is followed); nothing for anyone else, and on
    // Windows, where a new file is its maker's.
    void give_to_owner_of(const std::string& folder, std::error_code& error);

private:
    // The system's own copy of up to `length` bytes; false when it offers none for these files.
    bool system_copy(const InputFile& from, uint64_t offset, size_t length, size_t& copied, std::error_code& error);

    static constexpr intptr_t kNoHandle = -1;
    intptr_t handle_ = kNoHandle;
    uint64_t written_ = 0;
    uint64_t handed_over_ = 0;
    bool system_copies_ = true;  // until the system says it cannot copy between these files
};

// Puts the file `from` in the place of `to` in one step: whatever stands at `to`, a symbolic
// link included (never followed), is replaced, and the new name is on the disk when this returns.
// A folder at `to` fails with "Is a directory".
void replace_file(const std::string& from, const std::string& to, std::error_code& error);

// Gives the file `from` the new name `to` in the same folder, failing with "File exists" when
// anything stands at `to` already; the new name is on the disk when this returns.
void rename_new(const std::string& from, const std::string& to, std::error_code& error);

// Gives the file `from` the second name `to` in the same folder (a hard link), failing with "File
// exists" when anything stands at `to`, and with std::errc::operation_not_supported where the
// volume or the system keeps one name per file; `from` keeps its name.
void link_new(const std::string& from, const std::string& to, std::error_code& error);

// The folders whose sync after a new name in them (a rename, a link, an exchange) failed on this
// thread while it lived: the name is made, but a power cut may still undo it. A folder whose
// system cannot sync folders at all (some network shares) is not counted. They nest; each
// gathers what failed in its own lifetime.
class UnsyncedFolders {
public:
    UnsyncedFolders();
    UnsyncedFolders(const UnsyncedFolders&) = delete;
    UnsyncedFolders& operator=(const UnsyncedFolders&) = delete;
    ~UnsyncedFolders();
    // Each folder once, with the system's reason: "'/m/Traktor': Input/output error".
    const std::vector<std::string>& failures() const { return failures_; }

private:
    friend void note_folder_sync_failure(const std::string& folder, const std::error_code& error);
    std::vector<std::string> failures_;
    UnsyncedFolders* outer_ = nullptr;
};
// Tells this thread's UnsyncedFolders of a folder that could not be synced.
void note_folder_sync_failure(const std::string& folder, const std::error_code& error);

// Exchanges the files `a` and `b` of one folder: afterwards `b` holds what stood at `a` and `a`
// what stood at `b`, and at every moment `b` names a whole file (Linux renameat2 with
// RENAME_EXCHANGE, macOS renamex_np with RENAME_SWAP, Windows ReplaceFileW). Fails with
// std::errc::operation_not_supported where the system or the volume cannot, and otherwise with
// both files as they were, except as `b_went_to` tells.
//
// On Windows the exchange takes two steps: the file of `b` is moved aside under a name of its own,
// then to `a`. Where the second step cannot be made, the exchange still counts as made and
// `*b_went_to` names where the file of `b` stands instead of `a`. Where the system leaves nothing
// at `b` and the file of `b` cannot be named `b` again, it fails with left_aside() and
// `*b_went_to` names the file: the only copy of it. Elsewhere `*b_went_to` is `a` after an
// exchange.
void exchange_files(const std::string& a, const std::string& b, std::error_code& error,
                    std::string* b_went_to = nullptr);

// The error of an exchange that left the file of `b` under another name and nothing at `b`.
std::error_code left_aside();

// What a file may be used for beside its bytes: its permission bits, owner and group on POSIX
// (the mode of stat()), the read-only attribute on Windows.
struct FileRights {
    uint32_t mode = 0;
    int64_t owner = -1;
    int64_t group = -1;
    bool read_only = false;  // nobody, not even its owner, may write it
    bool operator==(const FileRights&) const = default;
};
// The rights of the file at `path`, symbolic links followed; nothing when it cannot be told.
std::optional<FileRights> file_rights(const std::string& path);
// Gives the file at `path` those rights: the permission bits, and the owner and group where this
// process may set them (as root, or a group of its own); the read-only attribute on Windows.
// Symbolic links are followed: only for a file in a folder nobody else may write.
void set_file_rights(const std::string& path, const FileRights& rights, std::error_code& error);

// Run as root, on a file that another user owns (the DJ's collection under sudo): while this
// lives, the process has that user's rights (user, groups; the file's group for what it makes
// where that user belongs to it), so that whatever a command does in that user's folders it does
// as that user: it can make nothing root's and give nothing of root's away, whatever links
// another program puts in its way. Elsewhere, and for a file root owns, it changes nothing. For a
// `path` that names nothing, its folder's owner counts. Not for two threads at once: the rights
// are the whole process's.
class OwnersRights {
public:
    explicit OwnersRights(const std::string& path);
    OwnersRights(const OwnersRights&) = delete;
    OwnersRights& operator=(const OwnersRights&) = delete;
    ~OwnersRights();
    // False when the owner's rights were to be taken and the system refused them: the command
    // must not go on with root's.
    bool ok() const { return ok_; }

private:
    bool ok_ = true;
    bool taken_ = false;
    uint32_t group_ = 0;
    std::vector<uint32_t> groups_;
};

// Makes (where missing) and enters the folders `parts` one below the other in `base`, never
// following a symbolic link on the way: a link in the place of one of them fails with "Too many
// levels of symbolic links" (ELOOP), anything else than a folder with "Not a directory". A folder
// made here gets `owner`'s owner and group through its own descriptor, as far as this process may
// give them (see set_file_rights).
void make_folders_below(const std::string& base, const std::vector<std::string>& parts,
                        const std::optional<FileRights>& owner, std::error_code& error);

// The file that the symbolic link `path` leads to in the end, through every link on the way, as
// a full path; nothing when `path` is no symbolic link or leads nowhere.
std::optional<std::string> link_target(const std::string& path);

// Removes a file; what cannot be removed stays.
void remove_file(const std::string& path);

// The error of a file that another program holds open without sharing it, once a few tries over
// about two seconds did not get it (Windows: a sync client, an antivirus, Traktor itself).
std::error_code held_by_another_program();

// An advisory lock on a file, held until it is destroyed or its program ends, however it ends
// (the system drops it then). Two locks on one file conflict also within one program. It keeps
// nobody from reading, writing, renaming or removing the file: it only tells whether somebody is
// still at work on it.
class FileLock {
public:
    FileLock() = default;
    // Locks the file at `path` when nobody holds a lock on it; an empty lock when somebody does,
    // the file cannot be opened, or it is no regular file (a symbolic link is not followed).
    static FileLock try_acquire(const std::string& path);
    // Locks the file at `path`, made when missing (run as root, given to the owner of its folder),
    // with `wait` waiting while another holds it, for some seconds at most. An empty lock when it
    // cannot be had: `error` is resource_unavailable_try_again while another holds it, and the
    // system's error when the file cannot be made or opened, or is no regular file.
    static FileLock acquire_made(const std::string& path, bool wait, std::error_code& error);
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    explicit operator bool() const { return handle_ != kNoHandle; }
    // Gives the locked file those rights (as set_file_rights does) through the lock's own handle,
    // never by its name: a link put in its place meanwhile gets nothing. On Windows nothing: the
    // read-only attribute, all it keeps, is for once the file stands in its place (a replace of a
    // read-only file fails), and it gives no file to anybody.
    void give_rights(const FileRights& rights, std::error_code& error) const;

private:
    static constexpr intptr_t kNoHandle = -1;
    intptr_t handle_ = kNoHandle;
};

// True for an existing regular file or folder; symbolic links are followed.
bool is_regular_file(const std::string& path);
bool is_directory(const std::string& path);
// True when anything stands at `path`, a broken symbolic link included.
bool path_exists(const std::string& path);

// True when the standard error stream is a terminal (where a progress line can be redrawn).
bool standard_error_is_terminal();

// True when `path` names the very file that `other` names, through the same directory entry or
// another hard link, `path` itself not being a symbolic link.
bool is_same_file_entry(const std::string& path, const std::string& other);

// Which file `path` names, as the system tells files apart (device and inode, volume and file
// index), symbolic links followed: the same for two names of one file, and different for a file
// that took the name's place since. Nothing when it cannot be told.
std::optional<std::pair<uint64_t, uint64_t>> file_identity(const std::string& path);

// The modification time in nanoseconds since an epoch of the system, with the precision the file
// system keeps (symbolic links followed); nothing when it cannot be read.
std::optional<int64_t> modification_time(const std::string& path);
// The time now on the clock of modification_time().
int64_t file_time_now();

// A moment in the system's time zone.
struct LocalTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const LocalTime&) const = default;
};
LocalTime local_time(int64_t seconds_since_1970);

// The names in a folder, without "." and "..", in the order the system gives; nothing when the
// folder cannot be listed.
std::optional<std::vector<std::string>> folder_names(const std::string& path);

// Creates the folder and every missing parent; true when it is a folder afterwards.
bool create_folders(const std::string& path);
// The same, each folder it makes given (run as root) to the owner of the folder it is made in, on
// the opened folder, never through a link; for the user's own folders, which stay the user's when
// run with sudo and the user's home.
bool create_own_folders(const std::string& path);

// The whole content of a file of at most `max_bytes`; nothing when it is missing, unreadable, no
// regular file or larger.
std::optional<std::string> read_small_file(const std::string& path, size_t max_bytes);

// The user's home folder (HOME or the password database; on Windows USERPROFILE or the profile
// folder), as the system writes it.
std::string home_folder();

// The folder in which programs keep the user's settings: ~/.config; on Windows the roaming
// AppData folder (the known folder RoamingAppData, "AppData\\Roaming" in another home when the
// home folder is not the system's profile folder).
std::string settings_folder();

// The user's Documents folder: ~/Documents, or on Windows the known folder Documents, which may
// be redirected (to OneDrive, say).
std::string documents_folder();

// Lexical work on paths, by std::filesystem::path: UTF-8 text in and out on every system (on
// Windows a std::string would pass through the ANSI code page), "/" and "\" both separators on
// Windows, "/" alone elsewhere.
std::filesystem::path path_of(std::string_view utf8);
std::string utf8_of(const std::filesystem::path& path);
// The last part of a path ("collection.nml" of "/Users/ann/Traktor/collection.nml"), and the
// folder before it ("/Users/ann/Traktor"; "" for a bare file name).
std::string file_name_of(std::string_view path);
std::string parent_of(std::string_view path);

// Where the last folder separator of `path` stands ("/", and "\" too on Windows), or npos.
size_t last_separator(std::string_view path);
// The separator of the last folder of `path` ("/", or "\" on Windows where the path uses it); "/"
// for a bare file name.
char separator_of(std::string_view path);
// The folder part of `path` with its last separator ("/music/" of "/music/a.nml"); "" for a
// bare file name.
std::string folder_part(const std::string& path);

// The program's arguments as UTF-8 text (on Windows from the UTF-16 command line, since `argv`
// there holds the ANSI code page).
std::vector<std::string> arguments(int argc, char** argv);

// Makes standard output and error take UTF-8 bytes as they are: on Windows the console shows
// UTF-8, and no "\n" becomes "\r\n", so that what a script reads is the same everywhere.
void prepare_standard_streams();

}  // namespace quarnelle::platform

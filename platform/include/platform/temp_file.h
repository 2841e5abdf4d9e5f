#pragma once
// The temporary files quarnelle writes before a file takes its place: the fixed collection, a
// backup, a collection put back. Each carries the program's own name pattern and is locked while
// it is written, so that a save or a swap killed midway leaves nothing that the next one in that
// folder does not clean up, and two at once never remove each other's file.

#include <string>
#include <string_view>
#include <system_error>

#include "platform/files.h"

namespace quarnelle::platform {

class TempFile {
public:
    TempFile() = default;
    // Creates ".<name of target>.quarnelle-<six letters>.tmp" in the folder of `target`, new,
    // with the rights of any new file of the user, and locks it.
    static TempFile create_beside(const std::string& target, std::error_code& error);
    // Gives the existing `file`, which must stand in the folder of `target`, such a name beside
    // `target` and locks it: from then on it is a temporary file like one created here. Where the
    // volume keeps two names of a file, `file` keeps its own name too (linked() tells), so that a
    // program killed now leaves it to its owner and no cleanup takes it; elsewhere it is moved.
    static TempFile take_over(const std::string& file, const std::string& target, std::error_code& error);
    TempFile(TempFile&& other) noexcept;
    TempFile& operator=(TempFile&& other) noexcept;
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    // Removes the file unless it took its place.
    ~TempFile();

    explicit operator bool() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    // Where the bytes go; sync() and close() it before the file takes its place.
    OutputFile& file() { return file_; }
    // Puts the file in the place of `to`, replacing whatever stands there (see replace_file).
    void replace(const std::string& to, std::error_code& error);
    // Gives the file the name `to`, failing with "File exists" when anything stands there.
    void rename_new(const std::string& to, std::error_code& error);
    // Closes and removes the file.
    void remove();
    // Gives the file the rights (see set_file_rights) through the handle it is locked by, never
    // by its name.
    void give_rights(const FileRights& rights, std::error_code& error) const { lock_.give_rights(rights, error); }
    // True after take_over() when the file it took over still has its own name too.
    bool linked() const { return linked_; }
    // Closes the file and lets it be: it took a place of its own by other means, or is gone.
    void forget() { placed(); }
    // Closes the file and lets go of its lock, right before it is exchanged with another: Windows
    // exchanges only files that nobody holds open.
    void unlock();

private:
    void placed();

    std::string path_;
    OutputFile file_;
    FileLock lock_;
    bool linked_ = false;
};

// True when a new file can be made in the folder of `path` (a temporary file, tried and removed).
bool folder_is_writable(const std::string& path);

// True for a name that TempFile gives.
bool is_temp_file_name(std::string_view name);

// Removes the temporary files of TempFile's pattern in `folder` that nobody holds and that were
// last written at least two seconds ago (a file is locked a moment after it is created); returns
// how many it removed.
size_t remove_abandoned_temp_files(const std::string& folder);

}  // namespace quarnelle::platform

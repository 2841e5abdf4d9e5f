// What files.h offers the same way on every system, over the system's own parts.
#include "platform/files.h"

#include <algorithm>

#include "platform/platform_testing.h"

namespace quarnelle::platform {

// The source is left without a handle, so that only one of the two objects closes it.
InputFile::InputFile(InputFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kNoHandle)),
      size_(other.size_),
      folder_(other.folder_),
      regular_(other.regular_) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    // Moving an object onto itself would otherwise close the handle and then keep its number.
    if (this != &other) {
        if (handle_ != kNoHandle) close_handle(handle_);
        handle_ = std::exchange(other.handle_, kNoHandle);
        size_ = other.size_;
        folder_ = other.folder_;
        regular_ = other.regular_;
    }
    return *this;
}

InputFile::~InputFile() {
    if (handle_ != kNoHandle) close_handle(handle_);
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kNoHandle)),
      written_(other.written_),
      handed_over_(other.handed_over_),
      system_copies_(other.system_copies_) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    if (this != &other) {
        if (handle_ != kNoHandle) close_handle(handle_);
        handle_ = std::exchange(other.handle_, kNoHandle);
        written_ = other.written_;
        handed_over_ = other.handed_over_;
        system_copies_ = other.system_copies_;
    }
    return *this;
}

// Returns the bytes appended, which may be fewer than `length`; 0 without an error means the
// source has no bytes at `offset`. The caller goes on from there with a new offset.
size_t OutputFile::append_from(const InputFile& from, uint64_t offset, size_t length, std::string& buffer,
                               std::error_code& error) {
    size_t copied = 0;
    // True means the system dealt with the request, even by failing: `error` is then set and
    // `copied` is still 0.
    if (system_copies_ && system_copy(from, offset, length, copied, error)) return copied;
    // One refusal settles it for this output: later calls go straight to reading and writing
    // through `buffer`.
    system_copies_ = false;
    buffer.resize(length);
    const size_t n = from.read_at(offset, buffer.data(), length, error);
    if (error || n == 0) return 0;
    write({buffer.data(), n}, error);
    return error ? 0 : n;
}

OutputFile::~OutputFile() {
    // A file that close() has ended has no handle left here; for any other, an error on closing
    // goes untold.
    if (handle_ != kNoHandle) close_handle(handle_);
}

FileLock::FileLock(FileLock&& other) noexcept : handle_(std::exchange(other.handle_, kNoHandle)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (handle_ != kNoHandle) close_handle(handle_);
        handle_ = std::exchange(other.handle_, kNoHandle);
    }
    return *this;
}

FileLock::~FileLock() {
    // Closing the handle is what lets go of the lock.
    if (handle_ != kNoHandle) close_handle(handle_);
}

// Gives nothing for a file that cannot be read, is not a regular one or exceeds `max_bytes`; one
// of exactly `max_bytes` is read, and an empty one gives an empty string.
std::optional<std::string> read_small_file(const std::string& path, size_t max_bytes) {
    std::error_code error;
    InputFile file = InputFile::open(path, error);
    // What was opened is looked at, not the name, which may name another file by now.
    if (error || !file.regular() || file.size() > max_bytes) return std::nullopt;
    std::string content(static_cast<size_t>(file.size()), '\0');
    size_t got = 0;
    while (got < content.size()) {
        size_t n = file.read_at(got, content.data() + got, content.size() - got, error);
        if (error) return std::nullopt;
        // The file has shrunk since it was opened; the resize below cuts off the zero bytes that
        // were never filled.
        if (n == 0) break;
        got += n;
    }
    content.resize(got);
    return content;
}

namespace {

// The head of a chain linked through outer_, one for each thread, so a failure reaches only
// gatherings on the thread it happened on.
thread_local UnsyncedFolders* innermost_gathering = nullptr;

}  // namespace

UnsyncedFolders::UnsyncedFolders() : outer_(innermost_gathering) { innermost_gathering = this; }

// Right only if gatherings end in the reverse of the order they began, on the same thread, as
// local variables do.
UnsyncedFolders::~UnsyncedFolders() { innermost_gathering = outer_; }

void note_folder_sync_failure(const std::string& folder, const std::error_code& error) {
    const std::string failure = "'" + folder + "': " + error.message();
    // The outer gatherings are told as well as the innermost, and each lists the same failure of
    // the same folder once.
    for (UnsyncedFolders* folders = innermost_gathering; folders != nullptr; folders = folders->outer_) {
        if (std::find(folders->failures_.begin(), folders->failures_.end(), failure) == folders->failures_.end()) {
            folders->failures_.push_back(failure);
        }
    }
}

namespace {

class HeldCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "quarnelle.held"; }
    std::string message(int) const override {
        return "another program holds the file (a sync client, an antivirus or Traktor?); close it and try again";
    }
};

class AsideCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "quarnelle.aside"; }
    std::string message(int) const override {
        return "the system moved the file aside and could not give it its name back";
    }
};

constexpr std::string_view kAsideEnd = ".quarnelle-aside";

}  // namespace

std::error_code left_aside() {
    // An error_code keeps a pointer to its category, and categories are compared by address, so
    // there must be one that outlives the codes. The value is 1 because 0 would read as no error.
    static const AsideCategory category;
    return {1, category};
}

// "/m/a.nml" becomes "/m/.a.nml.quarnelle-aside": the name stays in the same folder.
std::string testing::aside_name(const std::string& b) {
    const std::string folder = folder_part(b);
    return folder + "." + b.substr(folder.size()) + std::string(kAsideEnd);
}

std::error_code held_by_another_program() {
    static const HeldCategory category;
    return {1, category};
}

// Goes through char8_t because a path made from plain chars is read in the system's own encoding
// on Windows, not as UTF-8.
std::filesystem::path path_of(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8_of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::string file_name_of(std::string_view path) { return utf8_of(path_of(path).filename()); }
std::string parent_of(std::string_view path) { return utf8_of(path_of(path).parent_path()); }

char separator_of(std::string_view path) {
    const size_t separator = last_separator(path);
    return separator == std::string_view::npos ? '/' : path[separator];
}

// Keeps the separator, unlike parent_of(): "a/b.nml" gives "a/" and "b.nml" gives "", so a name
// can be appended directly.
std::string folder_part(const std::string& path) {
    const size_t separator = last_separator(path);
    return separator == std::string::npos ? "" : path.substr(0, separator + 1);
}

}  // namespace quarnelle::platform

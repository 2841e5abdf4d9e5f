/*
 * Gives a file a random hidden name beside its target, holds it locked while it is filled, and
 * then either moves it into place or deletes it. A non-empty path_ means the object still owns a
 * file on disk: the destructor deletes that file, and a successful placement clears path_ first.
 * The cleanup at the end finds leftovers by the same name parts that build the names, so a change
 * to the pattern strands files left under the old one.
 */
#include "platform/temp_file.h"

#include <random>
#include <utility>

namespace quarnelle::platform {
namespace {

constexpr std::string_view kMark = ".quarnelle-";
constexpr std::string_view kEnd = ".tmp";
constexpr size_t kLetterCount = 6;
constexpr int64_t kSettleNanoseconds = int64_t{2'000'000'000};

}  // namespace

namespace {

// Tries `make` on new temporary names beside `target` until one is free; the name it took, or ""
// with `error` set.
template <typename Make>
std::string free_temp_name(const std::string& target, std::error_code& error, Make make) {
    const std::string folder = folder_part(target);
    const std::string name = target.substr(folder.size());
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::mt19937 rng(seed());
    for (int attempt = 0;; ++attempt) {
        std::string letters(kLetterCount, ' ');
        // The array's size counts its terminating zero, so one is subtracted: 62 characters,
        // indexes 0 to 61.
        for (char& c : letters) c = kLetters[rng() % (sizeof kLetters - 1)];
        std::string path = folder;
        path.append(".").append(name).append(kMark).append(letters).append(kEnd);
        make(path, error);
        if (!error) return path;
        // Only a taken name is worth another try; any other error ends the search at once. After
        // 101 taken names the caller gets "" with file_exists still set.
        if (error != std::errc::file_exists || attempt == 100) return {};
    }
}

}  // namespace

TempFile TempFile::create_beside(const std::string& target, std::error_code& error) {
    TempFile temp;
    temp.path_ = free_temp_name(target, error, [&](const std::string& path, std::error_code& e) {
        temp.file_ = OutputFile::create_new(path, e);
    });
    if (!error) temp.lock_ = FileLock::try_acquire(temp.path_);
    return temp;
}

TempFile TempFile::take_over(const std::string& file, const std::string& target, std::error_code& error) {
    TempFile temp;
    // Linking is tried first. When the volume supports no links, the flag drops and this attempt,
    // like any later one, renames instead; a name already taken leaves the flag up for the next
    // try.
    temp.linked_ = true;
    temp.path_ = free_temp_name(target, error, [&](const std::string& path, std::error_code& e) {
        if (temp.linked_) {
            platform::link_new(file, path, e);
            if (e != std::errc::operation_not_supported) return;
            temp.linked_ = false;
        }
        platform::rename_new(file, path, e);
    });
    if (error) temp.linked_ = false;
    if (!error) temp.lock_ = FileLock::try_acquire(temp.path_);
    return temp;
}

TempFile::TempFile(TempFile&& other) noexcept
    : path_(std::exchange(other.path_, {})),
      file_(std::move(other.file_)),
      lock_(std::move(other.lock_)),
      linked_(std::exchange(other.linked_, false)) {}

TempFile& TempFile::operator=(TempFile&& other) noexcept {
    if (this != &other) {
        // The file held so far is deleted before the other is taken in; without the self-check,
        // assigning an object to itself would delete its own file.
        remove();
        path_ = std::exchange(other.path_, {});
        file_ = std::move(other.file_);
        lock_ = std::move(other.lock_);
        linked_ = std::exchange(other.linked_, false);
    }
    return *this;
}

TempFile::~TempFile() { remove(); }

void TempFile::replace(const std::string& to, std::error_code& error) {
    replace_file(path_, to, error);
    // On failure path_ stays set, so the file can be tried again or is deleted with the object.
    if (!error) placed();
}

void TempFile::rename_new(const std::string& to, std::error_code& error) {
    platform::rename_new(path_, to, error);
    if (!error) placed();
}

// Keeps path_, so the object still owns the file and deletes it later unless it is placed or
// forgotten.
void TempFile::unlock() {
    file_ = OutputFile();
    lock_ = FileLock();
}

void TempFile::placed() {
    path_.clear();
    file_ = OutputFile();
    lock_ = FileLock();
}

void TempFile::remove() {
    if (path_.empty()) return;
    // Both handles go before the deletion, since Windows can refuse to delete a file that is open.
    file_ = OutputFile();
    lock_ = FileLock();
    remove_file(path_);
    path_.clear();
}

bool folder_is_writable(const std::string& path) {
    std::error_code error;
    TempFile probe = TempFile::create_beside(path, error);
    return !error;
}

bool is_temp_file_name(std::string_view name) {
    // The shortest match is 1 + 11 + 6 + 4 = 22 characters; this check also keeps the subtraction
    // below from wrapping around. The six letters themselves are not examined.
    if (name.size() < 1 + kMark.size() + kLetterCount + kEnd.size() || name.front() != '.' || !name.ends_with(kEnd)) {
        return false;
    }
    return name.substr(name.size() - kEnd.size() - kLetterCount - kMark.size(), kMark.size()) == kMark;
}

size_t remove_abandoned_temp_files(const std::string& folder) {
    std::optional<std::vector<std::string>> names = folder_names(folder.empty() ? "." : folder);
    if (!names) return 0;
    std::string prefix = folder;
    // An empty folder is listed as "." but its prefix stays empty, giving plain relative names;
    // "a" and "a/" both give "a/".
    if (!prefix.empty() && last_separator(prefix) != prefix.size() - 1) prefix += '/';
    size_t removed = 0;
    for (const std::string& name : *names) {
        if (!is_temp_file_name(name)) continue;
        const std::string path = prefix + name;
        const std::optional<int64_t> modified = modification_time(path);
        // A file written 1.5 seconds ago is passed over, as is one whose time lies in the future,
        // because the difference is then negative.
        if (!modified || file_time_now() - *modified < kSettleNanoseconds || !is_regular_file(path)) continue;
        FileLock lock = FileLock::try_acquire(path);
        if (!lock) continue;
        remove_file(path);
        ++removed;
    }
    return removed;
}

}  // namespace quarnelle::platform

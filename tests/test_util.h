#pragma once
// Small helpers for tests that work with files.

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace quarnelle::testing {

// A fresh folder under the system's temporary folder, removed with everything inside it.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("quarnelle-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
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
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The folder of real Traktor files shared beside the project, or "" when it is absent.
inline std::string real_nml_dir() {
    for (const char* candidate : {QUARNELLE_SOURCE_DIR "/../shared/real-nml",
                                  QUARNELLE_SOURCE_DIR "/../../shared/real-nml"}) {
        if (std::filesystem::is_directory(candidate)) return candidate;
    }
    return {};
}

}  // namespace quarnelle::testing

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quarnelle::testing {

// Checks, when it goes out of scope, that a file kept its bytes and its modification time:
// no operation may ever change the main collection file.
class Unchanged {
public:
    explicit Unchanged(std::string path) : path_(std::move(path)), bytes_(read_file(path_)), mtime_(mtime()) {}
    ~Unchanged() {
        if (!std::filesystem::exists(path_)) return;  // a test that removes it on purpose
        EXPECT_EQ(read_file(path_), bytes_) << path_ << " changed";
        EXPECT_EQ(mtime(), mtime_) << path_ << " was touched";
    }
    Unchanged(const Unchanged&) = delete;
    Unchanged& operator=(const Unchanged&) = delete;

private:
    long long mtime() const {
        struct stat st {};
        if (::stat(path_.c_str(), &st) != 0) return -1;
#ifdef __APPLE__
        const timespec& t = st.st_mtimespec;
#else
        const timespec& t = st.st_mtim;
#endif
        return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
    }
    std::string path_;
    std::string bytes_;
    long long mtime_;
};

}  // namespace quarnelle::testing

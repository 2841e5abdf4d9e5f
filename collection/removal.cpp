#include "collection/removal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "collection/nml.h"
#include "collection/paths.h"
#include "collection/text.h"

namespace quarnelle {

std::pair<std::string, bool> clear_stem_flag(std::string_view flags_str) {
    auto number = read_lenient_decimal(flags_str);
    if (!number || !has_bit64(*number)) return {std::string(flags_str), false};
    return {to_decimal_text(minus_64(*number)), true};
}

namespace {

void strip_entry(Document& doc, Element entry, RemovalStats& stats) {
    std::vector<Element> stems;
    for (Element child : children(entry)) {
        if (!child.in_namespace() && is_stems_name(child.tag())) stems.push_back(child);
    }
    for (Element child : stems) {
        doc.remove_child(entry, child);
        ++stats.STEMS_nodes_removed;
    }
    for (Element info : children(entry)) {
        if (!info.is("INFO")) continue;
        if (auto flags = info.attr("FLAGS")) {
            auto [value, changed] = clear_stem_flag(*flags);
            if (changed) {
                doc.set_attr(info, "FLAGS", value);
                ++stats.entries_flags_cleared;
            }
        }
        if (is_stem_rating(info.attr("RATING").value_or(""))) {
            doc.remove_attr(info, "RATING");
            ++stats.ratings_cleared;
        }
    }
}

}  // namespace

RemovalStats remove_stem_markers(Document& doc, const PathSet& need_fix_paths) {
    const std::vector<Element> entries = collection_entries(doc.root());
    std::unordered_set<std::string> lookup;
    for (const std::string& p : need_fix_paths) lookup.insert(lexical_normalize(p));

    // A need path matches the entries with that track path; only a need path that no track path
    // matches falls back to the entries' key form, as the preview does.
    struct Match {
        bool by_path = false;
        std::string key;  // the key form, kept only when it is a need path
    };
    std::vector<Match> matches(entries.size());
    std::unordered_set<std::string> found_by_path;
    for (size_t i = 0; i < entries.size(); ++i) {
        Element location = main_location(entries[i]);
        if (!location) continue;
        LocationTexts t = location_texts(location);
        // build_path gives a lexically normal path already.
        std::string path = build_path(t.dir, t.file, t.volume);
        if (lookup.contains(path)) {
            matches[i].by_path = true;
            found_by_path.insert(std::move(path));
        }
        std::string key = lexical_normalize(location_key_path(t));
        if (lookup.contains(key)) matches[i].key = std::move(key);
    }

    RemovalStats stats;
    for (size_t i = 0; i < entries.size(); ++i) {
        ++stats.total_entries_scanned;
        const Match& m = matches[i];
        bool matched = m.by_path || (!m.key.empty() && !found_by_path.contains(m.key));
        if (!matched || !entry_needs_fix(entries[i])) continue;
        ++stats.matched_entries;
        strip_entry(doc, entries[i], stats);
    }
    return stats;
}

ProcessResult process_main(const std::string& main_nml, const PathSet& need_fix_paths) {
    ProcessResult result{parse_file(main_nml), {}};
    result.stats = remove_stem_markers(result.document, need_fix_paths);
    return result;
}

namespace {

[[noreturn]] void throw_write_error(int err, const std::string& path) {
    throw std::system_error(err, std::generic_category(), "cannot write '" + path + "'");
}

class FileSink : public OutputSink {
public:
    FileSink(int fd, const std::string& path) : fd_(fd), path_(path) {}
    void write(std::string_view bytes) override {
        while (!bytes.empty()) {
            ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                throw_write_error(errno, path_);
            }
            bytes.remove_prefix(static_cast<size_t>(n));
        }
    }

private:
    int fd_;
    const std::string& path_;
};

// The mode a newly created file gets: 0666 less the process's umask.
mode_t new_file_mode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void write_fixed_collection(const Document& doc, const std::string& out_path) {
    size_t slash = out_path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : out_path.substr(0, slash);
    std::string name = slash == std::string::npos ? out_path : out_path.substr(slash + 1);
    std::string temp = (folder == "/" ? "" : folder) + "/." + name + ".XXXXXX";

    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) throw_write_error(errno, out_path);
    try {
        if (::fchmod(fd, new_file_mode()) != 0) throw_write_error(errno, out_path);
        FileSink sink(fd, out_path);
        write_xml(doc, sink);
        if (::fsync(fd) != 0) throw_write_error(errno, out_path);
        int fd_to_close = fd;
        fd = -1;
        if (::close(fd_to_close) != 0) throw_write_error(errno, out_path);
        // rename() replaces whatever stands at out_path, a symbolic link included.
        if (::rename(temp.c_str(), out_path.c_str()) != 0) throw_write_error(errno, out_path);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
}

}  // namespace quarnelle

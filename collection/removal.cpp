#include "collection/removal.h"

#include <future>
#include <random>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "collection/entry_count.h"
#include "collection/nml.h"
#include "collection/text.h"
#include "collection/xml_reader.h"
#include "platform/files.h"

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
        if (is_stems_element(child.tag(), child.in_namespace())) stems.push_back(child);
    }
    for (Element child : stems) {
        doc.remove_child(entry, child);
        ++stats.stems_nodes_removed;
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

RemovalStats remove_matched(Document& doc, const std::vector<EntryMatch>& matches,
                            const PathSet& need_fix_paths) {
    const std::unordered_set<std::string> need = lookup_keys(need_fix_paths);
    // A need path matches the entries with that track path; only a need path that no track path
    // matches falls back to the entries' key form, as the preview does.
    std::unordered_set<std::string_view> found_by_path;
    for (const EntryMatch& m : matches) {
        if (!m.path.empty() && need.contains(m.path)) found_by_path.insert(m.path);
    }
    RemovalStats stats;
    for (const EntryMatch& m : matches) {
        ++stats.total_entries_scanned;
        bool by_path = !m.path.empty() && need.contains(m.path);
        bool by_key = !m.key_path.empty() && need.contains(m.key_path) && !found_by_path.contains(m.key_path);
        if (!(by_path || by_key) || !m.markers.any()) continue;
        ++stats.matched_entries;
        strip_entry(doc, m.entry, stats);
    }
    return stats;
}

RemovalStats remove_stem_markers(Document& doc, const PathSet& need_fix_paths) {
    return remove_matched(doc, match_collection(doc.root(), lookup_keys(need_fix_paths)), need_fix_paths);
}

ProcessResult process_main(const std::string& main_nml, const PathSet& need_fix_paths) {
    ProcessResult result{parse_file(main_nml), {}};
    result.stats = remove_stem_markers(result.document, need_fix_paths);
    return result;
}

namespace {

[[noreturn]] void throw_write_error(std::error_code error, const std::string& path) {
    throw std::system_error(error, "cannot write '" + path + "'");
}

class FileSink : public OutputSink {
public:
    FileSink(platform::OutputFile& file, const std::string& path) : file_(file), path_(path) {}
    void write(std::string_view bytes) override {
        std::error_code error;
        file_.write(bytes, error);
        if (error) throw_write_error(error, path_);
        // Hands what is written to the disk as the file grows, so the closing sync has only the
        // last part left to wait for instead of the whole file.
        file_.start_writeback();
    }

private:
    platform::OutputFile& file_;
    const std::string& path_;
};

// Creates a new temporary file beside `out_path` ("/music/.collection.fixed.nml.k3Jq9z") with
// the rights of any new file of the user.
platform::OutputFile create_temporary(const std::string& out_path, std::string& temp, std::error_code& error) {
    const size_t separator = platform::last_separator(out_path);
    const std::string folder = separator == std::string::npos ? "" : out_path.substr(0, separator + 1);
    const std::string name = out_path.substr(folder.size());
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::mt19937 rng(seed());
    for (int attempt = 0;; ++attempt) {
        std::string suffix(6, ' ');
        for (char& c : suffix) c = kLetters[rng() % (sizeof kLetters - 1)];
        temp = folder + "." + name + "." + suffix;
        platform::OutputFile file = platform::OutputFile::create_new(temp, error);
        if (!error || error != std::errc::file_exists || attempt == 100) return file;
    }
}

}  // namespace

namespace {

// Reads the written file back: well-formed, with as many collection entries as `expected`.
size_t verify_written(const std::string& temp, size_t expected) {
    size_t found = 0;
    try {
        found = count_collection_entries(temp);
    } catch (const XmlError& e) {
        throw std::runtime_error(std::string("the written file does not read back: ") + e.what());
    }
    if (found != expected) {
        throw std::runtime_error("the written file holds " + std::to_string(found) + " collection entries instead of " +
                                 std::to_string(expected));
    }
    return found;
}

}  // namespace

size_t write_fixed_collection(const Document& doc, const std::string& out_path, const Serializer& serialize) {
    const size_t expected = collection_entries(doc.root()).size();
    std::string temp;
    std::error_code error;
    platform::OutputFile file = create_temporary(out_path, temp, error);
    if (error) throw_write_error(error, out_path);
    try {
        FileSink sink(file, out_path);
        serialize(doc, sink);
        // The bytes are read back from the system's cache while the disk catches up with them.
        std::future<size_t> reading_back;
        try {
            reading_back = std::async(std::launch::async, verify_written, temp, expected);
        } catch (const std::system_error&) {
            // No thread to spare: read back after the sync.
        }
        file.sync(error);
        if (error) throw_write_error(error, out_path);
        file.close(error);
        if (error) throw_write_error(error, out_path);
        size_t verified = reading_back.valid() ? reading_back.get() : verify_written(temp, expected);
        platform::replace_file(temp, out_path, error);
        if (error) throw_write_error(error, out_path);
        return verified;
    } catch (...) {
        file = platform::OutputFile();
        platform::remove_file(temp);
        throw;
    }
}

}  // namespace quarnelle

/*
 * Holds a program's settings as one JSON object and keeps them in a file that programs share.
 * Typed get and set specialisations turn a key's type into a JSON shape on top of the text, flag
 * and record accessors, and a value of the wrong shape reads as absent. A change goes through
 * SettingsFile::locked, which takes the lock, reads the file with load_config, runs the caller's
 * edit and hands the result to save_config, which writes a temporary file and renames it over the
 * old one. The last functions use remembered paths, or a folder search when those are gone, to
 * choose where to start.
 */
#include "settings/settings.h"

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/files.h"
#include "platform/temp_file.h"
#include "settings/settings_testing.h"

namespace quarnelle {

using Json = nlohmann::ordered_json;

// The value is an object throughout: it starts as one, and load_config replaces it only with
// another object. The accessors rely on this, since operator[] with a text key throws on an array
// or a number.
struct Settings::Impl {
    Json value = Json::object();
};

Settings::Settings() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr can delete an Impl only where the type is complete.
Settings::~Settings() = default;
// A deep copy: the two Settings share no state afterwards, so an edit of one leaves the other as
// it was.
Settings::Settings(const Settings& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
Settings& Settings::operator=(const Settings& other) {
    *impl_ = *other.impl_;
    return *this;
}

bool Settings::empty() const { return impl_->value.empty(); }

// A member of another type counts as missing, so a hand-edited number under a text key gives
// nothing instead of an exception.
std::optional<std::string> Settings::text(std::string_view key) const {
    auto it = impl_->value.find(key);
    if (it == impl_->value.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// An existing key keeps its place in the object and takes the new value whatever type it had; a
// new key goes to the end.
void Settings::set_text(std::string_view key, std::string_view value) { impl_->value[std::string(key)] = value; }

std::optional<bool> Settings::flag(std::string_view key) const {
    auto it = impl_->value.find(key);
    if (it == impl_->value.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

void Settings::set_flag(std::string_view key, bool value) { impl_->value[std::string(key)] = value; }

// All or nothing: a single member that is not text makes the whole record unreadable. An empty
// object is still a record and gives an empty map.
std::optional<std::map<std::string, std::string>> Settings::record(std::string_view key) const {
    auto it = impl_->value.find(key);
    if (it == impl_->value.end() || !it->is_object()) return std::nullopt;
    std::map<std::string, std::string> fields;
    for (const auto& [name, value] : it->items()) {
        if (!value.is_string()) return std::nullopt;
        fields[name] = value.get<std::string>();
    }
    return fields;
}

// Replaces the record as a whole, so fields that `value` lacks disappear. The std::map passes its
// names on sorted, and the file keeps that order.
void Settings::set_record(std::string_view key, const std::map<std::string, std::string>& value) {
    Json object = Json::object();
    for (const auto& [name, text] : value) object[name] = text;
    impl_->value[std::string(key)] = std::move(object);
}

void Settings::remove(std::string_view key) {
    auto it = impl_->value.find(key);
    if (it != impl_->value.end()) impl_->value.erase(it);
}

// The order of members counts too, because an ordered_json object compares as a sequence of pairs:
// the same keys set in another order are unequal.
bool Settings::operator==(const Settings& other) const { return impl_->value == other.impl_->value; }

// The key's type parameter selects the specialisation and key.name the JSON member, so one name
// used with two types would address the same member.
template <>
std::optional<std::string> Settings::get(const SettingKey<std::string>& key) const {
    return text(key.name);
}
template <>
void Settings::set(const SettingKey<std::string>& key, const std::string& value) {
    set_text(key.name, value);
}
template <>
std::optional<bool> Settings::get(const SettingKey<bool>& key) const {
    return flag(key.name);
}
template <>
void Settings::set(const SettingKey<bool>& key, const bool& value) {
    set_flag(key.name, value);
}

// A list of texts: nothing when any member is no text.
template <>
std::optional<std::vector<std::string>> Settings::get(const SettingKey<std::vector<std::string>>& key) const {
    auto it = impl_->value.find(key.name);
    if (it == impl_->value.end() || !it->is_array()) return std::nullopt;
    // An empty array gives an empty list, which differs from the nothing returned for a missing
    // key.
    std::vector<std::string> values;
    for (const Json& value : *it) {
        if (!value.is_string()) return std::nullopt;
        values.push_back(value.get<std::string>());
    }
    return values;
}
template <>
void Settings::set(const SettingKey<std::vector<std::string>>& key, const std::vector<std::string>& value) {
    impl_->value[std::string(key.name)] = value;
}

namespace {

// The text fields of a record; nothing when one is missing.
std::optional<std::vector<std::string>> fields(const Settings& settings, std::string_view key,
                                               std::initializer_list<const char*> names) {
    const std::optional<std::map<std::string, std::string>> record = settings.record(key);
    if (!record) return std::nullopt;
    // The values come in the order of `names`, not in that of the file, and members not asked for
    // are ignored. Callers pick them by position, so a list of names and the indexes used on its
    // result must change together.
    std::vector<std::string> values;
    for (const char* name : names) {
        auto it = record->find(name);
        if (it == record->end()) return std::nullopt;
        values.push_back(it->second);
    }
    return values;
}

}  // namespace

template <>
std::optional<WrittenRecord> Settings::get(const SettingKey<WrittenRecord>& key) const {
    // Position 0 is "collection" and position 1 "digest", as listed here.
    const auto values = fields(*this, key.name, {"collection", "digest"});
    if (!values) return std::nullopt;
    return WrittenRecord{(*values)[0], (*values)[1]};
}
template <>
void Settings::set(const SettingKey<WrittenRecord>& key, const WrittenRecord& value) {
    set_record(key.name, {{"collection", value.collection}, {"digest", value.digest}});
}
template <>
std::optional<std::map<std::string, std::string>> Settings::get(
    const SettingKey<std::map<std::string, std::string>>& key) const {
    return record(key.name);
}
template <>
void Settings::set(const SettingKey<std::map<std::string, std::string>>& key,
                   const std::map<std::string, std::string>& value) {
    set_record(key.name, value);
}
template <>
std::optional<SwapRecord> Settings::get(const SettingKey<SwapRecord>& key) const {
    // The four names stand in the order in which SwapRecord is filled below; swapping two of them
    // would swap the fields without any compile error, as all are text.
    const auto values = fields(*this, key.name, {"collection", "backup", "digest_before", "digest_after"});
    if (!values) return std::nullopt;
    return SwapRecord{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
}
template <>
void Settings::set(const SettingKey<SwapRecord>& key, const SwapRecord& value) {
    set_record(key.name, {{"collection", value.collection},
                          {"backup", value.backup},
                          {"digest_before", value.digest_before},
                          {"digest_after", value.digest_after}});
}

namespace {

// A settings file larger than this is not ours; it reads as empty instead of filling memory.
constexpr std::uintmax_t kMaxSettingsBytes = 1 << 20;

void append_escaped_string(std::string& out, const std::string& s) {
    out.push_back('"');
    size_t i = 0;
    while (i < s.size()) {
        // Unsigned, because a plain char may be negative from 0x80 up and the shifts below would
        // then not match.
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            len = 2;
        } else if ((c >> 4) == 0xE && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            len = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
            len = 4;
        }
        // Must come before the switch: its `continue` statements go straight to the next turn of
        // the while loop, which would otherwise read the same bytes for ever.
        i += len;
        auto u_escape = [&](unsigned v) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", v);
            out += buf;
        };
        switch (cp) {
            case '"':
                out += "\\\"";
                continue;
            case '\\':
                out += "\\\\";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '\t':
                out += "\\t";
                continue;
            case '\b':
                out += "\\b";
                continue;
            case '\f':
                out += "\\f";
                continue;
            default:
                break;
        }
        if (cp >= 0x20 && cp <= 0x7E) {
            out.push_back(static_cast<char>(cp));
        } else if (cp > 0xFFFF) {
            char32_t v = cp - 0x10000;
            u_escape(0xD800 + static_cast<unsigned>(v >> 10));
            u_escape(0xDC00 + static_cast<unsigned>(v & 0x3FF));
        } else {
            u_escape(static_cast<unsigned>(cp));
        }
    }
    out.push_back('"');
}

// Writes a value and, by recursion, what it contains, with members in the order in which they are
// stored. Texts and keys go through append_escaped_string; dump() would neither escape non-ASCII
// characters nor put spaces after the separators.
void append_json(std::string& out, const Json& v) {
    if (v.is_object()) {
        out.push_back('{');
        bool first = true;
        for (const auto& [key, value] : v.items()) {
            if (!first) out += ", ";
            first = false;
            append_escaped_string(out, key);
            out += ": ";
            append_json(out, value);
        }
        out.push_back('}');
    } else if (v.is_array()) {
        out.push_back('[');
        for (size_t i = 0; i < v.size(); ++i) {
            if (i > 0) out += ", ";
            append_json(out, v[i]);
        }
        out.push_back(']');
    } else if (v.is_string()) {
        append_escaped_string(out, v.get<std::string>());
    } else {
        out += v.dump();  // numbers, true, false, null
    }
}

}  // namespace

std::string config_dir() { return platform::utf8_of(platform::path_of(platform::settings_folder()) / "quarnelle"); }
std::string config_file() { return platform::utf8_of(platform::path_of(config_dir()) / "config.json"); }

std::string earlier_config_file() {
#ifdef _WIN32
    return platform::home_folder() + "/.config/quarnelle/config.json";
#else
    return {};
#endif
}

Settings load_config(const std::string& path) {
    Settings settings;
    try {
        std::optional<std::string> content = platform::read_small_file(path, kMaxSettingsBytes);
        // The JSON parser would skip a byte-order mark by itself, so a file that starts with one
        // has to be turned away before the parse.
        if (!content || content->starts_with("\xEF\xBB\xBF")) return settings;
        // With `false` for exceptions, a syntax error gives a discarded value instead of a throw.
        Json value = Json::parse(*content, nullptr, false);
        if (!value.is_discarded() && value.is_object()) settings.impl_->value = std::move(value);
    } catch (...) {
        // Unreadable in any way: no settings.
    }
    return settings;
}

std::string Settings::json_text() const {
    std::string out;
    append_json(out, impl_->value);
    return out;
}

bool save_config(const Settings& data, const std::string& path, std::string* why,
                 const std::function<void(SaveStep)>& at_step) {
    // Gives every failure the same exit: the reason for the caller who wants one, and false.
    auto failed = [&](const std::string& reason) {
        if (why != nullptr) *why = reason;
        return false;
    };
    try {
        // A bare file name has no parent; its folder is then the current one, ".".
        const std::string folder = platform::parent_of(path);
        if (!platform::create_own_folders(folder.empty() ? "." : folder)) {
            return failed("its folder cannot be made");
        }
        if (platform::path_exists(path) && !platform::is_regular_file(path)) {
            return failed("it is not a regular file but a folder, a pipe or a device, and was left as it is");
        }
        // A kill midway leaves a temporary file, which the next save removes.
        platform::remove_abandoned_temp_files(folder.empty() ? "." : folder);
        std::error_code error;
        // Made in the target's own folder, so the rename at the end stays within one file system.
        // From here each step runs only while `error` is clear, and the first failure is the one
        // reported.
        platform::TempFile temp = platform::TempFile::create_beside(path, error);
        if (!error) temp.file().give_to_owner_of(folder.empty() ? "." : folder, error);
        if (error) return failed(error.message());
        if (at_step) at_step(SaveStep::opened);
        temp.file().write(data.json_text(), error);
        // Synced before the rename, so that after a power cut the settings' name does not stand
        // for data that never reached the disk.
        if (!error) temp.file().sync(error);
        if (!error) temp.file().close(error);
        if (error) return failed(error.message());
        if (at_step) at_step(SaveStep::written);
        temp.replace(path, error);
        if (error) return failed(error.message());
        // A throw here still returns false, although the new file is already in place.
        if (at_step) at_step(SaveStep::renamed);
        return true;
    } catch (const std::exception& e) {
        return failed(e.what());
    }
}

SettingsFile::SettingsFile() : path_(config_file()) {
    // The result is not needed: if nothing was moved, this object simply works with whatever is at
    // path_.
    if (const std::string earlier = earlier_config_file(); !earlier.empty()) move_settings(earlier, path_);
}

// Runs one read, edit and save as a unit against other programs that take the same lock. When it
// returns false, failure_ holds the reason.
bool SettingsFile::locked(const std::function<void(Settings&)>& edit) {
    // The folder comes first because the lock file lies in it too.
    const std::string folder = platform::parent_of(path_);
    if (!platform::create_own_folders(folder.empty() ? "." : folder)) {
        failure_ = "its folder cannot be made";
        return false;
    }
    std::error_code error;
    // The lock is a file of its own, since each save puts a new file under the settings' name and
    // a lock on the old one would no longer guard it. It is held until this function returns, so
    // past the save.
    const platform::FileLock lock = platform::FileLock::acquire_made(path_ + ".lock", true, error);
    if (!lock) {
        failure_ = "its lock " + path_ + ".lock cannot be had: " + error.message();
        return false;
    }
    // Read afresh under the lock: what another program saved a moment ago is kept.
    Settings settings = load_config(path_);
    edit(settings);
    std::string why;
    if (save_config(settings, path_, &why, at_step_)) return true;
    failure_ = why;
    return false;
}

bool SettingsFile::save(const Settings& settings) {
    // Throws away what was just read, so keys another program saved are lost unless `settings` has
    // them; change() is the way to alter one key and keep the rest.
    return locked([&](Settings& now) { now = settings; });
}

bool SettingsFile::change(const std::function<void(Settings&)>& edit) { return locked(edit); }

void stop_saves_at(SettingsFile& file, std::function<void(SaveStep)> at_step) { file.at_step_ = std::move(at_step); }

bool move_settings(const std::string& from, const std::string& to) {
    try {
        // A file that reads as no settings stays where it is: nothing to move, and nothing lost.
        if (platform::path_exists(to) || load_config(from).empty()) return false;
        SettingsFile target(to);
        // Needed beside the result of change(), which is true also when the edit left early and
        // the target's own settings were kept.
        bool moved = false;
        const bool saved = target.change([&](Settings& now) {
            // Another program may have moved them meanwhile: those stay.
            if (!now.empty() || platform::path_exists(to)) return;
            now = load_config(from);
            moved = true;
        });
        // The new file is read back and compared before the old one goes; any difference leaves
        // `from` in place.
        if (!saved || !moved || load_config(to) != load_config(from)) return false;
        platform::remove_file(from);
        return true;
    } catch (...) {
        return false;
    }
}

// Gives a path a form that can be stored and compared: absolute, so it does not depend on the
// working folder, and with links resolved as far as the path exists. An empty path stays empty,
// and one that cannot be made absolute comes back as given.
std::string record_path(const std::string& path) {
    if (path.empty()) return path;
    std::error_code error;
    const std::filesystem::path given = platform::path_of(path);
    const std::filesystem::path full = std::filesystem::absolute(given, error);
    if (error) return path;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(full, error);
    // If resolving fails, the dots are at least removed by text alone: "/a/x/../c.nml" becomes
    // "/a/c.nml".
    return platform::utf8_of(error ? full.lexically_normal() : resolved);
}

bool names_same_file(const std::string& recorded, const std::string& path) {
    if (recorded.empty() || path.empty()) return false;
    // The comparison by name comes first and also works for files that no longer exist.
    if (record_path(recorded) == record_path(path)) return true;
    const auto identity = platform::file_identity(path);
    // Catches one file under two names, such as hard links. Testing `identity` first matters: for
    // two missing files both sides may be empty, and empty optionals compare equal.
    return identity && identity == platform::file_identity(recorded);
}

std::optional<std::string> last_written_digest(const Settings& settings, const std::string& collection) {
    const std::optional<WrittenRecord> record = settings.get(setting::kLastWritten);
    // A digest recorded for another collection says nothing about this one, so it counts as none,
    // as does an empty digest.
    if (!record || !names_same_file(record->collection, collection) || record->digest.empty()) return std::nullopt;
    return record->digest;
}

std::string default_traktor_dir(const std::string& documents) {
    std::string home = platform::home_folder();
    try {
        const std::string base = documents + "/Native Instruments";
        std::optional<std::vector<std::string>> names = platform::folder_names(base);
        if (!names) return home;
        std::string best;
        // No lower limit for the times: the first folder is taken through best.empty(), whatever
        // its time.
        int64_t best_time = 0;
        for (const std::string& name : *names) {
            // Looser than version_of: any name with this beginning takes part here, "Traktor
            // Kontrol S4" included.
            if (!name.starts_with("Traktor")) continue;
            std::string path = base;
            path.append("/").append(name);
            std::optional<int64_t> time = platform::modification_time(path);
            if (!time) return home;
            // Drops plain files that share the beginning, such as "Traktor.txt".
            if (!platform::is_directory(path)) continue;
            // Among folders of the same time the one listed first wins.
            if (best.empty() || *time > best_time) {
                best = path;
                best_time = *time;
            }
        }
        return best.empty() ? home : best;
    } catch (...) {
        return home;
    }
}

namespace {

// The numbers of the version of a folder named "Traktor 3.6.2" (none for "Traktor" alone);
// nothing for a folder of another name ("Traktor Kontrol S4").
std::optional<std::vector<long>> version_of(std::string_view name) {
    if (!name.starts_with("Traktor")) return std::nullopt;
    // The length of "Traktor".
    name.remove_prefix(7);
    std::vector<long> numbers;
    if (name.empty()) return numbers;
    if (name.front() != ' ') return std::nullopt;
    name.remove_prefix(1);
    for (;;) {
        // A digit must follow the space and every dot, so "Traktor 3." and "Traktor  3" are
        // refused. "Traktor 3.10" passes twice and gives {3, 10}, while "Traktor 4 beta" fails at
        // the test for a dot.
        if (name.empty() || name.front() < '0' || name.front() > '9') return std::nullopt;
        long n = 0;
        while (!name.empty() && name.front() >= '0' && name.front() <= '9') {
            n = n * 10 + (name.front() - '0');
            name.remove_prefix(1);
        }
        numbers.push_back(n);
        if (name.empty()) return numbers;
        if (name.front() != '.') return std::nullopt;
        name.remove_prefix(1);
    }
}

}  // namespace

std::string newest_traktor_collection(const std::string& documents) {
    try {
        const std::string base = documents + "/Native Instruments";
        const std::optional<std::vector<std::string>> names = platform::folder_names(base);
        if (!names) return {};
        std::string best;
        // Vectors compare element by element, so {3, 10} beats {3, 9} and {4} beats {3, 11, 1}; a
        // prefix is the smaller, {3} before {3, 0}.
        std::vector<long> best_version;
        for (const std::string& name : *names) {
            const std::optional<std::vector<long>> version = version_of(name);
            std::string collection = base;
            collection.append("/").append(name).append("/collection.nml");
            // A higher version without a collection file is passed over, so an older one that has
            // it can win.
            if (!version || !platform::is_regular_file(collection)) continue;
            // best.empty() lets a plain "Traktor" folder in: its version is empty and greater than
            // nothing. Of equal versions, such as 3.1 and 3.01, the one listed first stays.
            if (best.empty() || *version > best_version) {
                best = collection;
                best_version = *version;
            }
        }
        return best;
    } catch (...) {
        return {};
    }
}

// The flag in the result tells the two sources apart: true for the remembered collection, false
// for one found by the search. A remembered file that is gone leads to the search, and nothing is
// returned when that finds none either.
std::optional<StartCollection> start_collection(const Settings& settings, const std::string& documents) {
    const std::string collection = settings.get(setting::kLastCollection).value_or("");
    if (!collection.empty() && platform::is_regular_file(collection)) return StartCollection{collection, true};
    std::string found = newest_traktor_collection(documents);
    if (found.empty()) return std::nullopt;
    return StartCollection{std::move(found), false};
}

std::string initial_dir(const Settings& settings) {
    std::optional<std::string> folder = settings.get(setting::kLastFolder);
    // An empty entry or a folder that has since been removed counts as not remembered.
    if (folder && !folder->empty() && platform::is_directory(*folder)) return *folder;
    return default_traktor_dir();
}

}  // namespace quarnelle

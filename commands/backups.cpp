/*
 * Names, lists and deletes the backups kept in the Backup/Collection folder beside a collection.
 * The file name is the one record of when and why a backup was made: backup_name writes it and
 * parse_backup_name reads it back, so the two must change together. list_backups turns the
 * folder's names into entries, newest first, which the text functions put into words.
 * delete_backup goes by the entry's made_before and does not parse the name again.
 */
#include "commands/backups.h"

#include <algorithm>
#include <cstdio>
#include <regex>

#include "collection/text.h"
#include "commands/commands.h"
#include "commands/messages.h"
#include "platform/temp_file.h"

namespace quarnelle {
namespace {

const Text kNotDeletedTitle{QT_TRANSLATE_NOOP("quarnelle", "Not deleted")};

}  // namespace

// The word becomes part of the file name, and the pattern in parse_backup_name lists the same
// three. A backup named with a word missing there would not parse: it would lose its time and be
// refused by delete_backup.
std::string_view reason_word(BackupReason reason) {
    switch (reason) {
        case BackupReason::swap:
            return "swap";
        case BackupReason::undo:
            return "undo";
        case BackupReason::restore:
            return "restore";
    }
    return {};
}

// Relies on folder_part keeping the last separator: "/m/collection.nml" gives "/m/" and so
// "/m/Backup/Collection".
std::string backup_folder_of(const std::string& collection) {
    const char s = platform::separator_of(collection);
    return platform::folder_part(collection) + "Backup" + s + "Collection";
}

// 5 March 2024, 07:08:09, before a swap gives
// "collection_2024y03m05d_07h08m09s_quarnelle-before-swap.nml". The name is exact to the second,
// so two backups within one second get the same name and the caller has to pick another moment.
std::string backup_name(const platform::LocalTime& when, std::optional<BackupReason> reason) {
    char name[64];
    std::snprintf(name, sizeof name, "collection_%04dy%02dm%02dd_%02dh%02dm%02ds", when.year, when.month, when.day,
                  when.hour, when.minute, when.second);
    std::string text = name;
    if (reason) text += "_quarnelle-before-" + std::string(reason_word(*reason));
    return text + ".nml";
}

// Goes back from a backup to its collection by the text of the path alone; the disk is not asked.
// "/m/Backup/Collection/x.nml" is cut into x.nml, Collection and Backup, leaves "/m" and gives
// "/m/collection.nml".
std::optional<std::string> collection_of_backup(const std::string& backup) {
    std::string_view rest = backup;
    std::vector<std::string_view> names;
    for (int i = 0; i < 3; ++i) {
        const size_t separator = platform::last_separator(rest);
        if (separator == std::string_view::npos) return std::nullopt;
        names.push_back(rest.substr(separator + 1));
        rest = rest.substr(0, separator);
    }
    if (to_lower(names[1]) != "collection" || to_lower(names[2]) != "backup") return std::nullopt;
    return std::string(rest) + platform::separator_of(backup) + "collection.nml";
}

std::optional<BackupName> parse_backup_name(std::string_view name) {
    static const std::regex pattern(
        R"(collection_(\d{4})y(\d\d)m(\d\d)d_(\d\d)h(\d\d)m(\d\d)s(_quarnelle-before-(swap|undo|restore))?\.nml)",
        std::regex::icase);
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_match(name.begin(), name.end(), m, pattern)) return std::nullopt;
    auto number = [&](size_t i) { return std::stoi(m[i].str()); };
    BackupName parsed{{number(1), number(2), number(3), number(4), number(5), number(6)}, std::nullopt};
    // Group 8 is the bare word inside the optional suffix, group 7. The pattern ignores case,
    // hence the lowering, and admits three words, so what is neither swap nor undo is restore.
    if (m[8].matched) {
        const std::string word = to_lower(m[8].str());
        parsed.made_before = word == "swap"   ? BackupReason::swap
                             : word == "undo" ? BackupReason::undo
                                              : BackupReason::restore;
    }
    return parsed;
}

std::vector<BackupFile> list_backups(const std::string& collection) {
    const std::string folder = backup_folder_of(collection);
    // What a swap or a restore killed midway left in the two folders goes first.
    platform::remove_abandoned_temp_files(platform::folder_part(collection));
    platform::remove_abandoned_temp_files(folder);
    std::vector<BackupFile> backups;
    const std::optional<std::vector<std::string>> names = platform::folder_names(folder);
    if (!names) return backups;
    for (const std::string& name : *names) {
        if (to_lower(name).size() < 4 || !to_lower(name).ends_with(".nml")) continue;
        std::string path = folder;
        path.append(1, platform::separator_of(folder)).append(name);
        if (!platform::is_regular_file(path)) continue;
        std::error_code error;
        const platform::InputFile file = platform::InputFile::open(path, error);
        BackupFile backup{path, name, std::nullopt, file.size(), std::nullopt};
        // A file whose name has another form is still listed, with neither time nor maker.
        if (std::optional<BackupName> parsed = parse_backup_name(name)) {
            backup.made = parsed->made;
            backup.made_before = parsed->made_before;
        }
        backups.push_back(std::move(backup));
    }
    // Whether there is a time comes first in the key: sorted downwards, entries without one end up
    // last. backups_hint relies on this when it looks at the first entry alone.
    auto key = [](const BackupFile& b) {
        const platform::LocalTime t = b.made.value_or(platform::LocalTime{});
        return std::make_tuple(b.made.has_value(), t.year, t.month, t.day, t.hour, t.minute, t.second);
    };
    std::sort(backups.begin(), backups.end(), [&](const BackupFile& a, const BackupFile& b) {
        if (key(a) != key(b)) return key(a) > key(b);
        return a.name < b.name;
    });
    return backups;
}

Text moment_text(const platform::LocalTime& when) {
    return Text::joined("%1", {Moment{when.year, when.month, when.day, when.hour, when.minute, when.second}});
}

Text size_text(uint64_t bytes) { return Text::joined("%1", {ByteSize{bytes}}); }

Text made_by_text(const BackupFile& backup) {
    if (!backup.made_before) return Text::verbatim(backup.made ? "Traktor" : "");
    switch (*backup.made_before) {
        case BackupReason::swap:
            return Text(QT_TRANSLATE_NOOP("quarnelle", "quarnelle, before swap"));
        case BackupReason::undo:
            return Text(QT_TRANSLATE_NOOP("quarnelle", "quarnelle, before undo"));
        case BackupReason::restore:
            return Text(QT_TRANSLATE_NOOP("quarnelle", "quarnelle, before restore"));
    }
    return Text::verbatim("");
}

void delete_backup(const BackupFile& backup) {
    const platform::OwnersRights owners(backup.path);
    require_owners_rights(owners.ok(), backup.path, CommandFailure::Stage::swap);
    if (!backup.made_before) {
        const Text text(QT_TRANSLATE_NOOP("quarnelle", "%1 is not a backup quarnelle made, so it stays"),
                        {backup.path});
        throw CommandFailure(CommandFailure::Kind::warning, CommandFailure::Stage::swap, kNotDeletedTitle, text,
                             backup.path, text);
    }
    // Success is judged by the path being gone, so a file that had already vanished counts as
    // deleted.
    platform::remove_file(backup.path);
    if (platform::path_exists(backup.path)) {
        const Text text(QT_TRANSLATE_NOOP("quarnelle", "cannot delete %1"), {backup.path});
        throw CommandFailure(CommandFailure::Kind::error, CommandFailure::Stage::swap, kNotDeletedTitle, text,
                             backup.path, text);
    }
}

}  // namespace quarnelle

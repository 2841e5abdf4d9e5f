// quarnelle-cli backups: the backups of a collection, with their track counts.
#include "commands/backups.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "commands/messages.h"
#include "companion.h"
#include "platform/files.h"
#include "xml/error.h"

namespace quarnelle::cli {
namespace {

// The backups of a collection, newest first, each with its track count (read whole).
void cmd_backups(std::ostream& out, std::ostream& err, const std::string& collection_typed, bool as_json,
                 ProgressLine& progress) {
    // An argument of blanks alone satisfies the required option but must still stop here, before a
    // folder is derived from it.
    const std::string collection = trimmed_input(collection_typed);
    if (collection.empty()) throw Stop("no collection file named");
    const std::string folder = backup_folder_of(collection);
    const std::vector<BackupFile> backups = list_backups(collection);
    if (!platform::path_exists(collection)) {
        // A collection that is gone may still have its backups, to put one back.
        if (backups.empty()) {
            throw Stop("there is no collection " + collection +
                           " (a typo, or a drive not connected?), and no backups of one in " + folder,
                       2);
        }
        // Goes to the error stream, so that with --json the output stream holds nothing but the
        // JSON object.
        err << "note: there is no collection " << collection << "; restore BACKUP \"" << collection
            << "\" --force puts one of these backups there\n";
    }
    // Results are gathered here and printed after the loop, because counting draws the progress
    // line meanwhile.
    Json list = Json::array();
    std::vector<std::string> rows;
    for (const BackupFile& b : backups) {
        // Stays empty when the file is not readable XML or holds no collection; such a backup is
        // still listed, with null in JSON and "unreadable" in the table. A collection without
        // entries gives 0 instead.
        std::optional<size_t> tracks;
        try {
            const CollectionCount count = count_collection(b.path, progress.control().in_phase("counting"));
            if (count.collection_found) tracks = count.entries;
        } catch (const XmlError&) {
        }
        const std::string made = b.made ? moment_text(*b.made).english() : "";
        const std::string by = made_by_text(b).english();
        if (as_json) {
            // For made_by, made_before decides first: with it the maker is "quarnelle", with only
            // a time "traktor", with neither "unknown".
            list.push_back({{"path", b.path},
                            {"name", b.name},
                            {"made", b.made ? Json(made) : Json(nullptr)},
                            {"size", b.size},
                            {"tracks", tracks ? Json(*tracks) : Json(nullptr)},
                            {"made_by", b.made_before ? "quarnelle" : (b.made ? "traktor" : "unknown")},
                            {"made_before", b.made_before ? Json(reason_word(*b.made_before)) : Json(nullptr)}});
            continue;
        }
        // The name stands last because its length varies; snprintf ends a row at 511 bytes, so an
        // overlong one loses the end of its name and not a column.
        char row[512];
        std::snprintf(row, sizeof row, "  %-19s  %10s  %14s  %-26s  %s", made.empty() ? "?" : made.c_str(),
                      size_text(b.size).english().c_str(),
                      (tracks ? messages::tracks_text(*tracks).english() : std::string("unreadable")).c_str(),
                      by.c_str(), b.name.c_str());
        rows.emplace_back(row);
    }
    // Must come before the first output, or the listing could share a terminal line with the
    // progress text.
    progress.clear();
    if (as_json) {
        out << dump({{"collection", collection}, {"folder", folder}, {"backups", list}}) << "\n";
        return;
    }
    out << "backups of " << collection << " in " << folder << " (" << backups.size() << ")\n";
    for (const std::string& row : rows) out << row << "\n";
    if (!backups.empty())
        out << "to put one back, with Traktor closed: quarnelle-cli restore BACKUP \"" << collection << "\"\n";
}

}  // namespace

// The values land in the CommandLine shared by the subcommands, so they are filled in only once
// the parse has run.
void add_backups_options(CLI::App& sub, CommandLine& line) {
    sub.add_option("COLLECTION", line.collection_path, "the collection (collection.nml)")->required();
    sub.add_flag("--json", line.as_json, "print one JSON object");
}

// run_cli calls this after parsing and after passing the path through typed_path. A Stop thrown
// inside is left to run_cli, which prints it and returns its status.
void run_backups(const CommandLine& line, const Context& context) {
    cmd_backups(context.out, context.err, line.collection_path, line.as_json, context.progress);
}

}  // namespace quarnelle::cli

/*
 * Shared plumbing for the subcommands: it turns the parsed command line into checked inputs, and
 * renders rows, warnings and missing paths as text or JSON. The functions keep no state between
 * calls and print only to the stream they are handed, so the caller decides what reaches standard
 * output and what standard error. A settings file that cannot be written ends in a warning, while
 * an unknown playlist throws a Stop.
 */
#include <algorithm>

#include "collection/text.h"
#include "commands/messages.h"
#include "companion.h"
#include "settings/settings.h"

namespace quarnelle::cli {
namespace {

// The separator goes in only once `text` holds something, so no markers give "" and two words "a"
// and "b" give "a + b".
std::string joined_markers(const StemMarkers& markers) {
    std::string text;
    for (std::string_view word : marker_words(markers)) {
        if (!text.empty()) text += " + ";
        text += word;
    }
    return text;
}

// Counts UTF-8 characters, not bytes, by skipping continuation bytes (10xxxxxx). "é" is 0xC3 0xA9:
// the first byte counts, the second does not, so the width is 1 where size() is 2.
size_t display_width(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

void add_selection_options(CLI::App& sub, CommandLine& line) {
    sub.add_option("MAIN", line.main_path,
                   "main collection file (collection.nml); with --playlist it may be left out: then the "
                   "collection the window opens with, the last preview's or the newest Traktor's");
    sub.add_option("PLAYLIST", line.playlist_path,
                   "playlist file (.nml); with --playlist it may be left out: then the collection's own "
                   "playlists");
    // The pointer is kept for needs() below, which makes CLI11 reject --folder when --playlist is
    // absent.
    CLI::Option* name = sub.add_option("--playlist", line.playlist_name, "only the playlists with this name");
    sub.add_option("--folder", line.folders,
                   "with --playlist: only the one in this folder; repeat it for each folder, "
                   "outermost first")
        ->needs(name);
    sub.add_flag("--json", line.as_json, "print one JSON object");
}

Inputs selection_inputs(const CommandLine& line) {
    Inputs in = checked_inputs(line.main_path, line.playlist_path, line.playlist_name);
    // An empty list is not passed on, so without --folder the field stays as checked_inputs() left
    // it.
    if (!line.folders.empty()) in.playlist_folders = line.folders;
    return in;
}

// The callers come here after the collection has been replaced, so a failure only warns and does
// not throw: the swap or restore stands and its report still follows.
void remember_written(std::ostream& err, const std::string& collection, const std::string& digest,
                      std::string_view since) {
    SettingsFile settings;
    if (settings.change([&](Settings& s) {
            s.set(setting::kLastWritten, WrittenRecord{record_path(collection), digest});
        })) {
        return;
    }
    const std::string why = settings.failure();
    err << "warning: " << config_file() << " cannot be written, so a later restore cannot tell what "
        << "Traktor changed since " << since << (why.empty() ? "" : " (" + why + ")") << "\n";
}

// An indent of -1 keeps the object on one line, and `false` leaves non-ASCII text unescaped. The
// `replace` handler puts U+FFFD for invalid UTF-8, where the default handler would throw, so one
// badly encoded title cannot end the command.
std::string dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json rows_json(const std::vector<PreviewRow>& rows, bool with_markers) {
    Json list = Json::array();
    for (const PreviewRow& r : rows) {
        Json row = {{"title", r.title}, {"artist", r.artist}, {"path", r.path}};
        // A track that is not in the collection: the names its playlist file gives it.
        if (!r.found && !r.listed_title.empty()) row["listed_title"] = r.listed_title;
        if (!r.found && !r.listed_artist.empty()) row["listed_artist"] = r.listed_artist;
        if (with_markers) row["markers"] = marker_words(r.markers);
        list.push_back(std::move(row));
    }
    return list;
}

void print_table(std::ostream& out, std::string_view caption, std::string_view title_heading,
                 std::string_view artist_heading, const std::vector<PreviewRow>& rows, bool with_markers) {
    out << caption << " (" << rows.size() << ")\n";
    // The cap bounds what a row can add to the title and artist columns; a wider heading still
    // wins, and the markers column has no cap. Text over the cap is printed whole: a 50-wide title
    // in a 40-wide column moves the rest of its row 10 places right.
    constexpr size_t kMaxColumn = 40;
    size_t title_w = display_width(title_heading);
    size_t artist_w = display_width(artist_heading);
    size_t markers_w = display_width("markers");
    for (const PreviewRow& r : rows) {
        title_w = std::max(title_w, std::min(kMaxColumn, display_width(r.shown_title())));
        artist_w = std::max(artist_w, std::min(kMaxColumn, display_width(r.shown_artist())));
        markers_w = std::max(markers_w, display_width(joined_markers(r.markers)));
    }
    auto cell = [&](std::string_view text, size_t width) {
        // The comparison comes before the subtraction because size_t would wrap for text wider
        // than its column. A 12-wide title in a 40-wide column gets 28 spaces, then the two that
        // part the columns.
        out << text << std::string(width > display_width(text) ? width - display_width(text) : 0, ' ') << "  ";
    };
    out << "  ";
    cell(title_heading, title_w);
    cell(artist_heading, artist_w);
    if (with_markers) cell("markers", markers_w);
    out << "path\n";
    for (const PreviewRow& r : rows) {
        out << "  ";
        cell(r.shown_title(), title_w);
        cell(r.shown_artist(), artist_w);
        if (with_markers) cell(joined_markers(r.markers), markers_w);
        out << r.path << "\n";
    }
}

void print_warnings(std::ostream& err, const Inputs& inputs, const Preview& preview) {
    for (const Text& line : preview_warnings(inputs, preview).lines) err << line.english() << "\n";
}

void print_missing(std::ostream& out, const std::vector<std::string>& missing, size_t all_count) {
    if (missing.empty()) return;
    out << messages::missing_line(missing.size(), all_count).english() << "\n";
    for (const std::string& path : missing) out << "  " << path << "\n";
}

void refuse_unknown_playlist(const Inputs& inputs, const TargetSet& targets) {
    // Passing this test also proves that `playlist_name` holds a value, which the dereference
    // below relies on.
    if (targets.selection_found || !inputs.playlist_name) return;
    throw Stop(messages::no_such_playlist_text(inputs.selection_text(), inputs.playlist_path,
                                               closest_first(*inputs.playlist_name, targets.playlist_names))
                   .english());
}

}  // namespace quarnelle::cli

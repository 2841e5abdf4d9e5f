#pragma once
// The commands of quarnelle as the window and the companion both run them: check the inputs,
// collect the targets, preview, remove & save. Each step either gives its result or stops with
// a CommandFailure that holds the box the window shows; a front end only shows what comes back.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "collection/fix.h"
#include "collection/playlist.h"
#include "collection/preview.h"
#include "text/text.h"

namespace quarnelle {

// A command that stops: a missing input or a save that would change nothing (a warning), or a
// file that cannot be read or written (an error). text() is the box's text, with the error's own
// text after the fixed sentence (what() is its English); file() and cause() tell the same for a
// line of their own or a message of the companion's, and some stops also leave a line in the log.
class CommandFailure : public std::runtime_error {
public:
    enum class Kind { warning, error };
    // Where the command stopped: at an input, reading the playlist file or the collection,
    // writing the output, finding nothing to remove, swapping a file in (cause() is then the
    // whole message as one line), or before a restore that would put back far fewer tracks
    // (a question: the same restore may be asked for again, allowing it), before a restore that
    // would roll back what changed since quarnelle last wrote the collection (the same), or
    // before a restore to a collection that does not exist (the same).
    // unwritable_output: the output's folder refuses to be written; another place would do.
    // changed_since_swap: an undo of a swap whose collection Traktor saved since.
    // traktor_running: a swap or a restore that waits until Traktor is closed (or can be seen to be).
    enum class Stage {
        collection_input,
        playlist_input,
        playlist,
        collection,
        output,
        unwritable_output,
        nothing_removed,
        swap,
        changed_since_swap,
        traktor_running,
        fewer_tracks,
        rolls_back,
        no_collection,
        other_command  // another quarnelle command (a window, the companion) swaps or restores that collection
    };
    // What is wrong with an input file (stages collection_input and playlist_input).
    enum class InputProblem { none, not_named, folder, missing, not_regular };
    CommandFailure(Kind kind, Stage stage, Text title, Text text, std::string file, Text cause, Text log_line = {},
                   InputProblem problem = InputProblem::none)
        : std::runtime_error(text.english()),
          kind_(kind),
          stage_(stage),
          problem_(problem),
          title_(std::move(title)),
          text_(std::move(text)),
          file_(std::move(file)),
          cause_(std::move(cause)),
          log_line_(std::move(log_line)) {}
    Kind kind() const { return kind_; }
    Stage stage() const { return stage_; }
    InputProblem input_problem() const { return problem_; }
    const Text& title() const { return title_; }
    // The box's text.
    const Text& text() const { return text_; }
    // The file it concerns, as named ("" when no file was named).
    const std::string& file() const { return file_; }
    // The error's own text, or for an input what is wrong with it ("does not exist").
    const Text& cause() const { return cause_; }
    // The line that names the file: "file: /music/collection.nml (does not exist)".
    Text file_line() const;
    // The line to log before the box is shown; empty for none.
    const Text& log_line() const { return log_line_; }

private:
    Kind kind_;
    Stage stage_;
    InputProblem problem_;
    Text title_;
    Text text_;
    std::string file_;
    Text cause_;
    Text log_line_;
};

// The stop of a command at `stage` for an error `e` of reading or writing `file`: the box's title
// and sentence, then the error's own text, explained by the error's kind (a file cut short, one
// that is no XML, a folder that cannot be written), never by its words.
// Stops with a CommandFailure (stage `stage`) when the command was to run with the rights of the
// owner of `collection` (run as root on a collection another user owns, see
// platform::OwnersRights) and the system refused them: nothing is read or written as root then.
void require_owners_rights(bool taken, const std::string& collection, CommandFailure::Stage stage);

// `sentence`: a source marked for the catalogue whose %1 is the error's text (messages::kPreviewFailed).
CommandFailure failure_of(const std::exception& e, CommandFailure::Stage stage, const std::string& file,
                          const Text& title, const char* sentence);

// False for a file that plainly holds no XML: its first bytes, past white space, are no "<" (a
// byte-order mark leaves the judgement to the reader). True for a file that cannot be read.
bool looks_like_xml(const std::string& path);

// Where a collection's backups are, for a message about a collection that cannot be read:
// "Traktor keeps backups of it in …/Backup/Collection/, the newest collection_….nml (2026-12-14
// 16:05:09)"; no text when it has no backup folder.
Text backups_hint(const std::string& collection);

// The inputs of a preview as the user gave them, checked: two paths of existing regular files,
// trimmed, and the playlist name (nothing means every playlist of the file).
struct Inputs {
    std::string main_path;
    std::string playlist_path;
    std::optional<std::string> playlist_name;
    // With a name: only the playlists in exactly these folders (see PlaylistSelection).
    std::optional<std::vector<std::string>> playlist_folders = std::nullopt;
    PlaylistSelection selection() const { return {playlist_name, playlist_folders}; }
    // The chosen playlist as the window shows it: "Events ▸ 2024 ▸ Special"; "" for every one.
    std::string selection_text() const;
    bool operator==(const Inputs&) const = default;
};

// The main collection path, trimmed; "Missing file" when it names no regular file.
std::string checked_main_path(std::string_view typed);

// The playlist path for a scan, trimmed; "Missing file" when it names no regular file.
std::string checked_scan_path(std::string_view typed);

// Both paths and the playlist name; the main path is checked first.
Inputs checked_inputs(std::string_view main_typed, std::string_view playlist_typed,
                      std::string_view playlist_name_typed);

// The playlist name, trimmed; nothing when that leaves it empty.
std::optional<std::string> chosen_playlist(std::string_view typed);

// The playlists of the playlist file, each on its own with its folders and entries.
PlaylistScan scan_playlist_file(const std::string& playlist_path, const WorkControl& control = {});

// Which input a file dropped on the window belongs to, by its content (see is_playlist_export).
// A file named collection.nml is the collection without being read; a file that cannot be read
// as XML is left to the collection, whose preview then tells what is wrong with it.
enum class InputKind { collection, playlist };
InputKind input_kind_of(const std::string& path);

// The target set of the playlist file.
TargetSet collect_targets_for(const Inputs& inputs, const WorkControl& control = {});

// The preview rows of the targets in the main collection.
PreviewResult build_preview(const std::string& main_path, const PathSet& targets, const WorkControl& control = {});

// The targets, then their preview.
struct Preview {
    TargetSet targets;
    PreviewResult rows;
};
// The preview of `targets` with its `rows`: a track that is not in the collection keeps the title
// and artist its playlist file gives it (PreviewRow::listed_title).
Preview previewed(TargetSet targets, PreviewResult rows);

// What a preview shows beside its rows, as lines for the log (see messages.h): warnings that the
// playlist's tracks are all missing from the collection, that a file is no Traktor file, that
// the chosen playlist is not in the file.
struct PreviewWarnings {
    std::vector<Text> lines;
};
PreviewWarnings preview_warnings(const Inputs& inputs, const Preview& preview);

// A file as it was at one moment: enough to tell later whether it is still the same.
struct FileStamp {
    std::string path;
    uint64_t size = 0;
    int64_t modified = 0;  // platform::modification_time()
    std::string digest;    // xml::byte_digest() of its bytes
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path` now, its bytes read for the digest ("checking").
FileStamp stamp_file(const std::string& path, const WorkControl& control = {});

struct Saved {
    std::string out_path;
    RemovalStats stats;
    size_t verified_entries = 0;  // collection entries read back from the written file
    // The collection as the fix read it (size and time, unchanged through the reading), and the
    // fixed file as written: what a swap checks. The digests are there when the fix was asked
    // for them (FixOptions::digests), of the very bytes read and written; without them no swap
    // takes the save.
    FileStamp collection;
    FileStamp fixed;
    // "warning: …" lines: the fixed file stands, but its folder could not be synced.
    std::vector<Text> warnings;
};

// Reads the main collection afresh, strips the markers of the entries that the need set names and
// writes the result to `out_path` (the collection's own file is refused). When no entry that
// it names carries markers any more, nothing is written: the warning "Nothing removed".
Saved remove_and_save(const std::string& main_path, const PathSet& need_fix_paths, const std::string& out_path,
                      const FixOptions& options = {});

// The preview and the fix from one reading of the collection, for a fix run as one command.
// Nothing is written when the playlist names no track or no target needs removal.
struct PreviewAndSave {
    // no_such_playlist: a playlist was named that the file does not have; the collection is
    // not read. keep_unmatched: a track to keep names no track with markers; nothing is written.
    enum class Outcome { saved, no_targets, nothing_to_remove, no_such_playlist, keep_unmatched };
    Outcome outcome;
    Preview preview;
    Saved saved;      // when saved
    size_t kept = 0;  // tracks with markers left as they were on request
    // Paths to keep that name no track with markers, as given.
    std::vector<std::string> keep_unmatched;
};
// `keep`: tracks whose markers stay, each as the preview names it, as the window shows it
// (Volumes::track_path) or the same path lexically normalised; with any, the collection is read
// twice, for the preview and for the fix, and nothing is written when one of them names no track
// with markers.
PreviewAndSave preview_and_save(const Inputs& inputs, const std::string& out_path, const FixOptions& options = {},
                                const std::vector<std::string>& keep = {});

}  // namespace quarnelle

#pragma once
// The window's job without the window, and every decision of it: the fields it starts with, the
// playlists offered, the preview shown and the inputs it was made of, the tracks that keep their
// markers, whether and what a save writes and whether it may be swapped in, the last swap and what
// makes it be forgotten, and what is remembered between runs. The window shows it, forwards the
// user's actions and runs the commands' work with what it hands out; the results come back here.
// No Qt: it is tested as it stands, with a settings store handed in.

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "collection/playlist.h"
#include "collection/preview.h"
#include "commands/commands.h"
#include "commands/swap.h"
#include "settings/settings.h"
#include "text/text.h"

namespace quarnelle {

// What the window keeps of the last preview.
struct PreviewState {
    PathSet targets_set;                    // the target set of the last preview that collected one
    std::vector<std::string> targets_list;  // the same paths in order of first appearance
    std::vector<PreviewRow> needfix_list;   // the need-fix rows of the last preview that was built
    Inputs inputs;                          // what that preview was made of
    bool built = false;                     // a preview has been built since the window opened
    size_t missing = 0;                     // its tracks that are not in the collection: a save skips them
};

// One entry of the list of playlists to choose from.
struct PlaylistOption {
    Text label;                                       // as the list shows it
    std::optional<std::string> name;                  // nothing: every playlist of the file
    std::optional<std::vector<std::string>> folders;  // with a name: only the playlists in these folders
    bool operator==(const PlaylistOption&) const = default;
};

// What the fields hold when the window opens, and the log line that says why; `scan`: the
// playlist file is scanned at once.
struct StartFields {
    std::string collection;
    std::string playlist;
    Text log_line;
    bool scan = false;
    bool operator==(const StartFields&) const = default;
};

// A box for the window to show: its title and text.
struct Notice {
    Text title;
    Text text;
    bool operator==(const Notice&) const = default;
};

// What a finished preview says: its lines for the log, its warnings, and a box when the chosen
// playlist is no longer in the file.
struct PreviewReport {
    std::vector<Text> lines;
    std::vector<Text> warnings;
    std::optional<Notice> playlist_gone;
};

// What a finished save says: the log's lines and the "Done" box.
struct SaveReport {
    std::vector<Text> lines;
    Text done;
};

// The window's size and place and the panes' states, in the toolkit's own form.
struct WindowState {
    std::string geometry;
    std::string log_split;
    std::string table_split;
};

class Workflow {
public:
    // Reads what an earlier run remembered from `store`, once; `store` outlives the workflow.
    explicit Workflow(SettingsStore& store);

    // ---- Changes -----------------------------------------------------------------------------------
    // `listener` is told after every change of what the window shows of the workflow: the
    // preview, the tracks kept, the save, the swap, the playlists offered, the output form.
    void on_change(std::function<void()> listener);

    // ---- Start and what is remembered --------------------------------------------------------------
    // The files of the last preview while they are there, else the newest Traktor's collection.
    StartFields start_fields(const std::string& documents = platform::documents_folder()) const;
    // What the settings held when the workflow began.
    const Settings& remembered() const { return remembered_; }
    // The window as it is when it closes, saved at once; false when it cannot be.
    bool remember_window(const WindowState& state);
    // The columns the DJ hid in the left or the right table, their identifiers separated by ",".
    void remember_hidden_columns(bool right_table, const std::string& ids);
    // The folder of a chosen file, for the next dialog; and the folder that dialog starts in.
    void remember_folder_of(const std::string& chosen_file);
    std::string dialog_folder() const;
    // The collections of the last previews, newest first, each once, at most kRecentCount.
    static constexpr size_t kRecentCount = 8;
    std::vector<std::string> recent_collections() const;

    // ---- Dropped files -----------------------------------------------------------------------------
    // Where files are dropped: on the collection's field, on the playlist file's, or anywhere else.
    enum class DropPlace { collection_field, playlist_field, window };
    enum class Field { collection, playlist };
    // A box when `count` files may not be dropped there: one file, or the collection and an export
    // together anywhere else.
    std::optional<Notice> refuse_drop(size_t count, DropPlace on) const;
    // The fields the dropped files go to, by what each holds (`kinds`, read where the place does
    // not decide): an export dropped on the collection's field goes on to the playlist file's, and
    // a log line says so; two exports, or two collections, dropped together are refused.
    struct DropRoute {
        std::vector<std::pair<std::string, Field>> files;
        std::vector<Text> lines;
        std::optional<Notice> refused;
    };
    DropRoute route_drop(const std::vector<std::string>& files, const std::vector<InputKind>& kinds,
                         DropPlace on) const;

    // ---- Playlists ---------------------------------------------------------------------------------
    // True when a scan with these fields scans the collection's own playlists: no playlist file
    // is named, a collection is.
    static bool scans_collection(std::string_view main_typed, std::string_view playlist_typed);
    // A scan of the playlist file: each playlist offered on its own with its folders and track
    // count, a name that several playlists share once more for all of them, and every playlist of
    // the file last. Returns the log's line.
    Text playlists_scanned(const PlaylistScan& scan);
    const std::vector<PlaylistOption>& playlist_options() const { return options_; }
    // The entry of playlist_options() to choose at first: the playlist of the last preview of
    // `collection` (as typed) where the scan offers it again, else the first.
    int first_option(std::string_view collection) const;
    // The tracks the playlists of the last scan hold, counted per playlist.
    size_t playlisted() const { return playlisted_; }
    // The inputs the fields name: the paths as typed, trimmed, and the option chosen (an index in
    // playlist_options(), or -1 for none).
    Inputs shown_inputs(std::string_view main_typed, std::string_view playlist_typed, int option) const;

    // ---- The preview -------------------------------------------------------------------------------
    // One more paragraph for the box of a preview that stopped at its inputs ("" for none): with
    // no export named, the collection's own playlists need none.
    static Text preview_stop_hint(const CommandFailure& failure);
    // A preview of every playlist of the collection itself would take every playlisted track:
    // the window asks first, with this text; nothing when it need not.
    std::optional<Notice> every_playlist_question(const Inputs& inputs) const;
    const PreviewState& preview() const { return preview_; }
    // The targets of a preview, kept as soon as they are collected, also when the collection then
    // cannot be read.
    void targets_collected(const TargetSet& targets);
    // A preview built from `inputs`: its need rows are the tracks a save cleans, every one ticked,
    // and its files are remembered.
    PreviewReport preview_built(const Inputs& inputs, const Preview& preview);
    // What the fields name that the preview was not made of, in this order: "collection",
    // "playlist file", "playlist"; nothing when they agree or no preview was built.
    std::vector<std::string> changed_since_preview(const Inputs& shown) const;
    // The line above the tables while the fields name something else than the preview; no text
    // when they do not.
    Text stale_line(const Inputs& shown) const;

    // ---- Tracks that keep their markers ------------------------------------------------------------
    // Unticks (or ticks again) a need row: an unticked track keeps its markers in the save.
    void set_kept(const std::string& path, bool kept);
    bool is_kept(const std::string& path) const { return kept_.contains(path); }
    size_t kept_count() const { return kept_.size(); }

    // ---- Remove & save -----------------------------------------------------------------------------
    enum class SaveCheck {
        ready,
        no_targets,         // no preview collected any target
        nothing_to_remove,  // no previewed track carries markers
        all_kept,           // every one that does is unticked
        stale,              // the fields name something else than the preview: ask first
    };
    SaveCheck check_save(const Inputs& shown) const;
    // Why a save does nothing, for each check but ready and stale: the log's line and the box.
    std::pair<Text, Notice> nothing_to_save(SaveCheck check, const Inputs& shown) const;
    // The question before a stale save, and the log's line when it saves the previewed tracks anyway.
    Notice stale_save_question(const Inputs& shown) const;
    Text stale_save_line() const;
    // The need set of a save: the paths of the need-fix rows but the unticked ones.
    PathSet need_fix_paths() const;
    // The output form of a save, remembered between runs.
    bool keep_format() const { return keep_format_; }
    void set_keep_format(bool keep);
    // How a save of the collection `main_path` (the field's at the click) is made: the fixed file
    // beside it unless `out_path` names another, the tracks of need_fix_paths(), the form.
    struct SaveRequest {
        std::string main_path;
        std::string out_path;
        PathSet need_fix_paths;
        FixOptions options;
    };
    SaveRequest save_request(const std::string& main_path, std::optional<std::string> out_path = std::nullopt) const;
    // A save happened: it may be swapped in where its collection's folder can be written.
    SaveReport saved(const Saved& save);
    const std::optional<Saved>& last_save() const { return last_save_; }

    // ---- Swap, undo and restore --------------------------------------------------------------------
    // A save with its digests, in a folder that can be written, can be swapped in.
    bool can_swap() const { return last_save_.has_value(); }
    // A swap happened: the save is used up, and the swap is remembered beyond this run. Returns
    // the log's lines; `undo_advice` says how to undo it.
    std::vector<Text> swapped(const Swapped& swap, const Text& undo_advice);
    // The last swap, of this run or an earlier one, until it is undone.
    const std::optional<Swapped>& last_swap() const { return last_swap_; }
    // The line above the tables after a swap of this run, and its box: what it cleaned, what was
    // kept, where the backup is.
    Text swapped_mark() const;
    Notice swap_outcome() const;
    // The box after an undo (`undo`) or a restore that put a backup back.
    static Notice restore_outcome(const Restored& restored, bool undo);
    bool can_undo() const { return last_swap_.has_value(); }
    // What an undo of the collection the field names (`collection`, checked) puts back: the last
    // swap, with the field's path, when that swap was of this very file (however either is spelt)
    // and its backup stands in this collection's own backup folder; else `refused` says why and
    // nothing is written. A swap whose backup lies anywhere else is no record of quarnelle's and
    // is forgotten.
    struct UndoPlan {
        std::optional<Swapped> swap;
        std::optional<Notice> refused;
    };
    UndoPlan undo_plan(const std::string& collection);
    // An undo stopped: when Traktor saved the collection since the swap, the swap can be undone no
    // more and is forgotten.
    void undo_stopped(const CommandFailure& failure);
    // An undo or a restore put a backup in the collection's place: a swap of that collection is
    // forgotten, and what it now holds is remembered. Returns the log's lines.
    std::vector<Text> restored(const Restored& restored);
    // A restore that stopped at a question (far fewer tracks, or a roll-back of what Traktor
    // changed): the same restore allowed that far, to run when the DJ says yes; nothing for
    // any other stop.
    static std::optional<SwapOptions> allowed_after(const CommandFailure& failure, const SwapOptions& allowed);
    // What quarnelle last put in that collection's place, as remembered now (the companion may
    // have written it since the window opened).
    std::optional<std::string> last_written(const std::string& collection) const;
    // The line for the log when what quarnelle put in a collection's place could not be remembered;
    // `why` as the store tells it.
    static Text not_remembered_line(std::string_view why = {});

private:
    void changed();
    void forget_swap();
    bool remember(const std::function<void(Settings&)>& edit);

    SettingsStore& store_;
    Settings remembered_;
    std::vector<std::function<void()>> listeners_;
    std::vector<PlaylistOption> options_;
    size_t playlisted_ = 0;
    PreviewState preview_;
    std::set<std::string> kept_;
    bool keep_format_ = false;
    std::optional<Saved> last_save_;
    size_t save_kept_ = 0;  // tracks of the last save that kept their markers on request
    std::optional<Swapped> last_swap_;
    // The tracks the last swap of this run cleaned and kept.
    size_t swap_cleaned_ = 0;
    size_t swap_kept_ = 0;
};

}  // namespace quarnelle

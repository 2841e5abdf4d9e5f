#pragma once
// The window's job without the window: the preview shown and the inputs it was made of, the
// tracks that keep their markers, the last save and the last swap, and what is remembered between
// runs. The window shows it and forwards the user's actions; the reading and writing run on the
// window's worker with what this class hands out, and their results come back here.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "collection/playlist.h"
#include "collection/preview.h"
#include "commands/commands.h"
#include "commands/swap.h"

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

class Workflow {
public:
    // Takes over the last swap that an earlier run remembered, so that it can still be undone.
    Workflow();

    // ---- The preview ----------------------------------------------------------------------------
    const PreviewState& preview() const { return preview_; }
    // The targets of a preview, kept as soon as they are collected, also when the collection then
    // cannot be read.
    void targets_collected(const TargetSet& targets);
    // A preview built from `inputs`: its need rows are the tracks a save cleans, every one ticked.
    void preview_built(const Inputs& inputs, const PreviewResult& rows);
    // What the fields name that the preview was not made of, in this order: "collection",
    // "playlist file", "playlist"; nothing when they agree or no preview was built.
    std::vector<std::string> changed_since_preview(const Inputs& shown) const;

    // ---- Tracks that keep their markers ---------------------------------------------------------
    // Unticks (or ticks again) a need row: an unticked track keeps its markers in the save.
    void set_kept(const std::string& path, bool kept);
    bool is_kept(const std::string& path) const { return kept_.contains(path); }
    size_t kept_count() const { return kept_.size(); }

    // ---- Remove & save --------------------------------------------------------------------------
    enum class SaveCheck {
        ready,
        no_targets,         // no preview collected any target
        nothing_to_remove,  // no previewed track carries markers
        all_kept,           // every one that does is unticked
        stale,              // the fields name something else than the preview: ask first
    };
    SaveCheck check_save(const Inputs& shown) const;
    // The tracks a save cleans: the need rows but the unticked ones.
    PathSet save_need() const;
    // A save happened: it may be swapped in now.
    void saved(const Saved& save);
    const std::optional<Saved>& last_save() const { return last_save_; }

    // ---- Swap and undo ---------------------------------------------------------------------------
    // A save with its digests can be swapped in.
    bool can_swap() const { return last_save_ && !last_save_->fixed.digest.empty(); }
    // A swap happened: the save is used up, and the swap is remembered beyond this run.
    // False when it could not be remembered (the settings file cannot be written).
    bool swapped(const Swapped& swap);
    // quarnelle put a file in the collection's place that holds `digest` (a swap, an undo, a
    // restore): remembered for a later restore from either front end; false when it cannot be.
    static bool written(const std::string& collection, const std::string& digest);
    // What quarnelle last put in that collection's place, as remembered.
    static std::optional<std::string> last_written(const std::string& collection);
    // The last swap, of this run or an earlier one, until it is undone.
    const std::optional<Swapped>& last_swap() const { return last_swap_; }
    bool can_undo() const { return last_swap_.has_value(); }
    // The swap was undone, or cannot be any more: it is forgotten.
    void forget_swap();

    // ---- Remembered between runs ----------------------------------------------------------------
    // The collection and the playlist file of the last preview ("" when none).
    static std::string remembered_collection();
    static std::string remembered_playlist();

private:
    PreviewState preview_;
    std::set<std::string> kept_;
    std::optional<Saved> last_save_;
    std::optional<Swapped> last_swap_;
};

}  // namespace quarnelle

/*
 * Holds the state behind a window's steps, from choosing files to undoing a swap, and turns the
 * result of each step into lines and notices to show. A scan fills options_, from which
 * shown_inputs() builds the Inputs; targets_collected() and preview_built() fill preview_, on
 * which check_save() and save_request() rest; saved() leaves last_save_ for swapped(), which
 * leaves last_swap_ for undo_plan(). It does no saving or swapping itself: callers do the work and
 * report here. What must outlast the window goes through remember(), and changed() tells the
 * listeners when shown state is new.
 */
#include "app/workflow.h"

#include <algorithm>
#include <filesystem>

#include "collection/text.h"
#include "commands/inputs.h"
#include "commands/messages.h"
#include "platform/files.h"
#include "platform/temp_file.h"

namespace quarnelle {
namespace {

// True when the two paths name one file.
bool same_file(const std::string& a, const std::string& b) {
    if (a == b) return true;
    const auto identity = platform::file_identity(a);
    // The test before && matters: two paths without an identity would otherwise compare as equal
    // empty optionals and count as one file.
    return identity && identity == platform::file_identity(b);
}

// A path as the swap's record keeps it: a relative one made full (the record outlives the working
// folder), "." and ".." gone; a full one as it was typed, links as they are (the backup stays in the
// folder beside a link that names the collection). Compared by names_same_file() when used.
std::string full_path(const std::string& path) {
    const std::filesystem::path given = platform::path_of(path);
    // A drive without a slash after it, as in C:music.nml, has no root directory, so it is made
    // full like any relative path.
    if (given.has_root_directory()) return path;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(given, error);
    // lexically_normal() works on the text alone and follows no links. If the working folder
    // cannot be had, the path is kept as typed.
    return error ? path : platform::utf8_of(full.lexically_normal());
}

// A record counts only when it names the collection, the backup and the digest after the swap;
// without one of them there is no swap to undo. An empty digest_before is let through.
std::optional<Swapped> swap_of(const Settings& settings) {
    const std::optional<SwapRecord> record = settings.get(setting::kLastSwap);
    if (!record || record->collection.empty() || record->backup.empty() || record->digest_after.empty()) {
        return std::nullopt;
    }
    return Swapped{record->collection, record->backup, record->digest_before, record->digest_after};
}

}  // namespace

// keep_format_ and last_swap_ are read from remembered_, so the class must declare remembered_
// before them: members are initialised in the order of declaration, not of this list.
Workflow::Workflow(SettingsStore& store)
    : store_(store),
      remembered_(store.load()),
      keep_format_(remembered_.get(setting::kKeepFormat).value_or(false)),
      last_swap_(swap_of(remembered_)) {}

void Workflow::on_change(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

// Call this once the members hold their new values, since listeners read them back. A listener
// must not call on_change(), which could move the vector under this loop.
void Workflow::changed() {
    for (const auto& listener : listeners_) listener();
}

// The edit runs on the copy in memory and is then handed to the store as well, so it must work
// from the Settings it is given and must not move out of what it captures. When the store reports
// false, the copy in memory keeps the edit: this window goes on with it although it was not
// recorded.
bool Workflow::remember(const std::function<void(Settings&)>& edit) {
    edit(remembered_);
    return store_.change(edit);
}

// ---- Start and what is remembered ------------------------------------------------------------------

StartFields Workflow::start_fields(const std::string& documents) const {
    const std::optional<StartCollection> start = start_collection(remembered_, documents);
    if (!start) return {};
    const std::string& collection = start->path;
    if (start->remembered) {
        const std::string playlist = remembered_.get(setting::kLastPlaylist).value_or("");
        // The remembered playlist is offered only while its file is still there; the collection is
        // offered without it. The last field is true only when both come from the settings.
        if (playlist.empty() || !platform::is_regular_file(playlist)) {
            return {collection, "", messages::remembered_line(collection, ""), false};
        }
        return {collection, playlist, messages::remembered_line(collection, playlist), true};
    }
    return {collection, "", messages::found_collection_line(collection), false};
}

bool Workflow::remember_window(const WindowState& state) {
    return remember([&](Settings& s) {
        s.set(setting::kWindowGeometry, state.geometry);
        s.set(setting::kLogSplit, state.log_split);
        s.set(setting::kTableSplit, state.table_split);
    });
}

void Workflow::remember_hidden_columns(bool right_table, const std::string& ids) {
    remember(
        [&](Settings& s) { s.set(right_table ? setting::kRightHiddenColumns : setting::kLeftHiddenColumns, ids); });
}

void Workflow::remember_folder_of(const std::string& chosen_file) {
    remember([&](Settings& s) { s.set(setting::kLastFolder, platform::parent_of(chosen_file)); });
}

// From the file as it is now (another window may have chosen a folder since): whatever it holds,
// a dialog opens somewhere sensible.
std::vector<std::string> Workflow::recent_collections() const {
    return store_.load().get(setting::kRecentCollections).value_or(std::vector<std::string>{});
}

std::string Workflow::dialog_folder() const { return initial_dir(store_.load()); }

// ---- Dropped files ---------------------------------------------------------------------------------

std::optional<Notice> Workflow::refuse_drop(size_t count, DropPlace on) const {
    // Two files are taken only on the window as a whole, where one can be the collection and the
    // other the playlist; a single field takes one. A count of zero is refused too.
    if (count == 1 || (count == 2 && on == DropPlace::window)) return std::nullopt;
    return Notice{messages::kDropTitle, messages::drop_how_many(count)};
}

Workflow::DropRoute Workflow::route_drop(const std::vector<std::string>& files, const std::vector<InputKind>& kinds,
                                         DropPlace on) const {
    DropRoute route;
    // The playlist field takes what is dropped on it whatever its kind, so kinds is not looked at
    // and may be empty here.
    if (on == DropPlace::playlist_field) {
        for (const std::string& file : files) route.files.emplace_back(file, Field::playlist);
        return route;
    }
    // Two files of one kind cannot fill two different fields, so neither is placed: route.files
    // stays empty and only the notice is set.
    if (files.size() == 2 && kinds.size() == 2 && kinds[0] == kinds[1]) {
        route.refused = Notice{messages::kDropTitle,
                               kinds[0] == InputKind::playlist ? messages::kDropTwoExports : messages::kDropNoExport};
        return route;
    }
    // kinds[i] belongs to files[i], and a file without a kind is left out. With the kinds playlist
    // and collection, the first file goes to the playlist field and the second to the collection
    // field, in whichever order they were dropped.
    for (size_t i = 0; i < files.size() && i < kinds.size(); ++i) {
        const bool playlist = kinds[i] == InputKind::playlist;
        // A playlist export dropped on the collection field still goes to the playlist field; the
        // line tells the user that it went there.
        if (playlist && on == DropPlace::collection_field) {
            route.lines.push_back(
                messages::export_went_on(platform::utf8_of(platform::path_of(files[i]).make_preferred())));
        }
        route.files.emplace_back(files[i], playlist ? Field::playlist : Field::collection);
    }
    return route;
}

// ---- Playlists -------------------------------------------------------------------------------------

bool Workflow::scans_collection(std::string_view main_typed, std::string_view playlist_typed) {
    // The collection's own playlists are scanned only when no playlist file is typed. Blanks alone
    // count as nothing typed.
    return trimmed_input(playlist_typed).empty() && !trimmed_input(main_typed).empty();
}

// Rebuilds the options in the order of the scan. A name that several playlists share gets one
// extra option for all of them, placed before the first. If the choices count two playlists called
// Warmup and one called Peak, the options are: both Warmups, the first, the second, Peak, and last
// every playlist, five in all.
Text Workflow::playlists_scanned(const PlaylistScan& scan) {
    options_.clear();
    playlisted_ = 0;
    const std::vector<PlaylistChoice> choices = list_playlist_choices(scan);
    std::vector<std::string> shared_done;
    std::vector<std::string> names;
    names.reserve(choices.size());
    for (const PlaylistChoice& choice : choices) names.push_back(choice.name);
    for (const PlaylistInfo& p : scan.playlists) {
        if (p.name.empty()) continue;
        auto choice = std::find_if(choices.begin(), choices.end(), [&](const PlaylistChoice& c) {
            return c.playlists > 1 && to_lower(c.name) == to_lower(p.name);
        });
        // shared_done holds the names whose common option is already in the list, so the second
        // Warmup adds only its own option.
        if (choice != choices.end() &&
            std::find(shared_done.begin(), shared_done.end(), choice->name) == shared_done.end()) {
            shared_done.push_back(choice->name);
            options_.push_back(
                {messages::shared_playlist_label(choice->name, choice->playlists), choice->name, std::nullopt});
        }
        options_.push_back({messages::playlist_label(p.folders, p.name, p.entries), p.name, p.folders});
        // A sum over the playlists, not a count of distinct tracks: a track in two playlists
        // counts twice. every_playlist_question() shows it.
        playlisted_ += p.entries;
    }
    changed();
    // Without a named playlist the option for every playlist is left out too, so options_ stays
    // empty and first_option() gives -1.
    if (options_.empty()) return messages::kScanFoundNone;
    options_.push_back({messages::kAllPlaylists, std::nullopt, std::nullopt});
    return messages::scan_found(names);
}

namespace {

// A playlist choice as the settings keep it: "=" and the name for every playlist of a name, ">"
// and the folders and the name, each on a line of its own, for one ("*" for every playlist, which
// is never kept).
std::string choice_text(const std::optional<std::string>& name,
                        const std::optional<std::vector<std::string>>& folders) {
    if (!name) return "*";
    // No folder list means every playlist of that name, as in "=Peak". An empty folder list still
    // means one playlist, at the top, and gives ">Peak", so the two must not be treated alike.
    if (!folders) return "=" + *name;
    std::string text = ">";
    for (const std::string& folder : *folders) text += folder + "\n";
    return text + *name;
}

}  // namespace

// Gives the index of the option last previewed with this collection, or the first option when
// nothing is remembered or the remembered one is gone; -1 when there are no options. The lookup
// uses the trimmed path because preview_built() stores the choice under the trimmed main_path.
int Workflow::first_option(std::string_view collection) const {
    const auto chosen = remembered_.get(setting::kChosenPlaylists);
    if (!chosen) return options_.empty() ? -1 : 0;
    const auto remembered = chosen->find(trimmed_input(collection));
    if (remembered == chosen->end()) return options_.empty() ? -1 : 0;
    for (size_t i = 0; i < options_.size(); ++i) {
        const PlaylistOption& option = options_[i];
        // The name goes through chosen_playlist() as in shown_inputs(), whose result
        // preview_built() has stored; comparing the bare option name could miss it.
        const std::optional<std::string> name =
            option.name ? std::optional(chosen_playlist(*option.name)) : std::nullopt;
        if (choice_text(name, option.folders) == remembered->second) return static_cast<int>(i);
    }
    return options_.empty() ? -1 : 0;
}

Inputs Workflow::shown_inputs(std::string_view main_typed, std::string_view playlist_typed, int option) const {
    Inputs in{trimmed_input(main_typed), trimmed_input(playlist_typed), std::nullopt};
    // An index outside the list, such as -1 for no choice, leaves playlist_name unset. The option
    // for every playlist has no name either, so both give the same Inputs.
    if (option < 0 || static_cast<size_t>(option) >= options_.size()) return in;
    const PlaylistOption& chosen = options_[static_cast<size_t>(option)];
    if (chosen.name) in.playlist_name = chosen_playlist(*chosen.name);
    in.playlist_folders = chosen.folders;
    return in;
}

// ---- The preview -----------------------------------------------------------------------------------

std::optional<Notice> Workflow::every_playlist_question(const Inputs& inputs) const {
    // Asked only when no playlist is chosen and the playlist file is the collection itself,
    // however the two paths are spelled: then the tracks of every playlist in it would be targets.
    if (inputs.playlist_name || !same_file(inputs.main_path, inputs.playlist_path)) return std::nullopt;
    return Notice{messages::kEveryPlaylistTitle, messages::every_playlist_question(playlisted_)};
}

Text Workflow::preview_stop_hint(const CommandFailure& failure) {
    const bool no_playlist_file = failure.stage() == CommandFailure::Stage::playlist_input && failure.file().empty();
    return no_playlist_file ? messages::kNoPlaylistFileHint : Text();
}

// preview_built() leaves these two fields alone, so this has to be called for the same preview;
// otherwise the counts and check_save() would mix the targets of one preview with the rows of
// another.
void Workflow::targets_collected(const TargetSet& targets) {
    preview_.targets_set = targets.target_paths;
    preview_.targets_list = targets.display_list;
}

// Makes this preview the one that later steps compare with and save from, remembers its inputs,
// and returns what to show. The inputs are stored as they were previewed, so that
// changed_since_preview() can tell when the fields have moved on.
PreviewReport Workflow::preview_built(const Inputs& inputs, const Preview& preview) {
    const PreviewResult& rows = preview.rows;
    preview_.needfix_list = rows.need_rows;
    preview_.inputs = inputs;
    preview_.built = true;
    preview_.missing = missing_paths(rows).size();
    // Marks to keep a track belong to the preview in which they were set; left in place, they
    // would silently spare tracks in the new one.
    kept_.clear();
    remember([&](Settings& s) {
        s.set(setting::kLastCollection, inputs.main_path);
        s.set(setting::kLastPlaylist, inputs.playlist_path);
        // The map and the recent list are read from s, not from remembered_, because the edit is
        // also handed to the store: the entries of other collections in those settings stay as
        // they are.
        std::map<std::string, std::string> chosen =
            s.get(setting::kChosenPlaylists).value_or(std::map<std::string, std::string>{});
        // A preview of every playlist is what a list not chosen from gives too: it leaves no
        // choice.
        if (inputs.playlist_name) {
            chosen[inputs.main_path] = choice_text(inputs.playlist_name, inputs.playlist_folders);
        } else {
            chosen.erase(inputs.main_path);
        }
        s.set(setting::kChosenPlaylists, chosen);
        // The previewed collection moves to the front and the older ones follow without repeats,
        // up to kRecentCount. Previewing B with the list A, B, C gives B, A, C. Paths are compared
        // as text, so two spellings of one file stay two entries.
        std::vector<std::string> recent{inputs.main_path};
        for (std::string& older : s.get(setting::kRecentCollections).value_or(std::vector<std::string>{})) {
            if (recent.size() < kRecentCount && std::find(recent.begin(), recent.end(), older) == recent.end()) {
                recent.push_back(std::move(older));
            }
        }
        s.set(setting::kRecentCollections, recent);
    });

    PreviewReport report;
    report.lines.push_back(messages::preview_line(rows.all_rows.size(), rows.need_rows.size()));
    if (preview_.missing > 0) report.lines.push_back(messages::missing_line(preview_.missing, rows.all_rows.size()));
    report.warnings = preview_warnings(inputs, preview).lines;
    // The chosen playlist is no longer in the file (renamed or removed in Traktor since the scan).
    if (inputs.playlist_name && !preview.targets.selection_found) {
        // When the playlists come from the collection itself, the notice names a different button
        // than for a separate playlist file.
        const bool own = same_file(inputs.main_path, inputs.playlist_path);
        // The button that lists the playlists, by its own name.
        const Text press = own ? Text(QT_TRANSLATE_NOOP("quarnelle", "its playlists"))
                               : Text(QT_TRANSLATE_NOOP("quarnelle", "scan playlists"));
        report.playlist_gone = Notice{messages::kPlaylistGoneTitle,
                                      messages::playlist_gone(inputs.selection_text(), inputs.playlist_path, press)};
    }
    changed();
    return report;
}

// Names the fields that differ from the preview, in the order of the window's inputs; empty when
// they agree or before the first preview. Paths are compared as text, so another spelling of the
// same file counts as a change. Choosing only another playlist gives just "playlist".
std::vector<std::string> Workflow::changed_since_preview(const Inputs& shown) const {
    const Inputs& previewed = preview_.inputs;
    std::vector<std::string> changed;
    if (!preview_.built) return changed;
    if (shown.main_path != previewed.main_path) changed.emplace_back("collection");
    if (shown.playlist_path != previewed.playlist_path) changed.emplace_back("playlist file");
    if (shown.selection() != previewed.selection()) changed.emplace_back("playlist");
    return changed;
}

Text Workflow::stale_line(const Inputs& shown) const {
    const std::vector<std::string> changes = changed_since_preview(shown);
    if (changes.empty()) return {};
    const Inputs& previewed = preview_.inputs;
    return messages::stale_line(preview_.targets_list.size(), preview_.needfix_list.size(),
                                platform::file_name_of(previewed.main_path),
                                platform::file_name_of(previewed.playlist_path), changes);
}

// ---- Tracks that keep their markers ----------------------------------------------------------------

void Workflow::set_kept(const std::string& path, bool kept) {
    // Marking a track twice or clearing one that is not marked leaves the set as it was, but the
    // listeners are told all the same.
    if (kept) {
        kept_.insert(path);
    } else {
        kept_.erase(path);
    }
    changed();
}

// ---- Remove & save ---------------------------------------------------------------------------------

Workflow::SaveCheck Workflow::check_save(const Inputs& shown) const {
    // The order of the checks decides which reason the user gets. Before the first preview there
    // are no targets, so that comes first and a save cannot get past it.
    if (preview_.targets_set.empty()) return SaveCheck::no_targets;
    // This has to come before the check for kept tracks: need_fix_paths() is empty in both cases,
    // and a preview with nothing to remove would be reported as one with every track kept.
    if (preview_.needfix_list.empty()) return SaveCheck::nothing_to_remove;
    if (need_fix_paths().empty()) return SaveCheck::all_kept;
    // Stale comes last, so it is reported only when the preview has something to save; the user
    // can then be asked whether to save it anyway.
    if (!changed_since_preview(shown).empty()) return SaveCheck::stale;
    return SaveCheck::ready;
}

std::pair<Text, Notice> Workflow::nothing_to_save(SaveCheck check, const Inputs& shown) const {
    const Text& nothing_to_do = messages::kNothingToDoTitle;
    switch (check) {
        case SaveCheck::no_targets:
            return {messages::kNoTargetsLog, {messages::kNoTargetsTitle, messages::kNoTargets}};
        case SaveCheck::all_kept:
            return {messages::kAllKeptLog, {nothing_to_do, messages::kAllKept}};
        // These leave the switch for the text below, which says that there is nothing to remove.
        // Only nothing_to_remove is a fitting reason to call this; ready and stale are listed so
        // that the switch covers them.
        case SaveCheck::nothing_to_remove:
        case SaveCheck::ready:
        case SaveCheck::stale:
            break;
    }
    // The fields name another playlist than the previewed one: that one may have some.
    if (!changed_since_preview(shown).empty()) {
        const Inputs& previewed = preview_.inputs;
        return {messages::kNothingToRemoveLog,
                {nothing_to_do, messages::nothing_in_previewed(previewed.selection_text(),
                                                               platform::file_name_of(previewed.playlist_path))}};
    }
    return {messages::kNothingToRemoveLog, {nothing_to_do, messages::kNothingToDo}};
}

Notice Workflow::stale_save_question(const Inputs& shown) const {
    auto describe = [](const Inputs& in) {
        return messages::inputs_description(
            in.main_path, in.playlist_path,
            in.playlist_name ? Text::verbatim(in.selection_text()) : messages::kEveryPlaylist);
    };
    return {messages::kStaleSaveTitle, messages::stale_save_question(describe(preview_.inputs), describe(shown))};
}

Text Workflow::stale_save_line() const {
    const Inputs& previewed = preview_.inputs;
    return messages::preview_made_for(previewed.main_path, previewed.playlist_path, previewed.selection_text());
}

// The paths that a save would clean: the rows that need it, less the kept ones. Several rows with
// one path count once, so the set can be smaller than needfix_list.
PathSet Workflow::need_fix_paths() const {
    PathSet need;
    for (const PreviewRow& row : preview_.needfix_list) {
        if (!kept_.contains(row.path)) need.insert(row.path);
    }
    return need;
}

void Workflow::set_keep_format(bool keep) {
    // Setting the same value again writes no settings and tells no listener, so a control that
    // echoes the value back from a listener does not start a loop.
    if (keep == keep_format_) return;
    keep_format_ = keep;
    remember([&](Settings& s) { s.set(setting::kKeepFormat, keep); });
    changed();
}

Workflow::SaveRequest Workflow::save_request(const std::string& main_path, std::optional<std::string> out_path) const {
    // Without a chosen output path the name is derived from the collection's. The paths are worked
    // out now, so marks changed after this call do not alter the request.
    SaveRequest request{main_path, out_path ? *out_path : fixed_output_path(main_path), need_fix_paths(), {}};
    request.options.form = keep_format_ ? OutputForm::keep_format : OutputForm::specified;
    // The digests of the very bytes read and written, which a swap of the save checks.
    request.options.digests = true;
    return request;
}

// Builds the report of a finished save from its result and from the preview, so it must be called
// before another preview replaces preview_. It also decides whether the save can be offered for a
// swap.
SaveReport Workflow::saved(const Saved& save) {
    SaveReport report;
    report.done = messages::summary(save.out_path, preview_.targets_list.size(), preview_.needfix_list.size(),
                                    save.stats, save.verified_entries);
    // One line each below the counts.
    const auto below = [&](const Text& line) { report.done = Text::joined("%1\n%2", {report.done, line}); };
    if (kept_count() > 0) below(messages::kept_line(kept_count()));
    if (preview_.missing > 0) below(messages::missing_line(preview_.missing, preview_.targets_list.size()));
    report.lines = {report.done, messages::how_to_use(save.collection.path, save.out_path)};
    report.lines.insert(report.lines.end(), save.warnings.begin(), save.warnings.end());
    // A swap puts the fixed file in the collection's folder: only where that can be written, and
    // only with the digests that it checks.
    const std::string& collection = save.collection.path;
    // When the collection is a link, the folder that must be writable is the one of the file it
    // points to, not the one that holds the link.
    if (!save.fixed.digest.empty() &&
        platform::folder_is_writable(platform::link_target(collection).value_or(collection))) {
        report.lines.emplace_back(messages::kSwapHint);
        last_save_ = save;
        // The count is frozen here because kept_ can change, or be cleared by a new preview,
        // before the swap takes place.
        save_kept_ = kept_.size();
    } else {
        report.lines.emplace_back(messages::kNoSwapHere);
        // An earlier save must not stay behind, or the next swap would be reported with its
        // counts.
        last_save_.reset();
    }
    changed();
    return report;
}

// ---- Swap, undo and restore ------------------------------------------------------------------------

std::vector<Text> Workflow::swapped(const Swapped& swap, const Text& undo_advice) {
    // Read before last_save_ is reset below. A swap without a save from this window has no counts
    // to tell, so both are set to 0 rather than left from the swap before.
    const bool from_save = last_save_.has_value();
    swap_cleaned_ = from_save ? static_cast<size_t>(last_save_->stats.matched_entries) : 0;
    swap_kept_ = from_save ? save_kept_ : 0;
    last_save_.reset();
    // In memory the paths stay as the swap gave them; the record below gets full ones, since it
    // may be read by a program started in another folder.
    last_swap_ = swap;
    const bool recorded = remember([&](Settings& s) {
        s.set(setting::kLastSwap,
              SwapRecord{full_path(swap.collection), full_path(swap.backup), swap.digest_before, swap.digest_after});
        // The digest of what the swap wrote is kept apart from the swap's record: forget_swap()
        // removes that one and leaves this, which last_written() looks up.
        s.set(setting::kLastWritten, WrittenRecord{record_path(swap.collection), swap.digest_after});
    });
    std::vector<Text> lines = messages::swapped_lines(swap.collection, swap.backup, undo_advice, swap.atomic);
    lines.insert(lines.end(), swap.warnings.begin(), swap.warnings.end());
    if (from_save) {
        lines.front() = Text(QT_TRANSLATE_NOOP("quarnelle", "%1 (%2)"),
                             {lines.front(), messages::cleaned_text(swap_cleaned_, swap_kept_)});
    }
    // The swap itself has been made by now, so a failure to record it becomes one more line and
    // not an error. Undo still works in this window, from last_swap_.
    if (!recorded) lines.push_back(not_remembered_line(store_.failure()));
    changed();
    return lines;
}

// Gives the swap to undo, a refusal, or neither when there is no swap to undo. Callers have to
// look at both fields.
Workflow::UndoPlan Workflow::undo_plan(const std::string& collection) {
    UndoPlan plan;
    if (!last_swap_) return plan;
    const Swapped& swap = *last_swap_;
    const Text& title = messages::kUndoRefusedTitle;
    // The record is kept here: it is still good for the collection it names, once that one is in
    // the field again.
    if (!names_same_file(swap.collection, collection)) {
        plan.refused = Notice{title, messages::undo_other_collection(swap.collection, collection)};
        return plan;
    }
    // Only a backup in the collection's own backup folder is one a swap made.
    const std::string folder = record_path(platform::parent_of(swap.backup));
    // Both spellings are tried because the collection may be named through a link in one and
    // directly in the other, which gives two different backup folders. The backup has to lie in
    // one of them.
    if (folder != record_path(backup_folder_of(collection)) &&
        folder != record_path(backup_folder_of(swap.collection))) {
        // The notice is made before forget_swap(): swap refers into last_swap_, which that call
        // empties.
        plan.refused = Notice{title, messages::undo_record_elsewhere(swap.collection, swap.backup)};
        forget_swap();
        changed();
        return plan;
    }
    plan.swap = swap;
    // The undo goes by the path that the user has in the field now; it was found above to name the
    // same file.
    plan.swap->collection = collection;
    return plan;
}

Text Workflow::swapped_mark() const {
    if (!last_swap_) return {};
    return messages::swapped_mark(platform::file_name_of(last_swap_->collection), swap_kept_);
}

Notice Workflow::swap_outcome() const {
    if (!last_swap_) return {};
    return {messages::kSwappedTitle,
            messages::swapped_outcome(last_swap_->collection, last_swap_->backup, swap_cleaned_, swap_kept_)};
}

Notice Workflow::restore_outcome(const Restored& restored, bool undo) {
    return {undo ? messages::kUndoneTitle : messages::kPutBackTitle,
            messages::restored_outcome(restored.collection, restored.backup, restored.replaced_backup, undo)};
}

void Workflow::undo_stopped(const CommandFailure& failure) {
    // Only this failure shows that the collection is no longer what the swap left, which makes the
    // record useless. After any other one the record stays, so the undo can be tried again.
    if (failure.stage() != CommandFailure::Stage::changed_since_swap) return;
    forget_swap();
    changed();
}

std::vector<Text> Workflow::restored(const Restored& restored) {
    // The collection holds the backup now, no longer what a swap put there.
    if (last_swap_ && names_same_file(last_swap_->collection, restored.collection)) forget_swap();
    std::vector<Text> lines;
    // Recorded for each restore, whether or not it undid the last swap, because last_written()
    // must give the digest of what the collection holds now.
    if (!remember([&](Settings& s) {
            s.set(setting::kLastWritten, WrittenRecord{record_path(restored.collection), restored.digest_after});
        })) {
        lines.push_back(not_remembered_line(store_.failure()));
    }
    for (Text& line : messages::restored_lines(restored.collection, restored.backup, restored.replaced_backup)) {
        lines.push_back(std::move(line));
    }
    lines.insert(lines.end(), restored.warnings.begin(), restored.warnings.end());
    changed();
    return lines;
}

// Adds the one permission that the failure calls for to those already given. A swap stopped first
// for fewer tracks and then for rolling back ends up with both, so the first question does not
// come back. No value means that asking the user cannot help.
std::optional<SwapOptions> Workflow::allowed_after(const CommandFailure& failure, const SwapOptions& allowed) {
    SwapOptions more = allowed;
    switch (failure.stage()) {
        case CommandFailure::Stage::fewer_tracks:
            more.allow_fewer_tracks = true;
            return more;
        case CommandFailure::Stage::rolls_back:
            more.allow_rollback = true;
            return more;
        default:
            return std::nullopt;
    }
}

// Read from the file, not from what this window remembers: the companion may have swapped or
// restored since, and what it wrote is what the collection must hold.
std::optional<std::string> Workflow::last_written(const std::string& collection) const {
    return last_written_digest(store_.load(), collection);
}

Text Workflow::not_remembered_line(std::string_view why) { return messages::not_remembered(config_file(), why); }

void Workflow::forget_swap() {
    // Drops the swap from memory and from the settings. It does not tell the listeners: callers do
    // so once the rest of their state is in place.
    last_swap_.reset();
    remember([](Settings& s) { s.remove(setting::kLastSwap); });
}

}  // namespace quarnelle

#include "app/workflow.h"

#include "settings/settings.h"

namespace quarnelle {
namespace {

constexpr std::string_view kLastSwap = "last_swap";
constexpr std::string_view kLastCollection = "last_collection";
constexpr std::string_view kLastPlaylist = "last_playlist";

std::optional<Swapped> remembered_swap() {
    const std::optional<std::map<std::string, std::string>> record = load_config().record(kLastSwap);
    if (!record) return std::nullopt;
    auto field = [&](const char* name) {
        auto it = record->find(name);
        return it == record->end() ? std::string() : it->second;
    };
    Swapped swap{field("collection"), field("backup"), field("digest_before"), field("digest_after")};
    if (swap.collection.empty() || swap.backup.empty() || swap.digest_after.empty()) return std::nullopt;
    return swap;
}

}  // namespace

Workflow::Workflow() : last_swap_(remembered_swap()) {}

void Workflow::targets_collected(const TargetSet& targets) {
    preview_.targets_set = targets.target_paths;
    preview_.targets_list = targets.display_list;
}

void Workflow::preview_built(const Inputs& inputs, const PreviewResult& rows) {
    preview_.needfix_list = rows.need_rows;
    preview_.inputs = inputs;
    preview_.built = true;
    preview_.missing = missing_paths(rows).size();
    kept_.clear();
    save_setting_text(kLastCollection, inputs.main_path);
    save_setting_text(kLastPlaylist, inputs.playlist_path);
}

std::vector<std::string> Workflow::changed_since_preview(const Inputs& shown) const {
    const Inputs& previewed = preview_.inputs;
    std::vector<std::string> changed;
    if (!preview_.built) return changed;
    if (shown.main_path != previewed.main_path) changed.emplace_back("collection");
    if (shown.playlist_path != previewed.playlist_path) changed.emplace_back("playlist file");
    if (shown.selection() != previewed.selection()) changed.emplace_back("playlist");
    return changed;
}

void Workflow::set_kept(const std::string& path, bool kept) {
    if (kept) {
        kept_.insert(path);
    } else {
        kept_.erase(path);
    }
}

Workflow::SaveCheck Workflow::check_save(const Inputs& shown) const {
    if (preview_.targets_set.empty()) return SaveCheck::no_targets;
    if (preview_.needfix_list.empty()) return SaveCheck::nothing_to_remove;
    if (save_need().empty()) return SaveCheck::all_kept;
    if (!changed_since_preview(shown).empty()) return SaveCheck::stale;
    return SaveCheck::ready;
}

PathSet Workflow::save_need() const {
    PathSet need;
    for (const PreviewRow& row : preview_.needfix_list) {
        if (!kept_.contains(row.path)) need.insert(row.path);
    }
    return need;
}

void Workflow::saved(const Saved& save) { last_save_ = save; }

bool Workflow::swapped(const Swapped& swap) {
    last_save_.reset();
    last_swap_ = swap;
    const bool recorded = save_setting_record(kLastSwap, std::map<std::string, std::string>{
                                                             {"collection", swap.collection},
                                                             {"backup", swap.backup},
                                                             {"digest_before", swap.digest_before},
                                                             {"digest_after", swap.digest_after}});
    return written(swap.collection, swap.digest_after) && recorded;
}

bool Workflow::written(const std::string& collection, const std::string& digest) {
    return remember_written(collection, digest);
}

std::optional<std::string> Workflow::last_written(const std::string& collection) {
    return last_written_digest(collection);
}

void Workflow::forget_swap() {
    last_swap_.reset();
    save_setting_record(kLastSwap, std::nullopt);
}

std::string Workflow::remembered_collection() { return load_config().text(kLastCollection).value_or(""); }
std::string Workflow::remembered_playlist() { return load_config().text(kLastPlaylist).value_or(""); }

}  // namespace quarnelle

#include "collection/walk.h"

#include "collection/paths.h"

namespace quarnelle {

CollectionWalk::Step CollectionWalk::start(const xml::Name& name, const xml::Attributes& attributes) {
    Step step;
    ++depth_;
    if (options_.children && open_ > 0 && frames_[open_ - 1].depth + 1 == depth_) {
        Frame& entry = frames_[open_ - 1];
        step.entry_child = true;
        step.role = entry.children.take(name, attributes);
        if (step.role == ChildRole::main_location && options_.paths) {
            LocationTexts t = location_texts(attributes);
            entry.summary.path = build_path(t.dir, t.file, t.volume);
            entry.summary.key_path = lexical_normalize(location_key_path(t));
        }
    }
    switch (scope_.start(static_cast<int>(depth_) - 1, name)) {
        case CollectionScope::Verdict::other:
            return step;
        case CollectionScope::Verdict::collection:
            // An entry open around the first COLLECTION is no collection entry after all.
            for (size_t i = 0; i < open_; ++i) frames_[i].live = false;
            collection_found_ = true;
            step.kind = Step::Kind::collection;
            return step;
        case CollectionScope::Verdict::entry:
            break;
    }
    if (open_ == frames_.size()) frames_.emplace_back();
    Frame& f = frames_[open_++];
    f.depth = depth_;
    f.live = true;
    f.children = EntryChildren();
    f.summary.path.reset();
    f.summary.key_path.reset();
    f.summary.markers = {};
    if (options_.titles) {
        f.summary.title.assign(attributes.attr("TITLE").value_or(""));
        f.summary.artist.assign(attributes.attr("ARTIST").value_or(""));
    }
    step.kind = Step::Kind::entry;
    return step;
}

CollectionWalk::End CollectionWalk::end() {
    End ended;
    if (open_ > 0 && frames_[open_ - 1].depth == depth_) {
        Frame& f = frames_[--open_];
        f.summary.markers = f.children.markers();
        ended = {&f.summary, f.live};
    }
    scope_.end(static_cast<int>(depth_) - 1);
    --depth_;
    return ended;
}

xml::BoundaryState CollectionWalk::boundary_state(uint64_t extra) const {
    const CollectionScope::State s = scope_.state();
    return xml::BoundaryState(
        {depth_, static_cast<uint64_t>(s.collection_depth + 1), s.settled ? 1u : 0u, open_, extra, 0});
}

}  // namespace quarnelle

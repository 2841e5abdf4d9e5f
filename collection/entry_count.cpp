/*
 * Counts entries by feeding parser events to a counter, over a whole source or over parts whose
 * counts are then joined. The scope object judges each start tag by depth and name, and the
 * counter keeps the depth and the running count. Each part also records whether it met a
 * COLLECTION of its own, because joining depends on it.
 */
#include "collection/entry_count.h"

#include <memory>

#include "collection/nml.h"
#include "collection/split_read.h"

namespace quarnelle {
namespace {

// Counts collection entries from a parser's events (see detail::PartEvents).
class EntryCounter {
public:
    struct State {
        int depth;
        CollectionScope::State scope;
        bool operator==(const State&) const = default;
    };
    // Holds what decides how later tags are judged; the count is left out, as it depends on where
    // reading began.
    State boundary_state() const { return {depth_, scope_.state()}; }

    void start(const char* name, const char**) {
        switch (scope_.start(depth_, name, detail::in_namespace(name))) {
            case CollectionScope::Verdict::collection:
                // The entries met before the first COLLECTION no longer count.
                count = 0;
                collection_found = true;
                break;
            case CollectionScope::Verdict::entry: ++count; break;
            case CollectionScope::Verdict::other: break;
        }
        ++depth_;
    }
    // Decrements first, so an element ends at the depth it started with: the root has 0 both
    // times.
    void end() { scope_.end(--depth_); }

    size_t count = 0;
    bool collection_found = false;

private:
    CollectionScope scope_;
    int depth_ = 0;
};

struct CountPart {
    detail::ExpatReader reader;
    EntryCounter counter;
    explicit CountPart(bool utf8_only) : reader(utf8_only) {}
    EntryCounter& consumer() { return counter; }
    // A COLLECTION among the stand-ins is no COLLECTION of the part's own.
    void region_starts() { counter.collection_found = false; }
};

size_t count_entries(const detail::Source& source, const std::optional<detail::SplitPlan>& plan) {
    auto first = detail::read_in_parts(
        source, plan, [](bool utf8_only, uint64_t) { return std::make_unique<CountPart>(utf8_only); },
        [](CountPart& whole, const std::vector<CountPart*>& parts) {
            for (CountPart* p : parts) {
                // A part with its own COLLECTION cancels what was counted before it, so the parts
                // must come in document order. With 3 in `whole`, a part that found one and
                // counted 5 gives 5, and a following part without one that counted 7 gives 12.
                if (p->counter.collection_found) whole.counter.count = 0;
                whole.counter.count += p->counter.count;
            }
            return true;
        });
    return first->counter.count;
}

}  // namespace

size_t count_collection_entries(const std::string& path) {
    detail::FileSource source(path);
    return count_entries(source, detail::plan_split(source));
}

namespace detail {
size_t count_collection_entries_in_text(std::string_view xml, const std::vector<uint64_t>& cuts) {
    TextSource source(xml);
    return count_entries(source, cuts.empty() ? std::nullopt : plan_split_at(source, cuts));
}
}  // namespace detail

}  // namespace quarnelle

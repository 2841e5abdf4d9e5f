#pragma once
// What a reading of the collection comes to, part by part: the counts, the fix's plan (the entries
// looked up and decided), the changes in the collection's own bytes and what the document showed of itself.
// Each part keeps one; the sink merges them in document order into the fix's own.

#include <cstdint>
#include <vector>

#include "collection/fix.h"
#include "collection/preview.h"
#include "collection/reading.h"
#include "fix/edits.h"
#include "fix/plan.h"

namespace quarnelle::detail {

// The fix's plan as a reading of collection/reading.h: the entries the wanted keys find, and the
// decisions made on a first reading's assumptions (see Plan), to be checked once the whole
// collection is known. The fix's parts hand it their entries as they decide them (their walk
// keeps titles only for a preview); it merges and is voided as every reading is.
class PlanReading {
public:
    static constexpr CollectionWalk::Options kWalk{};
    explicit PlanReading(const Plan& plan) : plan_(&plan), lookup(*plan.wanted) {}

    // The next collection entry; true when the plan changes it.
    bool add(const EntrySummary& entry) {
        const bool named = lookup.add(entry);
        const bool changed = plan_->changes(entry);
        if (plan_->assumes() && named && entry.markers.any()) decisions.push_back({entry, changed});
        return changed;
    }
    void merge(PlanReading&& later) {
        lookup.append(std::move(later.lookup));
        decisions.insert(decisions.end(), std::make_move_iterator(later.decisions.begin()),
                         std::make_move_iterator(later.decisions.end()));
        later.decisions.clear();
    }
    void clear() {
        lookup.clear();
        decisions.clear();
    }

private:
    const Plan* plan_;

public:
    EntryLookup lookup;
    std::vector<Decision> decisions;
};
static_assert(EntryReading<PlanReading>);

struct FixTally {
    explicit FixTally(const Plan& decided_by) : plan(decided_by) {}

    RemovalStats stats;
    long long written_entries = 0;  // the collection entries the output holds
    PlanReading plan;
    std::vector<RawEdit> raw_edits;             // in the collection's own bytes
    std::vector<ChangedEntry> changed_entries;  // of the output that keeps those bytes
    bool changed_before_collection = false;     // an entry changed before the first COLLECTION was found
    bool namespace_seen = false;
    bool doctype_seen = false;
    bool other_encoding = false;  // the declaration names another encoding than UTF-8
    uint64_t source_end = 0;      // where the bytes read so far end in the source

    // The entries met before the first COLLECTION are none: what was counted, looked up and
    // decided of them is forgotten.
    void forget_entries() {
        stats = {};
        written_entries = 0;
        plan.clear();
        changed_entries.clear();
    }

    // The first COLLECTION starts (see collection_starts() in collection/reading.h): a change
    // made to an entry before it is void, and so is the rest of what was taken of them.
    void collection_starts() {
        changed_before_collection = changed_before_collection || stats.matched_entries > 0;
        forget_entries();
    }

    // Takes the tally of the part that follows in the document.
    void merge(FixTally&& later) {
        stats.total_entries_scanned += later.stats.total_entries_scanned;
        stats.matched_entries += later.stats.matched_entries;
        stats.stems_nodes_removed += later.stats.stems_nodes_removed;
        stats.entries_flags_cleared += later.stats.entries_flags_cleared;
        stats.ratings_cleared += later.stats.ratings_cleared;
        written_entries += later.written_entries;
        plan.merge(std::move(later.plan));
        append(raw_edits, later.raw_edits);
        append(changed_entries, later.changed_entries);
        changed_before_collection = changed_before_collection || later.changed_before_collection;
        namespace_seen = namespace_seen || later.namespace_seen;
        doctype_seen = doctype_seen || later.doctype_seen;
        other_encoding = other_encoding || later.other_encoding;
        source_end = later.source_end;
    }

private:
    template <typename T>
    static void append(std::vector<T>& to, std::vector<T>& from) {
        to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
        from.clear();
    }
};

}  // namespace quarnelle::detail

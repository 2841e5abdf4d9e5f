#pragma once
// Which collection entries a fix changes, and the decisions a first reading makes before the
// whole collection is known.

#include <string>

#include "collection/fix.h"
#include "collection/key_set.h"
#include "collection/walk.h"

namespace quarnelle::detail {

// What decides which entries change. A first reading may not know yet which wanted keys are
// needed (the preview of the same reading decides that) or which of them some entry has as its
// track path; it then decides as if every one were needed and none were so named, and keeps its
// decisions, to be checked once the whole collection is known.
struct Plan {
    const KeySet* wanted = nullptr;   // the lookup keys of the paths given
    const KeySet* need = nullptr;     // the needed keys; null: every wanted key
    const KeySet* by_path = nullptr;  // needed keys that some entry has as track path; null: none
    bool collection_ahead = false;    // see CollectionScope
    bool titles = false;              // keep titles and artists, for a preview
    OutputForm form = OutputForm::specified;

    bool assumes() const { return need == nullptr || by_path == nullptr; }
    bool needed(const std::string& key) const { return need != nullptr ? need->contains(key) : wanted->contains(key); }
    // An entry changes when it carries markers and a needed key names its track path, or its
    // key form where no entry has that key as its track path.
    bool changes(const EntrySummary& e) const {
        if (!e.markers.any()) return false;
        if (e.path && needed(*e.path)) return true;
        return e.key_path && needed(*e.key_path) && !(by_path != nullptr && by_path->contains(*e.key_path));
    }
};

// An entry decided on the assumptions of a first reading.
struct Decision {
    EntrySummary entry;
    bool changed = false;
};

}  // namespace quarnelle::detail

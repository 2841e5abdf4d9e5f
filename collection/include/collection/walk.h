#pragma once
// The one walk over the events of a collection file: which elements are collection entries
// (CollectionScope), what each entry's direct children tell (EntryChildren), and what an entry
// comes to once its end tag is read. The preview, the fix and the count of entries all read a
// collection through it.

#include <optional>
#include <string>
#include <vector>

#include "collection/nml.h"
#include "xml/reader.h"

namespace quarnelle {

// What the walk learns of one collection entry.
struct EntrySummary {
    std::string title;                    // TITLE, "" when absent (kept when asked for)
    std::string artist;                   // ARTIST, same rule
    std::optional<std::string> path;      // the track path of its main location, lexically normal
    std::optional<std::string> key_path;  // the key form of that location, lexically normalised
    StemMarkers markers;
};

class CollectionWalk {
public:
    struct Options {
        bool titles = true;             // keep TITLE and ARTIST
        bool paths = true;              // work out the track path and key form
        bool children = true;           // read the entries' children (paths and markers need them)
        bool collection_ahead = false;  // a COLLECTION is known to come (see CollectionScope)
    };
    CollectionWalk() : CollectionWalk(Options{}) {}
    explicit CollectionWalk(Options options) : options_(options), scope_(options.collection_ahead) {}

    struct Step {
        enum class Kind {
            other,
            entry,       // a collection entry starts
            collection,  // the first COLLECTION: entries before it, and open around it, are none
        };
        Kind kind = Kind::other;
        // The element is a direct child of the innermost open entry, as `role`.
        bool entry_child = false;
        ChildRole role = ChildRole::other;
    };
    Step start(const xml::Name& name, const xml::Attributes& attributes);

    struct End {
        const EntrySummary* entry = nullptr;  // the entry that ends here; valid until the next call
        bool live = false;                    // it still counts as a collection entry
    };
    End end();

    // True once this walk met the first COLLECTION; forget_collection() clears it, as after the
    // stand-ins of a later part, whose COLLECTION is none of the part's own.
    bool collection_found() const { return collection_found_; }
    void forget_collection() { collection_found_ = false; }

    // What decides how the rest of a file is walked, for reading it in parts; `extra`, a number
    // of the reader's own that decides too.
    xml::BoundaryState boundary_state(uint64_t extra = 0) const;

private:
    struct Frame {
        size_t depth = 0;
        bool live = true;
        EntryChildren children;
        EntrySummary summary;
    };

    Options options_;
    CollectionScope scope_;
    std::vector<Frame> frames_;
    size_t open_ = 0;
    size_t depth_ = 0;
    bool collection_found_ = false;
};

}  // namespace quarnelle

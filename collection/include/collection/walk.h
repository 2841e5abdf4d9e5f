#pragma once
// The one walk over the events of a collection file: which elements are collection entries
// (CollectionScope), what each entry's direct children tell (EntryChildren), and what an entry
// comes to once its end tag is read. The preview, the fix, the count of entries and the
// comparison all read a collection through it; the comparison through ContentWalk, which keeps
// what tells two collections apart as well.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
    // With Options::contents, the digest of the entry's own events, its stem markers left out
    // (see ContentWalk); 0 otherwise.
    uint64_t contents = 0;
};

class CollectionWalk {
public:
    struct Options {
        bool titles = true;             // keep TITLE and ARTIST
        bool paths = true;              // work out the track path and key form
        bool children = true;           // read the entries' children (paths and markers need them)
        bool collection_ahead = false;  // a COLLECTION is known to come (see CollectionScope)
        // Walk with a ContentWalk: each entry's digest of its own events, and the rest. Only a
        // reading of collection/reading.h looks at it, when it picks its walk.
        bool contents = false;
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

    friend class ContentWalk;
};

// The walk that also keeps what tells two collections apart, whatever the file's layout: each
// event, in a form of its own, goes into the innermost open entry's text, or else into the rest,
// so that each entry's summary hands on the digest of its own events (EntrySummary::contents)
// and the rest() holds every other event in document order: the head, the root's attributes,
// the playlists, the entries open around the first COLLECTION. An entry's stem markers go
// nowhere (its STEMS child and all it holds, which the walk never sees either; INFO's RATING
// "STEM"; the stem bit of INFO's FLAGS), nor does text that is only whitespace. A run of
// character data counts whole, however the reader cuts it, and ends at the next tag or at
// finish().
class ContentWalk {
public:
    // `stream`, when given, takes the rest a slice at a time instead of rest() keeping it all:
    // for the walk that reads from the start of the file, whose rest comes first.
    explicit ContentWalk(CollectionWalk::Options options, xml::StreamDigest* stream = nullptr)
        : walk_(options), stream_(stream) {}

    CollectionWalk::Step start(const xml::Name& name, const xml::Attributes& attributes);
    void text(std::string_view data);
    CollectionWalk::End end();
    // The reading ends here: a run of text left open counts, and the stream takes what is left.
    void finish();

    // The rest so far, unless the stream took it.
    const std::string& rest() const { return rest_; }
    // The events so far are none of the walk's own (a later part's stand-ins).
    void forget_rest();

    bool collection_found() const { return walk_.collection_found(); }
    void forget_collection() { walk_.forget_collection(); }
    xml::BoundaryState boundary_state() const { return walk_.boundary_state(); }

private:
    struct OpenEntry {
        size_t depth = 0;
        std::string text;
    };
    // The text that the next event goes into.
    std::string& current() { return open_ > 0 ? entries_[open_ - 1].text : rest_; }
    void take_text();
    void flush_rest();

    CollectionWalk walk_;
    xml::StreamDigest* stream_;
    size_t depth_ = 0;
    size_t skipping_ = 0;  // the depth of the STEMS child being left out; 0 for none
    std::vector<OpenEntry> entries_;
    size_t open_ = 0;       // of entries_, those open
    std::string text_run_;  // the character data since the last tag
    std::string rest_;
    std::string scratch_;
};

}  // namespace quarnelle

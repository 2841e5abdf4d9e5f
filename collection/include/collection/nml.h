#pragma once
// The NML collection model: which elements of a collection are its entries, the track path of
// an entry, and the stem markers that quarnelle removes. Each rule is written once here and
// used by the one walk over a collection (walk.h).

#include <optional>
#include <string>
#include <string_view>

#include "collection/key_set.h"
#include "collection/paths.h"
#include "xml/reader.h"

namespace quarnelle {

// A collection, and a playlist export, is cut at the start tags of its entries to be read in
// parts (see xml::read_parts in xml/reader.h).
inline constexpr std::string_view kEntryElement = "ENTRY";

// Bit 6 of INFO@FLAGS, by its weight: Traktor sets it on tracks it treats as stems.
inline constexpr unsigned kStemFlagBit = 64;

// The three texts of a LOCATION as the path rules read them:
// DIR else DIRPATH, FILE else FILENAME, VOLUME else VOLUMEID (absent when neither is set).
struct LocationTexts {
    std::string_view dir;
    std::string_view file;
    std::optional<std::string_view> volume;
};
LocationTexts location_texts(const xml::Attributes& location);

// The location as a playlist key would name it: volume, directory and file run together
// ("Macintosh HD/:Users/:dj/:a.mp3"), read by normalize_primarykey. Playlist exports name
// tracks this way, while build_path puts named volumes under "/Volumes/".
std::string location_key_path(const LocationTexts& location);

// True when a FLAGS text reads as a number with the stem bit set; unreadable text is false.
bool flags_have_stem_bit(std::string_view flags);

// True for a RATING that marks a stem: not empty and "STEM" once upper-cased.
bool is_stem_rating(std::string_view rating);

// True for an element that is a STEMS marker: a plain name that is STEMS in any letter case.
bool is_stems_element(const xml::Name& name);

// The stem markers that one collection entry carries.
struct StemMarkers {
    bool stems = false;   // a direct child named STEMS in any letter case
    bool flags = false;   // a direct INFO child whose FLAGS has the stem bit
    bool rating = false;  // a direct INFO child whose RATING is "STEM" in any letter case
    bool any() const { return stems || flags || rating; }
    bool operator==(const StemMarkers&) const = default;
};

// What a direct child of a collection entry is to the entry.
enum class ChildRole {
    other,
    main_location,  // the first LOCATION whose FILE else FILENAME is not empty, as read
    info,           // an INFO child (named exactly so)
    stems,          // a STEMS child in any letter case
};

// Reads the direct children of one collection entry, one start tag at a time in document order,
// and keeps what the rules need of them: which child is the main location, and the markers.
class EntryChildren {
public:
    // The next child's start tag: what it is to the entry.
    ChildRole read(const xml::Name& name, const xml::Attributes& attributes);
    const StemMarkers& markers() const { return markers_; }

private:
    bool has_location_ = false;
    StemMarkers markers_;
};

// The collection entries rule, read in document order one tag at a time: the direct ENTRY
// children of the first COLLECTION below the root, or every ENTRY below the root while no
// COLLECTION has been seen. Depth counts from the root at 0.
class CollectionScope {
public:
    // `collection_ahead`: a COLLECTION is known to come, so no ENTRY before it is an entry.
    explicit CollectionScope(bool collection_ahead = false) : collection_ahead_(collection_ahead) {}

    // `collection`: the first COLLECTION; the entries reported before it no longer count.
    enum class Verdict { other, entry, collection };
    Verdict start(int depth, const xml::Name& name);
    void end(int depth);
    // True once the first COLLECTION has ended: no later element is a collection entry.
    bool settled() const { return settled_; }

    struct State {
        int collection_depth;
        bool settled;
        bool operator==(const State&) const = default;
    };
    State state() const { return {collection_depth_, settled_}; }

private:
    bool collection_ahead_;
    int collection_depth_ = -1;  // depth of the open first COLLECTION, -1 when none is open
    bool settled_ = false;
};

// The lexical normalisation of every path of `paths`: the keys by which entries are looked up.
template <typename Paths>
KeySet lookup_keys(const Paths& paths) {
    KeySet keys;
    for (const auto& p : paths) keys.insert(lexical_normalize(p));
    return keys;
}

}  // namespace quarnelle

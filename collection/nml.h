#pragma once
// The NML collection model: which elements of a collection are its entries, the track path of
// an entry, and the stem markers that quarnelle removes. Each rule is written once here and
// used alike over a parsed tree and by the streaming reader of the preview.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "collection/document.h"
#include "collection/paths.h"

namespace quarnelle {

// Bit 6 of INFO@FLAGS: Traktor sets it on tracks it treats as stems.
inline constexpr int kStemFlagBit = 64;

// ---- Rules over names and attributes ------------------------------------------------------
// They work on anything with attr(name) and attr_else(a, b): an Element, or the attributes of a
// start tag as the streaming reader sees them.

// The three texts of a LOCATION as the path rules read them:
// DIR else DIRPATH, FILE else FILENAME, VOLUME else VOLUMEID (absent when neither is set).
struct LocationTexts {
    std::string_view dir;
    std::string_view file;
    std::optional<std::string_view> volume;
};
template <typename Attributes>
LocationTexts location_texts(const Attributes& location) {
    return {location.attr_else("DIR", "DIRPATH").value_or(""),
            location.attr_else("FILE", "FILENAME").value_or(""),
            location.attr_else("VOLUME", "VOLUMEID")};
}

// The location as a playlist key would name it: volume, directory and file run together
// ("Macintosh HD/:Users/:dj/:a.mp3"), read by normalize_primarykey.
std::string location_key_path(const LocationTexts& location);

// True when a FLAGS text reads as a number with the stem bit set; unreadable text is false.
bool flags_have_stem_bit(std::string_view flags);

// True for a RATING that marks a stem: not empty and "STEM" once upper-cased.
bool is_stem_rating(std::string_view rating);

// True for an element that is a STEMS marker: a plain name that is STEMS in any letter case.
bool is_stems_element(std::string_view name, bool in_namespace);

// The stem markers that one collection entry carries.
struct StemMarkers {
    bool stems = false;   // a direct child named STEMS in any letter case
    bool flags = false;   // a direct INFO child whose FLAGS has the stem bit
    bool rating = false;  // a direct INFO child whose RATING is "STEM" in any letter case
    bool any() const { return stems || flags || rating; }
    bool operator==(const StemMarkers&) const = default;
};

// Reads the direct children of one collection entry, one start tag at a time in document order,
// and keeps what the rules need of them: which child is the main location, and the markers.
class EntryChildren {
public:
    // Takes the next direct child. True when it is the entry's main location: the first
    // LOCATION child whose FILE else FILENAME is not empty, as read (a FILE of spaces counts).
    template <typename Attributes>
    bool take(std::string_view name, bool in_namespace, const Attributes& attrs) {
        if (in_namespace) return false;
        if (name == "LOCATION") {
            if (has_location_ || location_texts(attrs).file.empty()) return false;
            has_location_ = true;
            return true;
        }
        if (name == "INFO") {
            if (!markers_.rating && is_stem_rating(attrs.attr("RATING").value_or(""))) markers_.rating = true;
            if (!markers_.flags) {
                auto flags = attrs.attr("FLAGS");
                markers_.flags = flags && flags_have_stem_bit(*flags);
            }
        } else if (is_stems_element(name, false)) {
            markers_.stems = true;
        }
        return false;
    }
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
    // `collection`: the first COLLECTION; the entries reported before it no longer count.
    enum class Verdict { other, entry, collection };
    Verdict start(int depth, std::string_view name, bool in_namespace);
    void end(int depth);
    // False when no element at a depth below `depth` can be a collection entry any more.
    bool entries_possible_below(int depth) const;
    // True once the first COLLECTION has ended: no later element is a collection entry.
    bool settled() const { return settled_; }

    struct State {
        int collection_depth;
        bool settled;
        bool operator==(const State&) const = default;
    };
    State state() const { return {collection_depth_, settled_}; }

private:
    int collection_depth_ = -1;  // depth of the open first COLLECTION, -1 when none is open
    bool settled_ = false;
};

// ---- Rules over a parsed tree ---------------------------------------------------------------

// The LOCATION whose file text names the entry's track (see EntryChildren); null when none.
Element main_location(Element entry);

// The track path of a collection entry, from its main LOCATION; nothing when it has none.
std::optional<std::string> entry_main_path(Element entry);

// The entry's location in the form of a playlist key: volume, directory and file run together
// ("Macintosh HD/:Users/:dj/:a.mp3") and read as a PRIMARYKEY. Playlist exports name tracks
// this way, while build_path puts named volumes under "/Volumes/". Nothing without a location.
std::optional<std::string> entry_key_path(Element entry);

// The stem markers of an entry; entry_needs_fix is true when it carries any.
StemMarkers entry_markers(Element entry);
bool entry_needs_fix(Element entry);

// The collection entries of a document, in document order (see CollectionScope).
std::vector<Element> collection_entries(Element root);

// A collection entry with the forms in which a target can name it: its track path and its key
// form, each kept only when it is among the wanted paths ("" otherwise; a real path is never ""),
// and the markers it carries.
struct EntryMatch {
    Element entry;
    std::string path;
    std::string key_path;
    StemMarkers markers;
};

// The lexical normalisation of every path of `paths`: the keys by which entries are looked up.
template <typename Paths>
std::unordered_set<std::string> lookup_keys(const Paths& paths) {
    std::unordered_set<std::string> keys;
    for (const auto& p : paths) keys.insert(lexical_normalize(p));
    return keys;
}

// Every collection entry of the document, with its forms that are among `wanted`; computed once
// and shared by the preview and the removal of the same document.
std::vector<EntryMatch> match_collection(Element root, const std::unordered_set<std::string>& wanted);

}  // namespace quarnelle

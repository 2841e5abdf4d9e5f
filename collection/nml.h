#pragma once
// The NML collection model: which entries a collection holds, the track path of an entry,
// and the stem markers that quarnelle removes.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "collection/paths.h"
#include "collection/xml.h"

namespace quarnelle {

// Bit 6 of INFO@FLAGS: Traktor sets it on tracks it treats as stems.
inline constexpr int STEM_FLAG_BIT = 64;

// The three texts of a LOCATION as the path rules read them:
// DIR else DIRPATH, FILE else FILENAME, VOLUME else VOLUMEID (absent when neither is set).
// Works on anything with attr_else(a, b): an Element, or the attributes of a start tag.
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

// The LOCATION whose file text names the entry's track: the first direct LOCATION child with a
// non-empty FILE else FILENAME; a null element when there is none.
Element main_location(Element entry);

// The track path of a collection entry, from its main LOCATION; nothing when it has none.
std::optional<std::string> entry_main_path(Element entry);

// The entry's location in the form of a playlist key: volume, directory and file run together
// ("Macintosh HD/:Users/:dj/:a.mp3") and read as a PRIMARYKEY. Playlist exports name tracks
// this way, while build_path puts named volumes under "/Volumes/". Nothing without a location.
std::optional<std::string> entry_key_path(Element entry);

// True when the entry carries stem markers: a direct child named STEMS in any letter case, or a
// direct INFO child whose RATING is "STEM" in any letter case or whose FLAGS has the stem bit.
bool entry_needs_fix(Element entry);

// True when an INFO element (or start tag) marks a stem by its RATING or its FLAGS.
template <typename Attributes>
bool info_marks_stem(const Attributes& info);

// True when a FLAGS text reads as a number with the stem bit set; unreadable text is false.
bool flags_have_stem_bit(std::string_view flags);

// True for a RATING that marks a stem: not empty and "STEM" once upper-cased.
bool is_stem_rating(std::string_view rating);

// True for an element name that is STEMS in any letter case.
bool is_stems_name(std::string_view name);

// The collection entries of a document: the direct ENTRY children of the first COLLECTION
// below the root, or every ENTRY below the root when there is no COLLECTION.
std::vector<Element> collection_entries(Element root);

// A collection entry with the forms in which a target can name it: its track path and its key
// form, each kept only when it is among the wanted paths ("" otherwise; a real path is never "").
struct EntryMatch {
    Element entry;
    std::string path;
    std::string key_path;
};

// The lexical normalisation of every path of `paths`: the keys by which entries are looked up.
template <typename Paths>
std::unordered_set<std::string> lookup_keys(const Paths& paths);

// Every collection entry of the document, with its forms that are among `wanted`; computed once
// and shared by the preview and the removal of the same document.
std::vector<EntryMatch> match_collection(Element root, const std::unordered_set<std::string>& wanted);

// The first element named `name` below `scope` in document order, or a null element.
Element first_below(Element scope, std::string_view name);

template <typename Paths>
std::unordered_set<std::string> lookup_keys(const Paths& paths) {
    std::unordered_set<std::string> keys;
    for (const auto& p : paths) keys.insert(lexical_normalize(p));
    return keys;
}

template <typename Attributes>
bool info_marks_stem(const Attributes& info) {
    if (is_stem_rating(info.attr("RATING").value_or(""))) return true;
    auto flags = info.attr("FLAGS");
    return flags && flags_have_stem_bit(*flags);
}

}  // namespace quarnelle

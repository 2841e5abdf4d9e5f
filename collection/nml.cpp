/*
 * Decides, one tag at a time, which elements are collection entries and what an entry's direct
 * children say about its track location and stem markers. CollectionScope needs its start and end
 * calls in document order with matching depths, while EntryChildren gathers state for a single
 * entry. The text tests beneath them keep no state.
 */
#include "collection/nml.h"

#include "collection/paths.h"
#include "collection/text.h"

namespace quarnelle {

LocationTexts location_texts(const xml::Attributes& location) {
    return {location.attr_else("DIR", "DIRPATH").value_or(""), location.attr_else("FILE", "FILENAME").value_or(""),
            location.attr_else("VOLUME", "VOLUMEID")};
}

std::string location_key_path(const LocationTexts& location) {
    // No separator is added between the pieces, so DIR must bring its own; an absent volume adds
    // nothing.
    std::string key(location.volume.value_or(""));
    key.append(location.dir).append(location.file);
    return normalize_primarykey(key);
}

bool flags_have_stem_bit(std::string_view flags) {
    auto number = read_lenient_decimal(flags);
    // Unreadable text counts as unmarked. For example, 76 (64 + 8 + 4) has the bit, 12 does not.
    return number && has_bit(*number, kStemFlagBit);
}

bool is_stem_rating(std::string_view rating) { return !rating.empty() && upper_equals(rating, "STEM"); }

bool is_stems_element(const xml::Name& name) { return !name.in_namespace && upper_equals(name.written, "STEMS"); }

ChildRole EntryChildren::read(const xml::Name& name, const xml::Attributes& attributes) {
    if (name.in_namespace) return ChildRole::other;
    if (name.written == "LOCATION") {
        // A FILE of spaces counts: the test is made on the text as read.
        if (has_location_ || location_texts(attributes).file.empty()) return ChildRole::other;
        // Set only after the file test, so a LOCATION without a file leaves the role to a later
        // one.
        has_location_ = true;
        return ChildRole::main_location;
    }
    if (name.written == "INFO") {
        if (!markers_.rating && is_stem_rating(attributes.attr("RATING").value_or(""))) markers_.rating = true;
        // Markers only ever turn on: a later INFO cannot clear one found earlier.
        if (!markers_.flags) {
            auto flags = attributes.attr("FLAGS");
            markers_.flags = flags && flags_have_stem_bit(*flags);
        }
        return ChildRole::info;
    }
    if (is_stems_element(name)) {
        markers_.stems = true;
        return ChildRole::stems;
    }
    return ChildRole::other;
}

CollectionScope::Verdict CollectionScope::start(int depth, const xml::Name& name) {
    // The root's name is never examined, and no name in a namespace is a plain one.
    if (depth == 0 || name.in_namespace || settled_) return Verdict::other;
    const bool collection_open = collection_depth_ >= 0;
    if (!collection_open && name.written == "COLLECTION") {
        collection_depth_ = depth;
        return Verdict::collection;
    }
    if (name.written != "ENTRY") return Verdict::other;
    // Before any COLLECTION an ENTRY counts at whatever depth, unless one is known to come.
    if (!collection_open) return collection_ahead_ ? Verdict::other : Verdict::entry;
    // With COLLECTION at depth 1, an ENTRY at 2 counts and one nested at 3 does not.
    return depth == collection_depth_ + 1 ? Verdict::entry : Verdict::other;
}

void CollectionScope::end(int depth) {
    if (depth == collection_depth_) {
        collection_depth_ = -1;
        // Stops a second COLLECTION from opening the scope again.
        settled_ = true;
    }
}

}  // namespace quarnelle

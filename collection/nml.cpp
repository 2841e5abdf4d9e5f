#include "collection/nml.h"

#include "collection/parallel.h"
#include "collection/paths.h"
#include "collection/text.h"

namespace quarnelle {

std::string location_key_path(const LocationTexts& location) {
    std::string key(location.volume.value_or(""));
    key.append(location.dir).append(location.file);
    return normalize_primarykey(key);
}

Element main_location(Element entry) {
    for (Element child : children(entry)) {
        // The test is on the file text as read, so a FILE of spaces still selects it.
        if (child.is("LOCATION") && !location_texts(child).file.empty()) return child;
    }
    return {};
}

std::optional<std::string> entry_main_path(Element entry) {
    Element location = main_location(entry);
    if (!location) return std::nullopt;
    LocationTexts t = location_texts(location);
    return build_path(t.dir, t.file, t.volume);
}

std::optional<std::string> entry_key_path(Element entry) {
    Element location = main_location(entry);
    if (!location) return std::nullopt;
    return location_key_path(location_texts(location));
}

bool flags_have_stem_bit(std::string_view flags) {
    auto number = read_lenient_decimal(flags);
    return number && has_bit64(*number);
}

bool is_stem_rating(std::string_view rating) {
    return !rating.empty() && upper_equals(rating, "STEM");
}

bool is_stems_name(std::string_view name) { return upper_equals(name, "STEMS"); }

bool entry_needs_fix(Element entry) {
    for (Element child : children(entry)) {
        if (!child.in_namespace() && is_stems_name(child.tag())) return true;
    }
    for (Element child : children(entry)) {
        if (child.is("INFO") && info_marks_stem(child)) return true;
    }
    return false;
}

std::vector<EntryMatch> match_collection(Element root, const std::unordered_set<std::string>& wanted) {
    std::vector<Element> entries = collection_entries(root);
    std::vector<EntryMatch> matches(entries.size());
    // Each entry is matched on its own and only read, so large collections are matched in parts
    // side by side.
    for_each_part(entries.size(), 20000, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            EntryMatch& m = matches[i];
            m.entry = entries[i];
            Element location = main_location(m.entry);
            if (!location) continue;
            LocationTexts t = location_texts(location);
            // build_path gives a lexically normal path already.
            std::string path = build_path(t.dir, t.file, t.volume);
            if (wanted.contains(path)) m.path = std::move(path);
            std::string key = lexical_normalize(location_key_path(t));
            if (wanted.contains(key)) m.key_path = std::move(key);
        }
    });
    return matches;
}

Element first_below(Element scope, std::string_view name) {
    for (Element e : descendants(scope)) {
        if (e.is(name)) return e;
    }
    return {};
}

std::vector<Element> collection_entries(Element root) {
    std::vector<Element> entries;
    if (Element collection = first_below(root, "COLLECTION")) {
        for (Element child : children(collection)) {
            if (child.is("ENTRY")) entries.push_back(child);
        }
        return entries;
    }
    for (Element e : descendants(root)) {
        if (e.is("ENTRY")) entries.push_back(e);
    }
    return entries;
}

}  // namespace quarnelle

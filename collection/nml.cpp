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

bool flags_have_stem_bit(std::string_view flags) {
    auto number = read_lenient_decimal(flags);
    return number && has_bit64(*number);
}

bool is_stem_rating(std::string_view rating) { return !rating.empty() && upper_equals(rating, "STEM"); }

bool is_stems_element(std::string_view name, bool in_namespace) {
    return !in_namespace && upper_equals(name, "STEMS");
}

CollectionScope::Verdict CollectionScope::start(int depth, std::string_view name, bool in_namespace) {
    // The root's name is never examined, and no name in a namespace is a plain one.
    if (depth == 0 || in_namespace || settled_) return Verdict::other;
    const bool collection_open = collection_depth_ >= 0;
    if (!collection_open && name == "COLLECTION") {
        collection_depth_ = depth;
        return Verdict::collection;
    }
    if (name != "ENTRY") return Verdict::other;
    if (!collection_open) return Verdict::entry;
    return depth == collection_depth_ + 1 ? Verdict::entry : Verdict::other;
}

void CollectionScope::end(int depth) {
    if (depth == collection_depth_) {
        collection_depth_ = -1;
        settled_ = true;
    }
}

bool CollectionScope::entries_possible_below(int depth) const {
    if (settled_) return false;
    return collection_depth_ < 0 || depth <= collection_depth_;
}

namespace {

// Runs the entry's direct children through EntryChildren; calls on_location with the main one.
template <typename OnLocation>
StemMarkers read_entry(Element entry, OnLocation on_location) {
    EntryChildren reader;
    for (Element child : children(entry)) {
        if (reader.take(child.tag(), child.in_namespace(), child)) on_location(child);
    }
    return reader.markers();
}

}  // namespace

Element main_location(Element entry) {
    Element location;
    read_entry(entry, [&](Element e) { location = e; });
    return location;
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

StemMarkers entry_markers(Element entry) {
    return read_entry(entry, [](Element) {});
}

bool entry_needs_fix(Element entry) { return entry_markers(entry).any(); }

std::vector<Element> collection_entries(Element root) {
    std::vector<Element> entries;
    CollectionScope scope;
    // Walks the tree in document order without recursion, skipping what can hold no entry.
    int depth = 1;
    Element e = root.first_child();
    while (e) {
        switch (scope.start(depth, e.tag(), e.in_namespace())) {
            case CollectionScope::Verdict::collection: entries.clear(); break;
            case CollectionScope::Verdict::entry: entries.push_back(e); break;
            case CollectionScope::Verdict::other: break;
        }
        if (Element child = e.first_child(); child && scope.entries_possible_below(depth)) {
            e = child;
            ++depth;
            continue;
        }
        // `e` is done: close it and every ancestor that has no next sibling.
        for (;;) {
            scope.end(depth);
            if (scope.settled()) return entries;
            if (Element next = e.next_sibling()) {
                e = next;
                break;
            }
            e = e.parent();
            if (--depth == 0) return entries;
        }
    }
    return entries;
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
            m.markers = read_entry(m.entry, [&](Element location) {
                LocationTexts t = location_texts(location);
                // build_path gives a lexically normal path already.
                std::string path = build_path(t.dir, t.file, t.volume);
                if (wanted.contains(path)) m.path = std::move(path);
                std::string key = lexical_normalize(location_key_path(t));
                if (wanted.contains(key)) m.key_path = std::move(key);
            });
        }
    });
    return matches;
}

}  // namespace quarnelle

#pragma once
// The removal pass: strips the stem markers from the chosen entries of the main collection,
// and writes the result as the fixed collection file beside it.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "collection/nml.h"
#include "collection/playlist.h"
#include "collection/document.h"
#include "collection/xml_writer.h"

namespace quarnelle {

struct RemovalStats {
    long long total_entries_scanned = 0;  // every collection entry visited
    long long matched_entries = 0;        // entries changed (matched and carrying markers)
    long long stems_nodes_removed = 0;    // STEMS children removed, in any letter case
    long long entries_flags_cleared = 0;  // INFO elements whose FLAGS lost the stem bit
    long long ratings_cleared = 0;        // INFO elements whose RATING "STEM" was removed
    bool operator==(const RemovalStats&) const = default;
};

// The FLAGS text with the stem bit cleared, and whether the number changed. A changed number
// comes back in canonical decimal ("+0076" → "12"); an unchanged or unreadable one as it was.
std::pair<std::string, bool> clear_stem_flag(std::string_view flags_str);

struct ProcessResult {
    Document document;
    RemovalStats stats;
};

// Reads the main collection afresh and strips the stem markers from every collection entry
// whose track path (or, for a path that names no entry, whose key form) is in
// `need_fix_paths` after lexical normalisation and that still carries markers. The file itself
// is only read. Throws XmlError when it cannot be read or is not well-formed.
ProcessResult process_main(const std::string& main_nml, const PathSet& need_fix_paths);

// The same, on a document that is already parsed; changes it in place.
RemovalStats remove_stem_markers(Document& doc, const PathSet& need_fix_paths);

// The same, on entries already matched against a set of paths that holds every need path
// (such as the targets of the preview that gave the need set).
RemovalStats remove_matched(Document& doc, const std::vector<EntryMatch>& matches,
                            const PathSet& need_fix_paths);

// How a document becomes the bytes of the fixed collection; tests put in faulty ones.
using Serializer = std::function<void(const Document&, OutputSink&)>;

// Writes `doc` to `out_path` through a temporary file in the same folder that replaces the
// output only once it is complete and checked: read back, it must be well-formed and hold as
// many collection entries as `doc`. A failed write or check leaves no partial file and an
// earlier output intact, and a symbolic link at `out_path` is replaced, never followed.
// Returns the number of collection entries read back. Throws std::system_error naming the file
// and the reason, or std::runtime_error when the check fails.
size_t write_fixed_collection(const Document& doc, const std::string& out_path,
                              const Serializer& serialize = write_xml);

}  // namespace quarnelle

#pragma once
// The fix: a copy of the main collection without the stem markers of the chosen entries,
// written beside it while the collection is read in parts on all cores, and read back before it
// replaces anything. The collection itself is only read.

#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "collection/playlist.h"
#include "collection/preview.h"
#include "platform/work.h"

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

enum class OutputForm {
    // The one form of the fixed collection file: UTF-8, every element and attribute written
    // anew (see xml/form.h). What Traktor itself reads back most plainly.
    specified,
    // The collection's own bytes, changed only where a marker goes: a removed STEMS element with
    // its tail, a FLAGS value, a RATING attribute. Declaration, encoding, spacing, comments and
    // Traktor's "<X></X>" stay, so a diff of the two files shows the markers and nothing else.
    keep_format,
};

// The fix cannot keep the collection's format: a RATING "STEM" comes from a default of the
// document type declaration, which no edit of the file's own bytes can remove.
class KeptFormImpossible : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Seams for tests (collection/collection_testing.h); the program sets none.
struct FixHooks;

struct FixOptions {
    OutputForm form = OutputForm::specified;
    WorkControl control;
    // Takes the digests of the bytes read and written (see FixResult), for a swap that may follow.
    bool digests = false;
    const FixHooks* hooks = nullptr;
};

struct FixResult {
    RemovalStats stats;
    bool written = false;         // false when no entry changed: then nothing is written
    size_t verified_entries = 0;  // collection entries read back from the written file
    size_t passes = 1;            // readings of the collection (2 when a later entry overturned)
    // The collection as the fix read it: its size and modification time, the same before and
    // after the reading, and with FixOptions::digests the digest of the very bytes read (the
    // last pass). The output as written: its size and, with digests, the digest of its bytes.
    uint64_t source_size = 0;
    int64_t source_modified = 0;
    std::string source_digest;
    uint64_t output_size = 0;
    std::string output_digest;
};

// Reads the main collection and writes it to `out_path` without the stem markers of every
// collection entry that still carries them and whose track path is in `need_fix_paths` after
// lexical normalisation (for a need path that no track path names, whose key form is). The
// output goes to a temporary file beside `out_path` that replaces it only once it is complete
// and read back: it must hold exactly the content meant, every element, attribute, text and
// tail, and as many collection entries. A failure, a cancel or a fix that changes nothing
// leaves no file behind and an earlier output intact; a symbolic link at `out_path` is
// replaced, never followed. A collection whose size or time changed while it was read gives no
// output. Throws XmlError when the collection cannot be read or changed while it was read,
// std::system_error naming the file when the output cannot be written, std::runtime_error
// when the read-back finds a difference, Cancelled.
FixResult process_main(const std::string& main_nml, const PathSet& need_fix_paths, const std::string& out_path,
                       const FixOptions& options = {});

// The preview of `targets` and the fix of the entries its need rows name, from one reading.
struct PreviewAndFix {
    PreviewResult preview;
    FixResult fix;
};
PreviewAndFix preview_and_fix(const std::string& main_nml, const PathSet& targets, const std::string& out_path,
                              const FixOptions& options = {});

}  // namespace quarnelle

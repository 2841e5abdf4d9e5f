#pragma once
// What the collection layer's tests reach beside its face: the fix's seams, and each reading on
// a collection text in memory, cut at the given offsets wherever a cut fits (a cut that fits no
// entry is read past), so that a test can cut a document anywhere.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collection/fix.h"
#include "collection/playlist.h"
#include "collection/preview.h"

namespace quarnelle {

// The fix's seams, set through FixOptions::hooks: a faulty writer and a change of the written
// file on the disk, which the read-back must catch.
struct FixHooks {
    // Changes each piece of the bytes before it reaches the file.
    std::function<void(std::string& bytes)> fault;
    // Called with the written file once it is complete (and closed), right before it is read back.
    std::function<void(const std::string& written_path)> before_read_back;
    // Changes each piece of a part's output in the written form right before the part reads it
    // back in memory (a part read beside others): a writer that goes wrong.
    std::function<void(std::string& piece)> form_fault;
};

// The fix with the output in memory. `paths` are the need set, or with `as_targets` the targets.
struct FixedText {
    std::string output;
    PreviewResult preview;
    FixResult fix;
    size_t parts_read = 1;   // parts the collection was read in at the last pass
    size_t plain_parts = 0;  // of them, those the plain reader read
};
FixedText fix_text(std::string_view xml, const PathSet& paths, bool as_targets, const FixOptions& options = {},
                   const std::vector<uint64_t>& cuts = {});

PreviewResult preview_in_text(std::string_view xml, const PathSet& target_paths,
                              const std::vector<uint64_t>& cuts = {});

PlaylistScan scan_playlists_in_text(std::string_view xml, const std::vector<uint64_t>& cuts = {});

// The targets of the playlists of a name (letter case does not matter), of every playlist
// without one.
TargetSet collect_targets_in_text(std::string_view xml, std::optional<std::string_view> playlist_name,
                                  const std::vector<uint64_t>& cuts = {});
TargetSet collect_targets_in_text(std::string_view xml, const PlaylistSelection& selection,
                                  const std::vector<uint64_t>& cuts = {});

}  // namespace quarnelle

/*
 * Formats the one-line preview text and the multi-line summary of a saved file from counts that
 * the caller supplies, without checking them against each other.
 */
#include "collection/messages.h"

namespace quarnelle::messages {

// Counts of 12 and 3 give "preview ✓  in playlist: 12 • need removal: 3".
std::string preview_line(size_t all_count, size_t need_count) {
    return "preview ✓  in playlist: " + std::to_string(all_count) +
           " • need removal: " + std::to_string(need_count);
}

// Each count brings its own leading newline, so the text ends without one.
std::string summary(std::string_view out_path, size_t in_playlist, size_t need_removal,
                    const RemovalStats& stats) {
    return "saved ✓  " + std::string(out_path) +                                   //
           "\nin playlist: " + std::to_string(in_playlist) +                       //
           "\nneed removal: " + std::to_string(need_removal) +                     //
           "\ntotal entries scanned: " + std::to_string(stats.total_entries_scanned) +  //
           "\nmodified entries: " + std::to_string(stats.matched_entries) +        //
           "\nSTEMS nodes removed: " + std::to_string(stats.stems_nodes_removed) + //
           "\nflags cleared: " + std::to_string(stats.entries_flags_cleared) +     //
           "\nratings cleared: " + std::to_string(stats.ratings_cleared);
}

}  // namespace quarnelle::messages

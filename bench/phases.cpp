// Times the phases of a fix in one process, to see where the time goes:
//   quarnelle-phases MAIN.nml PLAYLIST.nml OUT.nml
#include <chrono>
#include <cstdio>

#include "collection/commands.h"
#include "collection/entry_count.h"
#include "collection/xml_reader.h"

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point& t) {
    auto now = Clock::now();
    double s = std::chrono::duration<double>(now - t).count();
    t = now;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: quarnelle-phases MAIN.nml PLAYLIST.nml OUT.nml\n");
        return 2;
    }
    auto t = Clock::now();
    quarnelle::TargetSet targets = quarnelle::collect_targets_from_subset(argv[2]);
    std::printf("targets   %.3f s (%zu)\n", since(t), targets.display_list.size());
    quarnelle::Document doc = quarnelle::parse_file(argv[1]);
    std::printf("parse     %.3f s (%zu elements)\n", since(t), doc.element_count());
    auto matches = quarnelle::match_collection(doc.root(), quarnelle::lookup_keys(targets.target_paths));
    std::printf("match     %.3f s\n", since(t));
    quarnelle::PreviewResult rows = quarnelle::preview_matches(matches, targets.target_paths);
    std::printf("preview   %.3f s (%zu need)\n", since(t), rows.need_rows.size());
    quarnelle::PathSet need = quarnelle::need_set(rows.need_rows);
    quarnelle::RemovalStats stats = quarnelle::remove_matched(doc, matches, need);
    std::printf("remove    %.3f s (%lld matched)\n", since(t), stats.matched_entries);
    size_t verified = quarnelle::write_fixed_collection(doc, argv[3]);
    std::printf("write     %.3f s (written, synced and read back: %zu entries)\n", since(t), verified);
    quarnelle::count_collection_entries(argv[3]);
    std::printf("  of it, reading back alone: %.3f s\n", since(t));
    {
        quarnelle::Document gone = std::move(doc);
    }
    std::printf("free      %.3f s\n", since(t));
    return 0;
}

// Times the steps of a fix in one process, to see where the time goes:
//   quarnelle-phases MAIN.nml PLAYLIST.nml OUT.nml
#include <chrono>
#include <cstdio>

#include "collection/fix.h"
#include "collection/playlist.h"
#include "collection/preview.h"

namespace {

using Clock = std::chrono::steady_clock;

// Returns the seconds since t and moves t to now, so consecutive calls measure adjoining laps.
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
    std::printf("targets            %.3f s (%zu)\n", since(t), targets.display_list.size());
    quarnelle::PreviewResult rows = quarnelle::preview_lists(argv[1], targets.target_paths);
    std::printf("preview            %.3f s (%zu need removal)\n", since(t), rows.need_rows.size());
    std::printf("count entries      %.3f s (%zu)\n", (quarnelle::count_collection(argv[1]).entries, since(t)),
                quarnelle::count_collection(argv[1]).entries);
    // Restarts the lap and drops its result, so that the counting above is not charged to the fix.
    since(t);
    quarnelle::FixOptions options;
    double writing = 0;
    // The first "checking" report ends the read and write lap; the test for 0 makes later reports
    // leave it alone. That call also moves t, so the since(t) after the fix covers only the rest:
    // a report at 1.2 s and an end 0.3 s later print 1.500 and 1.200.
    options.control.progress = [&](std::string_view phase, uint64_t, uint64_t) {
        if (phase == "checking" && writing == 0) writing = since(t);
    };
    quarnelle::PreviewAndFix fixed = quarnelle::preview_and_fix(argv[1], targets.target_paths, argv[3], options);
    std::printf("fix                %.3f s (read, write: %.3f s; sync and read back: the rest; %zu entries)\n",
                writing + since(t), writing, fixed.fix.verified_entries);
    options.form = quarnelle::OutputForm::keep_format;
    // The callback holds this variable by reference, so it must be 0 again before the second run
    // can record its own lap.
    writing = 0;
    fixed = quarnelle::preview_and_fix(argv[1], targets.target_paths, argv[3], options);
    std::printf("fix, keep format   %.3f s (read, write: %.3f s)\n", writing + since(t), writing);
    return 0;
}

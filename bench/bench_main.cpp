// quarnelle-bench: times the command-line companion's preview and fix on generated collections,
// side by side with two yardsticks run in the same rounds: copying the collection with cp, and a
// bare expat pass with empty handlers. Reports medians of wall time and peak memory, and ratios.
//
//   quarnelle-bench [--entries 50000,200000] [--runs 5] [--data DIR]

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/generate.h"

// posix_spawnp takes the child's environment as an argument; this pointer hands on the benchmark's
// own.
extern char** environ;

namespace {

struct Sample {
    double seconds;
    double peak_mb;
};

// Runs a program to completion and measures its wall time and peak resident memory.
Sample run(const std::vector<std::string>& argv) {
    // posix_spawn, not fork: a forked child would start with this process's memory in its peak.
    std::vector<char*> args;
    // The pointers borrow from argv, which outlives the spawn. The cast only satisfies the
    // signature of posix_spawnp, which does not modify the strings.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // The argument array must end in a null pointer, as for exec.
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Discards the child's output, so that printing to a terminal does not count in the timing.
    // Its stderr stays connected, and error messages still show.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Started before the spawn, so the time includes loading the program as well as running it.
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // Returns an error number rather than setting errno. A bare name such as cp is looked up in
    // PATH; a name with a slash is used as it stands.
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0].c_str());
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // wait4 fills this with the usage of the one child it waited for. getrusage with
    // RUSAGE_CHILDREN would give the largest peak of all children so far, and a small program
    // would inherit the peak of a big one.
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A failed or killed child ends the whole benchmark, since its time would distort the median.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "failed: %s\n", argv[0].c_str());
        std::exit(1);
    }
    // Linux reports ru_maxrss in kilobytes, so 51200 becomes 50.0 here.
    return {seconds, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// Takes its argument by value because it sorts it. Needs at least one sample: {3, 1, 2} gives 2,
// and {4, 1, 2, 3} gives 2.5, the mean of the middle two.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Finds a program relative to the folder of this executable. absolute() resolves against the
// current folder, so self has to be a path to the executable and not a bare name found through
// PATH.
std::string sibling(const char* self, const std::string& name) {
    return (std::filesystem::absolute(self).parent_path() / name).string();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes = {50000, 200000};
    int runs = 5;
    std::string data = "build/bench-data";
    // Arguments are read in pairs of flag and value. A last flag without a value is ignored, and
    // an unknown flag is skipped with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--runs") runs = std::atoi(argv[i + 1]);
        if (flag == "--data") data = argv[i + 1];
        if (flag == "--entries") {
            sizes.clear();
            std::stringstream list(argv[i + 1]);
            // Replaces the default sizes: "1000,2000" gives two rounds of measurements. std::stoi
            // throws on a piece that is not a number.
            for (std::string n; std::getline(list, n, ',');) sizes.push_back(std::stoi(n));
        }
    }
    std::string cli = sibling(argv[0], "../cli/quarnelle-cli");
    std::string floor = sibling(argv[0], "quarnelle-expat-floor");
    std::string window = sibling(argv[0], "quarnelle-window-preview");

    for (int entries : sizes) {
        int targets = entries / 10;
        std::string folder = data + "/" + std::to_string(entries);
        // These names must match the ones generate() builds, or files from an earlier run would
        // not be found.
        quarnelle::bench::GeneratedFiles files{folder + "/collection-" + std::to_string(entries) + ".nml",
                                               folder + "/stems to remove-" + std::to_string(entries) + ".nml"};
        // An existing pair is reused as it is, so after a change to the generator the data folder
        // has to be emptied for the change to show.
        if (!std::filesystem::exists(files.collection) || !std::filesystem::exists(files.playlist)) {
            std::printf("generating %d entries in %s …\n", entries, folder.c_str());
            files = quarnelle::bench::generate(folder, entries, targets, 20261214);
        }
        // Uses the same 1024 * 1024 unit as peak_mb, so that "peak / file" is a plain ratio: a
        // peak of 150 for a file of 100 prints 1.50.
        double file_mb = static_cast<double>(std::filesystem::file_size(files.collection)) / (1024.0 * 1024.0);
        double playlist_mb = static_cast<double>(std::filesystem::file_size(files.playlist)) / (1024.0 * 1024.0);
        std::string copy = folder + "/copy.nml";
        std::string out = folder + "/out.fixed.nml";

        // A vector keeps the order for running and printing. The names are also the keys of the
        // two maps and of the ratios at the end.
        const std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
            {"cp", {"cp", files.collection, copy}},
            {"expat(main)", {floor, files.collection}},
            {"expat(main+playlist)", {floor, files.collection, files.playlist}},
            {"preview", {cli, "preview", files.collection, files.playlist, "--json"}},
            {"fix", {cli, "fix", files.collection, files.playlist, "--output", out, "--json"}},
            {"window preview", {window, files.collection, files.playlist}},
        };
        std::map<std::string, std::vector<double>> times;
        std::map<std::string, std::vector<double>> peaks;
        // Each round runs every command once, so a slow spell of the machine falls on all of them
        // rather than on the repeats of one.
        for (int r = 0; r < runs; ++r) {
            for (const auto& [name, argv_list] : commands) {
                Sample s = run(argv_list);
                times[name].push_back(s.seconds);
                peaks[name].push_back(s.peak_mb);
            }
        }
        std::filesystem::remove(copy);
        std::filesystem::remove(out);

        std::printf("\n%d entries, %d targets: collection %.1f MB, playlist %.1f MB, %d runs (medians)\n",
                    entries, targets, file_mb, playlist_mb, runs);
        std::printf("  %-22s %9s %11s %13s\n", "", "time (s)", "peak (MB)", "peak / file");
        for (const auto& [name, argv_list] : commands) {
            std::printf("  %-22s %9.3f %11.1f %13.2f\n", name.c_str(), median(times[name]), median(peaks[name]),
                        median(peaks[name]) / file_mb);
        }
        // The name must be spelled exactly as in commands: an unknown one would create an empty
        // list, for which there is no median. The lines below are ratios of medians, not medians
        // of per-round ratios.
        auto t = [&](const char* name) { return median(times[name]); };
        std::printf("  fix     / expat(main)          %.2f   (target ≤ 1.6)\n", t("fix") / t("expat(main)"));
        std::printf("  preview / expat(main+playlist) %.2f   (target ≤ 1.2)\n",
                    t("preview") / t("expat(main+playlist)"));
        std::printf("  window preview / preview       %.2f   (target ≤ 1.5)\n", t("window preview") / t("preview"));
        std::printf("  fix     / cp                   %.2f\n", t("fix") / t("cp"));
        std::printf("  preview / cp                   %.2f\n", t("preview") / t("cp"));
    }
    return 0;
}

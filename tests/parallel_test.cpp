#include <gtest/gtest.h>

#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "output/output_testing.h"

namespace quarnelle::output::testing {
namespace {

// Records which items were done, and how often.
struct Counts {
    std::mutex lock;
    std::vector<int> done;
    explicit Counts(size_t n) : done(n) {}
    void operator()(size_t begin, size_t end) {
        std::lock_guard guard(lock);
        for (size_t i = begin; i < end; ++i) ++done[i];
    }
    bool each_once() const {
        for (int d : done) {
            if (d != 1) return false;
        }
        return true;
    }
};

TEST(RunInParts, EveryItemOnceWhateverThePartsAndCores) {
    for (size_t parts : {1, 2, 3, 8}) {
        for (size_t count : {0, 1, 7, 1000}) {
            Counts counts(count);
            run_in_parts(count, parts, [&](size_t b, size_t e) { counts(b, e); });
            EXPECT_TRUE(counts.each_once()) << parts << " parts of " << count;
        }
    }
    Counts counts(100'000);
    for_each_part(100'000, 1000, [&](size_t b, size_t e) { counts(b, e); });
    EXPECT_TRUE(counts.each_once());

    // Items taken one by one by whichever core is free: each once, and the calling thread said.
    for (size_t count : {0, 1, 1000}) {
        Counts taken(count);
        std::atomic<bool> caller_wrong{false};
        const std::thread::id caller = std::this_thread::get_id();
        for_each_item(count, [&](size_t i, bool on_caller) {
            if (on_caller != (std::this_thread::get_id() == caller)) caller_wrong = true;
            taken(i, i + 1);
        });
        EXPECT_TRUE(taken.each_once()) << count;
        EXPECT_FALSE(caller_wrong);
    }
}

#ifdef __linux__
// A loop takes as many threads as the cores the process may run on (narrowed by taskset, say),
// not as the machine has: more would only hold more parts in memory at once.
TEST(RunInParts, AsManyThreadsAsTheCoresItMayRunOn) {
    cpu_set_t all;
    ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    const size_t on_one = threads_for(0);
    ASSERT_EQ(::sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(on_one, 1u);
    EXPECT_EQ(threads_for(0), std::min<size_t>(static_cast<size_t>(CPU_COUNT(&all)), 8));
}
#endif

TEST(RunInParts, ThreadsThatCannotStartLeaveTheirPartsToTheCaller) {
    // Starting fails with anything, not only the system's error: the caller does the rest.
    for (int fail_at : {0, 1, 2}) {
        int started = 0;
        auto start = [&] {
            if (started++ == fail_at) throw std::runtime_error("no thread today");
        };
        Counts counts(1000);
        run_in_parts(
            1000, 4, [&](size_t b, size_t e) { counts(b, e); }, start);
        EXPECT_TRUE(counts.each_once()) << "failing start " << fail_at;
    }
}

TEST(RunInParts, TheFirstErrorOfAnyPartIsRethrownAfterAllAreDone) {
    std::atomic<int> finished{0};
    auto work = [&](size_t begin, size_t) {
        if (begin != 0) throw std::runtime_error("part failed");
        ++finished;
    };
    EXPECT_THROW(run_in_parts(100, 4, work), std::runtime_error);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace quarnelle::output::testing

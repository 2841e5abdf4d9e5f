#pragma once
// Splitting a loop over independent items across the machine's cores.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

#include "platform/processes.h"

namespace quarnelle::output {

namespace detail {

// Starts a thread; the seam through which tests make starting fail.
struct StartThread {
    template <typename F>
    std::thread operator()(F&& f) const {
        return std::thread(std::forward<F>(f));
    }
};

// Calls work(begin, end) on `parts` consecutive parts of [0, count), the first on the calling
// thread and each other one on a thread of its own. Where a thread cannot be started, for any
// reason, the calling thread does the rest itself. Returns when every part is done; the first
// exception of any part is rethrown.
template <typename Work, typename Start = StartThread>
void run_in_parts(size_t count, size_t parts, Work& work, Start start = {}) {
    if (parts <= 1) return work(size_t{0}, count);

    std::vector<std::exception_ptr> errors(parts);
    std::vector<std::thread> threads;
    // Joins every started thread however this function is left: a joinable thread that is
    // destroyed would end the program.
    struct JoinAll {
        std::vector<std::thread>& threads;
        ~JoinAll() {
            for (std::thread& t : threads) {
                if (t.joinable()) t.join();
            }
        }
    } join_all{threads};

    try {
        threads.reserve(parts - 1);
        for (size_t p = 1; p < parts; ++p) {
            size_t begin = count * p / parts;
            size_t end = count * (p + 1) / parts;
            threads.push_back(start([&work, &errors, p, begin, end] {
                try {
                    work(begin, end);
                } catch (...) {
                    errors[p] = std::current_exception();
                }
            }));
        }
    } catch (...) {
        // No further thread: the parts without one are done here.
    }
    const size_t on_threads = threads.size();
    try {
        work(size_t{0}, count / parts);
        if (on_threads + 1 < parts) work(count * (on_threads + 1) / parts, count);
    } catch (...) {
        errors[0] = std::current_exception();
    }
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& e : errors) {
        if (e) std::rethrow_exception(e);
    }
}

// The threads a loop may use: one a core it may run on, at most eight, and at most `limit` (0: no limit of its own).
inline size_t threads_for(size_t limit) {
    const size_t cores = platform::usable_cores();
    return std::min<size_t>({cores, 8, limit > 0 ? limit : 8});
}

}  // namespace detail

// Calls work(begin, end) on consecutive parts of [0, count), each of at least `min_part` items,
// at most one part per core (and at most 8, and at most `max_threads` when it is not 0), the first
// part on the calling thread. Returns when every part is done; the first exception of any part
// is rethrown.
template <typename Work>
void for_each_part(size_t count, size_t min_part, Work work, size_t max_threads = 0) {
    size_t parts = std::clamp<size_t>(count / std::max<size_t>(min_part, 1), 1, detail::threads_for(max_threads));
    detail::run_in_parts(count, parts, work);
}

// Calls work(i, on_caller) for every i in [0, count) on all cores (at most 8), each item taken by
// whichever core is free first, so that items of uneven cost, or a core the machine lends
// elsewhere for a while, leave no other core idle. `on_caller`: the call runs on the calling
// thread. Returns when every item is done; the first exception of any core is rethrown, after
// which that core takes no more items.
template <typename Work>
void for_each_item(size_t count, Work work, size_t max_threads = 0) {
    const size_t workers = std::clamp<size_t>(count, 1, detail::threads_for(max_threads));
    std::atomic<size_t> next{0};
    auto take_items = [&](size_t worker, size_t) {
        for (size_t i = next++; i < count; i = next++) work(i, worker == 0);
    };
    detail::run_in_parts(workers, workers, take_items);
}

}  // namespace quarnelle::output

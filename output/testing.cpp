// The loops over the cores as output/output_testing.h offers them to tests.
#include <thread>
#include <utility>

#include "output/output_testing.h"
#include "parallel.h"

namespace quarnelle::output::testing {

void run_in_parts(size_t count, size_t parts, const Range& work, const std::function<void()>& before_start) {
    // All parts call this one copy, possibly at the same time.
    Range each = work;
    // before_start runs on the calling thread, and what it throws leaves before a std::thread
    // exists, so the loop takes it for a failed start and does the remaining parts itself.
    auto start = [&before_start](auto&& f) {
        if (before_start) before_start();
        return std::thread(std::forward<decltype(f)>(f));
    };
    detail::run_in_parts(count, parts, each, start);
}

// Without the `output::` this function would call itself.
void for_each_part(size_t count, size_t min_part, const Range& work) { output::for_each_part(count, min_part, work); }

void for_each_item(size_t count, const std::function<void(size_t item, bool on_caller)>& work) {
    output::for_each_item(count, work);
}

size_t threads_for(size_t limit) { return detail::threads_for(limit); }

}  // namespace quarnelle::output::testing

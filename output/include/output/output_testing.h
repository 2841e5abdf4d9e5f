#pragma once
// What the output layer's tests reach beside its face: the loops over the cores that the
// read-backs run on, on a test's own work.

#include <cstddef>
#include <functional>

namespace quarnelle::output::testing {

// Work on the items [begin, end).
using Range = std::function<void(size_t begin, size_t end)>;

// Calls work(begin, end) on `parts` consecutive parts of [0, count), the first on the calling
// thread and each other one on a thread of its own; where a thread cannot be started, the
// calling thread does the rest. Returns when every part is done; the first exception of any part
// is rethrown. `before_start`, where given, runs before each thread is started: what it throws
// fails that start.
void run_in_parts(size_t count, size_t parts, const Range& work, const std::function<void()>& before_start = {});

// The read-backs' loops: parts of at least `min_part` items, one a core; items taken one by one
// by whichever core is free, told whether they run on the calling thread.
void for_each_part(size_t count, size_t min_part, const Range& work);
void for_each_item(size_t count, const std::function<void(size_t item, bool on_caller)>& work);

// The threads a loop may use: one a core the process may run on, at most eight, at most `limit`
// (0: no limit of its own).
size_t threads_for(size_t limit);

}  // namespace quarnelle::output::testing

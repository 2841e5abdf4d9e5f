#pragma once
// Splitting a loop over independent items across the machine's cores.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace quarnelle {

// Calls work(begin, end) on consecutive parts of [0, count), each of at least `min_part` items,
// at most one part per core, the first part on the calling thread. Returns when every part is
// done; the first exception of any part is rethrown. Where no thread can be started, the calling
// thread does the rest itself.
template <typename Work>
void for_each_part(size_t count, size_t min_part, Work work) {
    size_t cores = std::max(1u, std::thread::hardware_concurrency());
    size_t parts = std::clamp<size_t>(count / std::max<size_t>(min_part, 1), 1, std::min<size_t>(cores, 8));
    if (parts == 1) return work(size_t{0}, count);

    std::vector<std::exception_ptr> errors(parts);
    std::vector<std::thread> threads;
    size_t done_here = parts;  // parts from here on run on this thread
    for (size_t p = 1; p < parts; ++p) {
        size_t begin = count * p / parts;
        size_t end = count * (p + 1) / parts;
        try {
            threads.emplace_back([&work, &errors, p, begin, end] {
                try {
                    work(begin, end);
                } catch (...) {
                    errors[p] = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
            done_here = p;
            break;
        }
    }
    try {
        work(size_t{0}, count / parts);
        if (done_here < parts) work(count * done_here / parts, count);
    } catch (...) {
        errors[0] = std::current_exception();
    }
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& e : errors) {
        if (e) std::rethrow_exception(e);
    }
}

}  // namespace quarnelle

#pragma once
// How long work learns that it is to stop, and tells how far it is: one control handed down
// from the front end through the commands to the readers, the writers and the file copies.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace quarnelle {

struct WorkControl {
    // Looked at now and then; once true, the work throws Cancelled and leaves nothing behind.
    const std::atomic<bool>* cancel = nullptr;
    // Told now and then, on the thread that started the work, the step ("reading", "writing",
    // "checking", …) with the bytes done of the bytes to do (0 of 0 for a step of no size).
    std::function<void(std::string_view phase, uint64_t done, uint64_t total)> progress;
    // The step the work tells of; a text that lives as long as the program.
    std::string_view phase = "reading";
    // The most threads that read parts of a file side by side: 0 for one a core (up to eight),
    // 1 for the calling thread alone.
    size_t threads = 0;

    bool cancelled() const { return cancel != nullptr && cancel->load(); }
    void tell(uint64_t done, uint64_t total) const {
        if (progress) progress(phase, done, total);
    }
    // The same control, telling of the step `step`.
    WorkControl in_phase(std::string_view step) const {
        WorkControl control = *this;
        control.phase = step;
        return control;
    }
    // The same control telling nothing.
    WorkControl without_progress() const {
        WorkControl control = *this;
        control.progress = nullptr;
        return control;
    }
    // The same control without its cancel: for what must run to its end once begun.
    WorkControl without_cancel() const {
        WorkControl control = *this;
        control.cancel = nullptr;
        return control;
    }
};

}  // namespace quarnelle

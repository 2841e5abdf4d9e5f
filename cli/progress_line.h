#pragma once
// A progress line on the companion's standard error. Private to the companion.

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "commands/commands.h"

namespace quarnelle::cli {

// A progress line on standard error while a large file is read or written, where standard error
// is a terminal; nothing otherwise.
class ProgressLine {
public:
    ProgressLine(std::ostream& err, bool on) : err_(err), on_(on) {}
    ~ProgressLine() { clear(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    WorkControl control() {
        WorkControl c;
        if (on_)
            c.progress = [this](std::string_view phase, uint64_t done, uint64_t total) { show(phase, done, total); };
        return c;
    }

private:
    static constexpr uint64_t kLargeFile = uint64_t{64} << 20;

    void show(std::string_view phase, uint64_t done, uint64_t total) {
        if (total < kLargeFile) return;
        const auto now = std::chrono::steady_clock::now();
        if (shown_ && now - last_ < std::chrono::milliseconds(200) && done < total) return;
        last_ = now;
        const int percent = static_cast<int>(done * 100 / total);
        err_ << "\r" << phase << " " << percent << " % of " << (total >> 20) << " MB   " << std::flush;
        shown_ = true;
    }

public:
    // Takes the line away, before a message takes its place.
    void clear() {
        if (shown_) err_ << "\r" << std::string(40, ' ') << "\r" << std::flush;
        shown_ = false;
    }

private:
    std::ostream& err_;
    bool on_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace quarnelle::cli

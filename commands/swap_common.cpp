#include "swap_common.h"

#include <chrono>

#include "xml/error.h"

namespace quarnelle::swapping {

Text reason_of(const std::exception& e) {
    // what() of a StepFailed holds only the English, so the whole Text is taken from the object
    // itself.
    if (const auto* failed = dynamic_cast<const StepFailed*>(&e)) return failed->reason();
    return messages::cause_in_words(e.what());
}

void stop(Kind kind, const Text& title, const Text& text, const std::string& file, const Text& one_line, Stage stage) {
    throw CommandFailure(kind, stage, title, text, file, one_line);
}

void refuse(const Text& title, const Text& text, const std::string& file) {
    // The text serves twice, in the box and as the one line.
    stop(Kind::warning, title, text, file, text);
}

int64_t clock_seconds(const SwapOptions& options) {
    if (options.stand_ins != nullptr && options.stand_ins->now) return options.stand_ins->now();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void fault_at(const SwapOptions& options, SwapStep step, const std::string& path) {
    if (options.faults != nullptr && options.faults->fault) options.faults->fault(step, path);
}

bool may_exchange(const SwapOptions& options) { return options.faults == nullptr || options.faults->exchange; }

std::string digest_of(const std::string& path, const WorkControl& control) { return stamp_file(path, control).digest; }

std::string digest_or_nothing(const std::string& path, const WorkControl& control) {
    try {
        return digest_of(path, control);
    } catch (const XmlError&) {
        // Only an XmlError becomes the empty digest; exceptions of other types go on to the
        // caller.
        return {};
    }
}

}  // namespace quarnelle::swapping

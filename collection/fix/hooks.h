#pragma once
// The fix's seams for tests: a faulty writer, a change of the written file on the disk and a
// faulty writer of the written form, which the read-backs must catch. Set through FixOptions::hooks; the program sets
// none.

#include <functional>
#include <string>

namespace quarnelle {

struct FixHooks {
    // Changes each piece of the bytes before it reaches the file.
    std::function<void(std::string& bytes)> fault;
    // Called with the written file once it is complete (and closed), right before it is read back.
    std::function<void(const std::string& written_path)> before_read_back;
    // Changes each piece of a part's output in the written form right before the part reads it
    // back in memory (a part read beside others): a writer that goes wrong.
    std::function<void(std::string& piece)> form_fault;
};

}  // namespace quarnelle

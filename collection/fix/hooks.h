#pragma once
// The fix's seams for tests: a faulty writer and a change of the written file on the disk, which
// the read-back must catch. Set through FixOptions::hooks; the program sets none.

#include <functional>
#include <string>

namespace quarnelle {

struct FixHooks {
    // Changes each piece of the bytes before it reaches the file.
    std::function<void(std::string& bytes)> fault;
    // Called with the written file once it is complete (and closed), right before it is read back.
    std::function<void(const std::string& written_path)> before_read_back;
};

}  // namespace quarnelle

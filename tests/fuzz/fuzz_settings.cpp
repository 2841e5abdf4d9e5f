// Any settings file reads as a mapping without failing; a mapping that was read is written back
// in the one-line ASCII form and reads again as the same mapping.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/settings.h"
#include "settings/settings_testing.h"

namespace {

std::string home_path() {
    return std::filesystem::temp_directory_path() / ("quarnelle-fuzz-" + std::to_string(::getpid()));
}

// A home of the fuzzer's own, removed when it exits (libFuzzer ends with exit()).
std::string make_home() {
    std::string home = home_path();
    std::filesystem::create_directories(home + "/.config/quarnelle");
    ::setenv("HOME", home.c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(home_path(), ignored);
    });
    return home;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string home = make_home();
    {
        std::ofstream out(quarnelle::config_file(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    quarnelle::Settings first = quarnelle::load_config();
    quarnelle::save_config(first);
    std::string text = first.json_text();
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) {
            std::fprintf(stderr, "not printable ASCII: %s\n", text.c_str());
            std::abort();
        }
    }
    quarnelle::Settings second = quarnelle::load_config();
    if (first != second) {
        std::fprintf(stderr, "settings changed on a round trip: %s\n", text.c_str());
        std::abort();
    }
    return 0;
}

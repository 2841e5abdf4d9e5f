// The promises of the track paths: a path from a location begins with "/" and is lexically
// normal; a path from a key begins with exactly one "/" and holds no "//", colon or backslash;
// lexical normalisation is idempotent.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "collection/paths.h"

namespace {

void check(bool ok, const char* what, const std::string& value) {
    if (ok) return;
    std::fprintf(stderr, "%s: \"%s\"\n", what, value.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    // Three fields separated by NUL; a missing field is an absent attribute.
    std::optional<std::string> fields[3];
    size_t start = 0;
    for (int i = 0; i < 3 && start <= input.size(); ++i) {
        size_t end = input.find('\0', start);
        if (end == std::string::npos) end = input.size();
        fields[i] = input.substr(start, end - start);
        start = end + 1;
    }
    auto view = [](const std::optional<std::string>& f) {
        return f ? std::optional<std::string_view>(*f) : std::nullopt;
    };

    std::string path = quarnelle::build_path(view(fields[0]), view(fields[1]), view(fields[2]));
    check(path.starts_with("/"), "track path without leading slash", path);
    check(quarnelle::lexical_normalize(path) == path, "track path not lexically normal", path);

    std::string key = quarnelle::normalize_primarykey(input);
    check(key.starts_with("/") && !key.starts_with("//"), "key path without exactly one leading slash", key);
    check(key.find("//") == std::string::npos, "key path with //", key);
    check(key.find_first_of(":\\") == std::string::npos, "key path with colon or backslash", key);

    std::string once = quarnelle::lexical_normalize(input);
    check(quarnelle::lexical_normalize(once) == once, "lexical normalisation not idempotent", once);
    return 0;
}

// Any input either fails with an XmlError or gives a document whose written form reads back to
// the same tree and writes again to the same bytes. Read in parts, cut at its "<ENTRY" tags,
// it gives the same tree or the same error.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "collection/xml_reader.h"
#include "collection/xml_writer.h"

namespace {

std::string outcome_in_parts(std::string_view input, const std::vector<uint64_t>& cuts) {
    try {
        return quarnelle::write_xml_string(quarnelle::detail::parse_text_in_parts(input, cuts));
    } catch (const quarnelle::XmlError& e) {
        return std::string("error: ") + e.what();
    }
}

void check_parts(std::string_view input, const std::string& expected) {
    std::vector<uint64_t> cuts;
    for (size_t at = input.find("<ENTRY"); at != std::string_view::npos; at = input.find("<ENTRY", at + 1)) {
        cuts.push_back(at);
    }
    if (cuts.empty()) return;
    std::vector<std::vector<uint64_t>> plans = {cuts};
    // Single cuts too, a few of them, so that inputs with many tags stay quick.
    for (size_t i = 0; i < cuts.size() && i < 8; ++i) plans.push_back({cuts[i * cuts.size() / std::min<size_t>(cuts.size(), 8)]});
    for (const auto& plan : plans) {
        std::string got = outcome_in_parts(input, plan);
        if (got != expected) {
            std::fprintf(stderr, "read in parts (%zu cuts from %llu):\n%s\n---\none parser:\n%s\n", plan.size(),
                         static_cast<unsigned long long>(plan[0]), got.c_str(), expected.c_str());
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string first;
    try {
        first = quarnelle::write_xml_string(quarnelle::parse_string(input));
    } catch (const quarnelle::XmlError& e) {
        check_parts(input, std::string("error: ") + e.what());
        return 0;
    }
    check_parts(input, first);
    std::string second;
    try {
        second = quarnelle::write_xml_string(quarnelle::parse_string(first));
    } catch (const quarnelle::XmlError& e) {
        std::fprintf(stderr, "written form does not read back: %s\n%s\n", e.what(), first.c_str());
        std::abort();
    }
    if (first != second) {
        std::fprintf(stderr, "written form changes on the second round:\n%s\n---\n%s\n", first.c_str(),
                     second.c_str());
        std::abort();
    }
    return 0;
}

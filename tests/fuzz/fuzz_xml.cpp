// Any input either fails with an XmlError or gives a document whose written form reads back to
// the same tree and writes again to the same bytes.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "collection/xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string first;
    try {
        first = quarnelle::write_xml_string(quarnelle::parse_string(input));
    } catch (const quarnelle::XmlError&) {
        return 0;
    }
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

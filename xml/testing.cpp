// The fast reader as xml/xml_testing.h offers it to tests.
#include "plain_reader.h"
#include "xml/xml_testing.h"

namespace quarnelle::xml::testing {

namespace {

struct Ignore : Handler {
    void start(const Name&, const Attributes&) override {}
    void end(const Name&) override {}
};

}  // namespace

bool plain_reads_to(std::string_view text, const std::vector<std::string>& open, uint64_t stop) {
    Ignore ignore;
    // The reader writes into its bytes where it reads attribute values.
    std::string bytes(text);
    detail::PlainReader reader(bytes, 0, open);
    try {
        reader.read(ignore, stop, false);
    } catch (const detail::NotPlain&) {
        return false;
    }
    return true;
}

bool plain_reads_to_end(std::string_view text, uint64_t base, const std::vector<std::string>& open,
                        const std::function<Handler&(const EventPosition& position)>& handler_at) {
    std::string bytes(text);
    detail::PlainReader reader(bytes, base, open);
    Handler& handler = handler_at(reader);
    try {
        reader.read(handler, 0, true);
    } catch (const detail::NotPlain&) {
        return false;
    }
    return true;
}

}  // namespace quarnelle::xml::testing

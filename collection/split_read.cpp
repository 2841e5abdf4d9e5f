/*
 * Decides where one large XML file may be cut so that several parsers can read it side by side. A
 * separate parser reads the head up to the first ENTRY and yields the names of the elements open
 * there, or no plan when the head rules cutting out. Evenly spaced offsets are moved on to the
 * next ENTRY tag by plain text search, and the plan keeps those that lie in order after the first
 * ENTRY. The cuts are only candidates: a match inside a comment looks the same here, and
 * PartEvents tests each cut while reading.
 */
#include "collection/split_read.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace quarnelle::detail {
namespace {

constexpr std::string_view kSplitTag = "ENTRY";
constexpr std::string_view kSplitTagStart = "<ENTRY";
constexpr uint64_t kMinPartBytes = uint64_t{16} << 20;
constexpr size_t kMaxParts = 8;
// A first ENTRY tag that does not fit in these bytes is not found, and the source then gets no
// plan.
constexpr size_t kHeadBytes = size_t{64} << 10;
constexpr size_t kSearchBytes = size_t{1} << 20;

// What the head of a document says about cutting it: the elements open around the first
// ENTRY, found with a parser of its own.
struct Head {
    std::vector<std::string> open;
    std::vector<std::string> open_at_entry;
    uint64_t entry_offset = 0;
    bool found = false;
    bool usable = true;  // UTF-8, no document type declaration, no namespace so far
    XML_Parser parser = nullptr;

    static void on_decl(void* self, const XML_Char*, const XML_Char* encoding, int) {
        auto* h = static_cast<Head*>(self);
        if (encoding != nullptr && !equals_utf8(encoding)) h->usable = false;
    }
    static void on_doctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        static_cast<Head*>(self)->usable = false;
    }
    static void on_namespace(void* self, const XML_Char*, const XML_Char*) {
        static_cast<Head*>(self)->usable = false;
    }
    static void on_start(void* self, const XML_Char* name, const XML_Char**) {
        auto* h = static_cast<Head*>(self);
        if (h->found) return;
        if (kSplitTag == name) {
            h->found = true;
            // Copied before the stop, because expat may still report the end of an empty ENTRY
            // afterwards, and on_end would then pop its parent from the open names.
            h->open_at_entry = h->open;
            h->entry_offset = static_cast<uint64_t>(XML_GetCurrentByteIndex(h->parser));
            XML_StopParser(h->parser, XML_FALSE);
            return;
        }
        h->open.emplace_back(name);
    }
    static void on_end(void* self, const XML_Char*) {
        auto* h = static_cast<Head*>(self);
        if (!h->open.empty()) h->open.pop_back();
    }
    static bool equals_utf8(std::string_view encoding) {
        constexpr std::string_view kUtf8 = "utf-8";
        return encoding.size() == kUtf8.size() &&
               std::equal(encoding.begin(), encoding.end(), kUtf8.begin(),
                          [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
    }
};

std::optional<Head> read_head(const Source& source) {
    std::string bytes(kHeadBytes, '\0');
    bytes.resize(source.read_at(0, bytes.data(), bytes.size()));
    // Only UTF-8 (with or without its byte-order mark) is cut; anything else starts otherwise.
    std::string_view text = bytes;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (!text.starts_with("<")) return std::nullopt;

    Head head;
    ExpatReader reader;
    head.parser = reader.parser();
    XML_SetUserData(head.parser, &head);
    XML_SetXmlDeclHandler(head.parser, &Head::on_decl);
    XML_SetStartDoctypeDeclHandler(head.parser, &Head::on_doctype);
    XML_SetStartNamespaceDeclHandler(head.parser, &Head::on_namespace);
    XML_SetElementHandler(head.parser, &Head::on_start, &Head::on_end);
    // The bytes may be a truncated document, so they are not marked as final. The return value is
    // not used, since stopping at ENTRY makes the call report an error too; the found flag
    // decides.
    XML_Parse(head.parser, bytes.data(), static_cast<int>(bytes.size()), XML_FALSE);
    if (!head.found || !head.usable) return std::nullopt;
    for (const std::string& name : head.open_at_entry) {
        if (name.find(kNamespaceSeparator) != std::string::npos) return std::nullopt;
    }
    return head;
}

// The first "<ENTRY" start tag at or after `from`, within a window of the file.
std::optional<uint64_t> find_split_tag(const Source& source, uint64_t from) {
    std::string window(kSearchBytes, '\0');
    window.resize(source.read_at(from, window.data(), window.size()));
    for (size_t at = window.find(kSplitTagStart); at != std::string::npos; at = window.find(kSplitTagStart, at + 1)) {
        size_t after = at + kSplitTagStart.size();
        if (after >= window.size()) break;
        // The name must end here, so a longer one such as ENTRYLIST is passed over. strchr also
        // matches the terminator of its set, hence the extra test for a zero byte.
        if (std::strchr(" \t\r\n/>", window[after]) != nullptr && window[after] != '\0') return from + at;
    }
    return std::nullopt;
}

}  // namespace

std::optional<SplitPlan> plan_split_at(const Source& source, std::vector<uint64_t> cuts) {
    std::optional<Head> head = read_head(source);
    if (!head) return std::nullopt;
    SplitPlan plan{head->open_at_entry, {}};
    for (uint64_t cut : cuts) {
        // With the first ENTRY at 100 and a size of 800, the cuts 500, 300, 900 leave only 500:
        // 300 is out of order and 900 lies past the end.
        if (cut > head->entry_offset && cut < source.size() && (plan.cuts.empty() || cut > plan.cuts.back())) {
            plan.cuts.push_back(cut);
        }
    }
    if (plan.cuts.empty()) return std::nullopt;
    return plan;
}

std::optional<SplitPlan> plan_split(const Source& source) {
    return plan_split(source, std::max(1u, std::thread::hardware_concurrency()));
}

std::optional<SplitPlan> plan_split(const Source& source, size_t wanted_parts) {
    const uint64_t size = source.size();
    // A source of 100 MiB on 8 cores gives min(8, 8, 6) = 6 parts; one below 32 MiB gives fewer
    // than two and is not cut.
    size_t parts = std::min<uint64_t>({wanted_parts, kMaxParts, size / kMinPartBytes});
    if (parts < 2) return std::nullopt;
    std::vector<uint64_t> cuts;
    for (size_t i = 1; i < parts; ++i) {
        if (auto cut = find_split_tag(source, size / parts * i)) cuts.push_back(*cut);
    }
    return plan_split_at(source, std::move(cuts));
}

}  // namespace quarnelle::detail

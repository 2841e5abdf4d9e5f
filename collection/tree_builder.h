#pragma once
// Builds a Document's tree from a parser's events, and merges a tree read from a later part of
// the same file into the tree read before it (see split_read.h).

#include <expat.h>

#include <string>
#include <utility>
#include <vector>

#include "collection/expat_reader.h"
#include "collection/tree.h"

namespace quarnelle::detail {

// A consumer of the events that PartEvents passes on. A builder may also read a later part of a
// file, whose first `k` elements stand for the elements open where it starts; append() then takes
// such a part into the tree read before it.
class TreeBuilder {
public:
    TreeBuilder(Document& doc, ExpatReader& reader) : tree_(DocumentAccess::tree(doc)), reader_(reader) {}

    // Makes room for a Traktor-like file of `file_bytes`: an element per ~100 bytes, and three
    // quarters of the bytes as attributes and text. Reserved memory that is never touched costs
    // nothing; growing costs a copy.
    void reserve(size_t file_bytes);

    void start(const XML_Char* name, const XML_Char** atts);
    void end();
    void text(const XML_Char* s, int len) { pending_.append(s, static_cast<size_t>(len)); }
    void namespace_decl(const XML_Char* prefix, const XML_Char* uri);

    // Where a part stops, nothing of the tree's own state is left to compare: the open elements
    // are compared by the reader, and text waiting for its element is taken along by append().
    struct State {
        bool operator==(const State&) const = default;
    };
    State boundary_state() const { return {}; }

    size_t element_count() const { return tree_.nodes.size(); }

    // Appends a later part whose first `k` elements stand for the `k` elements open here: their
    // children, tails and ends become those of the open elements, everything else is appended
    // in document order behind this tree.
    void append(TreeBuilder& part, size_t k);

private:
    // expat hands over the same name strings again and again, mostly at the same addresses; a
    // small table by address saves hashing them. A hit is confirmed on the text, so an address
    // that now holds another name only costs the full lookup.
    uint32_t intern(const XML_Char* name);

    // The character data gathered since the last tag is the text of the open element if it
    // has no child yet, else the tail of its last child. Comments in between are not reported,
    // so the data on both sides of one ends up in one run.
    void flush_text();

    // The open elements, outermost first.
    std::vector<uint32_t> open_elements() const;

    // Namespace declarations first, then the attributes in the order of the start tag.
    void store_attributes(Node& node, const XML_Char** atts);

    Tree& tree_;
    ExpatReader& reader_;
    uint32_t current_ = kNone;
    std::string pending_;
    std::vector<std::pair<std::string, std::string>> pending_namespaces_;
    std::vector<size_t> value_lengths_;

    struct Hint {
        const XML_Char* address = nullptr;
        const std::string* key = nullptr;  // the interned name's key, which never moves
        uint32_t id = 0;
    };
    static constexpr size_t kHints = 251;
    Hint hints_[kHints];
};

}  // namespace quarnelle::detail

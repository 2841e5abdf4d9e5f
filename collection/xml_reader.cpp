/*
 * Turns a file or a text into a Document, whole or in parts that are joined afterwards. The entry
 * points differ only in their source and split plan; both go to one routine, which gives each part
 * its own parser, tree and builder. The later trees are then appended to the first, whose document
 * is the result.
 */
#include "collection/xml_reader.h"

#include <memory>
#include <optional>

#include "collection/expat_reader.h"
#include "collection/split_read.h"
#include "collection/tree_builder.h"

namespace quarnelle {
namespace {

// One part of a document being read: its parser, its tree and the builder between them.
struct TreePart {
    // Declared before the builder, as is the document, because members are constructed in this
    // order and the builder's constructor takes both.
    detail::ExpatReader reader;
    Document doc;
    detail::TreeBuilder builder;
    TreePart(bool utf8_only, uint64_t bytes) : reader(utf8_only), builder(doc, reader) {
        builder.reserve(static_cast<size_t>(bytes));
    }
    detail::TreeBuilder& consumer() { return builder; }
};

Document read_document(const detail::Source& source, const std::optional<detail::SplitPlan>& plan,
                       size_t* parts_read = nullptr) {
    const size_t k = plan ? plan->open_names.size() : 0;
    auto first = detail::read_in_parts(
        source, plan, [](bool utf8_only, uint64_t bytes) { return std::make_unique<TreePart>(utf8_only, bytes); },
        [k](TreePart& into, const std::vector<TreePart*>& parts) {
            size_t elements = into.builder.element_count();
            // The k elements named as open in the plan are left out of each later part's count:
            // with k = 2, parts of 100, 50 and 30 elements make 100 + 48 + 28 = 176.
            for (const TreePart* p : parts) elements += p->builder.element_count() - k;
            // Too large for one tree: the first part reads on and reports it as usual.
            if (elements >= detail::kMaxElements) return false;
            for (TreePart* p : parts) into.builder.append(p->builder, k);
            return true;
        },
        parts_read);
    // The explicit move is needed: a member is not moved implicitly on return, and Document cannot
    // be copied.
    return std::move(first->doc);
}

}  // namespace

Document parse_file(const std::string& path) {
    detail::FileSource source(path);
    return read_document(source, detail::plan_split(source));
}

Document parse_string(std::string_view xml) {
    detail::TextSource source(xml);
    // Without a plan k is 0.
    return read_document(source, std::nullopt);
}

namespace detail {
Document parse_text_in_parts(std::string_view xml, const std::vector<uint64_t>& cuts, size_t* parts_read) {
    TextSource source(xml);
    return read_document(source, plan_split_at(source, cuts), parts_read);
}
}  // namespace detail

}  // namespace quarnelle

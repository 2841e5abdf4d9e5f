#pragma once
// The read-back of a fix before its output takes any place: the entries among the elements read,
// and the three checks of the written file.

#include <string>
#include <vector>

#include "collection/walk.h"
#include "fix/sink.h"
#include "xml/form.h"
#include "xml/reader.h"

namespace quarnelle::detail {

// The collection entries among the elements read back.
class EntryTally : public xml::ElementHandler {
public:
    // `stand_ins`: the elements a range of a file begins inside.
    explicit EntryTally(const std::vector<std::string>* stand_ins = nullptr)
        : walk_({.titles = false, .paths = false, .children = false}) {
        if (stand_ins == nullptr) return;
        for (const std::string& name : *stand_ins) walk_.start({name, false}, xml::Attributes::none());
        walk_.forget_collection();
    }

    void start(const xml::Name& name) override { start(name, xml::Attributes::none()); }
    void start(const xml::Name& name, const xml::Attributes& attributes) {
        if (walk_.start(name, attributes).kind == CollectionWalk::Step::Kind::collection) entries = 0;
    }
    void end() override {
        CollectionWalk::End ended = walk_.end();
        if (ended.entry != nullptr && ended.live) ++entries;
    }

    bool collection_found() const { return walk_.collection_found(); }
    size_t entries = 0;

private:
    CollectionWalk walk_;
};

// Reads the written form back, range by range on all cores: each must be in the writer's form
// exactly and hold the content and the collection entries its part meant to write. Returns the
// collection entries read back.
size_t check_form(const xml::Source& written, FixSink& sink, const WorkControl& control);

// Reads the written file back range by range on all cores, as digests of its bytes, which must
// be those each part made; returns the collection entries the ranges held when they were read
// back in memory.
size_t check_bytes(const xml::Source& written, FixSink& sink, const WorkControl& control);

// Checks the output that keeps the collection's bytes: it must be the collection's bytes as read,
// with the changes and nothing else, and each changed entry must read, as XML, as the content
// meant. Outside the changed entries the bytes are the collection's, which read as the content
// meant already; a file in another encoding than UTF-8, or with a document type declaration or
// namespaces, whose entries cannot be read on their own, is read back whole instead.
size_t check_keep_format(const xml::Source& collection, const xml::Source& written, FixSink& sink,
                         const WorkControl& control);

}  // namespace quarnelle::detail

#pragma once
// A digest of XML content: element names, attributes in order, character data and the nesting,
// in a form of its own that does not depend on how the XML is written. What a writer meant to
// write and what a reader reads back have the same digest exactly when they have the same content.

#include <cstdint>
#include <memory>
#include <string_view>

#include "xml/byte_buffer.h"

namespace quarnelle::xml {

class ContentDigest {
public:
    ContentDigest();
    ~ContentDigest();
    ContentDigest(ContentDigest&&) noexcept;
    ContentDigest& operator=(ContentDigest&&) noexcept;

    // The content, one event at a time; names as written ("item", "ns:item", "xmlns:ns").
    void start(std::string_view name) {
        char* o = pending_.room(name.size() + 1);
        o[0] = '\x01';
        copy_bytes(o + 1, name.data(), name.size());
        pending_.commit(name.size() + 1);
        in_text_ = false;
    }
    void attribute(std::string_view name, std::string_view value) {
        char* o = pending_.room(name.size() + value.size() + 2);
        o[0] = '\x02';
        copy_bytes(o + 1, name.data(), name.size());
        o[name.size() + 1] = '\x03';
        copy_bytes(o + name.size() + 2, value.data(), value.size());
        pending_.commit(name.size() + value.size() + 2);
    }
    // Character data; pieces of one run make one run.
    void text(std::string_view data) {
        if (data.empty()) return;
        if (!in_text_) pending_ += '\x04';
        in_text_ = true;
        pending_.append(data);
    }
    void end() {
        pending_ += '\x05';
        in_text_ = false;
    }

    // The content not yet taken into the digest, which the caller may still edit: a position in
    // it marks a point between events.
    ByteBuffer& pending() { return pending_; }
    // Takes the pending content into the digest.
    void absorb();
    // Takes content in the form of pending(), gathered elsewhere, into the digest.
    void absorb(std::string_view content);
    // The digest of everything so far.
    uint64_t value();

    // The digest of a piece of content in the form of pending().
    static uint64_t of(std::string_view content);

private:
    struct State;
    std::unique_ptr<State> state_;
    ByteBuffer pending_;
    bool in_text_ = false;
};

}  // namespace quarnelle::xml

#pragma once
// One way to read a collection: a reading is a value that takes the collection's entries, one
// at a time and in document order, and merges with the reading of the entries that follow.
// read_entries() cuts the file into parts read side by side, hands each part's entries to a
// copy of the reading and merges the parts in order; where parts meet, what a fresh part must
// forget and the entries before the first COLLECTION are its business, never the reading's.
//
// A reading offers:
//   static constexpr CollectionWalk::Options kWalk;  // what the walk works out of each entry
//   void add(const EntrySummary& entry);             // the next collection entry
//   void merge(Reading&& later);                     // the reading of the entries that follow
// and is copied from the value handed to read_entries(), which is the reading of no entry
// (collection/stats.h is a small one). The first COLLECTION makes the entries taken before it
// none of the collection's: the reading starts again from none, unless it offers
//   void collection_starts();                        // what it does to the entries it took
// (the comparison keeps them: a roll-back changes them too). With kWalk.contents, each entry's
// summary hands on the digest of its own events, and EntriesRead::rest the digest of every other
// event of the file (see ContentWalk).

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "collection/nml.h"
#include "collection/walk.h"
#include "xml/reader.h"
#include "xml/xml_testing.h"  // ReadOptions::cuts

namespace quarnelle {

template <class Reading>
concept EntryReading = std::copy_constructible<Reading> && std::is_copy_assignable_v<Reading> &&
    requires(Reading reading, const EntrySummary& entry) {
    { Reading::kWalk } -> std::convertible_to<CollectionWalk::Options>;
    reading.add(entry);
    reading.merge(std::move(reading));
};

// What a reading of a file tells of it beside its entries.
struct EntriesRead {
    std::string root_name;          // the root element's name, as written
    bool collection_found = false;  // a COLLECTION element stands below the root
    // With a reading whose kWalk keeps contents: the digest (xml::StreamDigest) of every event
    // outside the collection entries, in document order; "" otherwise.
    std::string rest;
};

struct ReadEntriesOptions {
    // Where to cut the source, for tests (a cut that fits no entry is read past; none: one
    // part); without them the source is cut every few megabytes at its entries.
    const std::vector<uint64_t>* cuts = nullptr;
    // Takes every byte read, in order (see xml::read_parts).
    xml::StreamDigest* digest = nullptr;
    // Takes what the reading tells beside the entries.
    EntriesRead* read = nullptr;
};

// The first COLLECTION starts: `reading` forgets the entries it took (it is `none` again), or
// does what its own collection_starts() says.
template <class Reading>
void collection_starts(Reading& reading, const Reading& none) {
    if constexpr (requires { reading.collection_starts(); }) {
        reading.collection_starts();
    } else {
        reading = none;
    }
}

// The readings of the parts of a file taken so far, merged in document order: read_entries'
// own, and the fix's, whose parts write the file as they read it and cannot be a read_entries.
template <class Reading>
class PartsInOrder {
public:
    explicit PartsInOrder(Reading none) : none_(std::move(none)), reading(none_) {}

    // The reading of the part that follows; `found_collection`: the part found the first
    // COLLECTION, which voids the entries before it.
    void receive(Reading&& part, bool found_collection) {
        if (found_collection) collection_starts(reading, none_);
        reading.merge(std::move(part));
    }
    // Every part taken is void: the file follows once more from its start.
    void restart() { reading = none_; }
    // The reading of no entry, which each part starts from.
    const Reading& none() const { return none_; }

private:
    const Reading none_;

public:
    Reading reading;
};

namespace reading_detail {

template <EntryReading Reading>
class EntryPart : public xml::Part, public xml::Handler {
protected:
    static constexpr bool kContents = Reading::kWalk.contents;
    using Walk = std::conditional_t<kContents, ContentWalk, CollectionWalk>;

public:
    // `rest`: where the rest goes as it is read, for a reading with contents (see ContentPart).
    EntryPart(const Reading& none, xml::StreamDigest* rest) : none_(none), walk_(make_walk(rest)), reading(none) {}

    xml::Handler& handler() override { return *this; }
    void region_starts() override {
        // The stand-ins' COLLECTION is none of this part's own.
        walk_.forget_collection();
    }
    xml::BoundaryState boundary_state() const override { return walk_.boundary_state(); }

    void start(const xml::Name& name, const xml::Attributes& attributes) override {
        if (root_name.empty()) root_name.assign(name.written);
        // The entries met before the first COLLECTION no longer count.
        if (walk_.start(name, attributes).kind == CollectionWalk::Step::Kind::collection) {
            collection_starts(reading, none_);
        }
    }
    void end(const xml::Name&) override {
        const CollectionWalk::End ended = walk_.end();
        if (ended.entry != nullptr && ended.live) reading.add(*ended.entry);
    }

    bool collection_found() const { return walk_.collection_found(); }

private:
    static Walk make_walk(xml::StreamDigest* rest) {
        if constexpr (kContents) {
            return ContentWalk(Reading::kWalk, rest);
        } else {
            return CollectionWalk(Reading::kWalk);
        }
    }

    const Reading& none_;
    Walk walk_;

protected:
    Walk& walk() { return walk_; }
    const Walk& walk() const { return walk_; }

public:
    Reading reading;
    std::string root_name;
};

// The part of a reading with contents: its text, and what it keeps outside its entries. A class
// apart, so that the other readings' parts keep xml::Handler's own text(), which takes nothing
// and which the reader hands text to for less.
template <EntryReading Reading>
class ContentPart : public EntryPart<Reading> {
public:
    // `rest`: where the rest goes as it is read, for the part that starts the file; the other
    // parts keep theirs (rest()).
    ContentPart(const Reading& none, xml::StreamDigest* rest) : EntryPart<Reading>(none, rest) {}

    void region_starts() override {
        // Nor are the stand-ins' events.
        EntryPart<Reading>::region_starts();
        this->walk().forget_rest();
    }
    void text(std::string_view data) override { this->walk().text(data); }
    void finish(uint64_t, bool) override { this->walk().finish(); }

    const std::string& rest() const { return this->walk().rest(); }
};

template <EntryReading Reading>
class EntrySink : public xml::PartSink {
    static constexpr bool kContents = Reading::kWalk.contents;
    using Part = std::conditional_t<kContents, ContentPart<Reading>, EntryPart<Reading>>;

public:
    explicit EntrySink(Reading none) : readings(std::move(none)) {}

    std::unique_ptr<xml::Part> make_part(const xml::PartInfo& info) override {
        if constexpr (kContents) {
            // The part that starts the file is the first taken: its rest goes straight into the
            // digest, which nothing else touches until that part is taken.
            return std::make_unique<Part>(readings.none(), info.index == 0 ? &rest_ : nullptr);
        } else {
            return std::make_unique<Part>(readings.none(), nullptr);
        }
    }
    void receive(std::unique_ptr<xml::Part> taken) override {
        auto& part = static_cast<Part&>(*taken);
        if (read.root_name.empty()) read.root_name = std::move(part.root_name);
        read.collection_found = read.collection_found || part.collection_found();
        readings.receive(std::move(part.reading), part.collection_found());
        if constexpr (kContents) rest_.update(part.rest());
    }
    void restart() override {
        readings.restart();
        read = {};
        if constexpr (kContents) rest_.reset();
    }

    // What the reading tells beside the entries, once every part is taken.
    EntriesRead take_read() {
        if constexpr (kContents) read.rest = rest_.hex();
        return std::move(read);
    }

private:
    struct NoRest {};
    // The rest of the parts taken, for a reading with contents.
    [[no_unique_address]] std::conditional_t<kContents, xml::StreamDigest, NoRest> rest_;

public:
    PartsInOrder<Reading> readings;
    EntriesRead read;
};

}  // namespace reading_detail

// Reads the collection entries of `source` into copies of `none` (the reading of no entry), in
// parts side by side, and gives them merged in document order: the same as one reading of the
// whole file. Throws XmlError as one parser would, or Cancelled.
template <EntryReading Reading>
Reading read_entries(const xml::Source& source, Reading none, const WorkControl& control = {},
                     const ReadEntriesOptions& options = {}) {
    reading_detail::EntrySink<Reading> sink(std::move(none));
    const std::optional<xml::SplitPlan> plan =
        options.cuts == nullptr
            ? xml::plan_split(source, kEntryElement)
            : (options.cuts->empty() ? std::nullopt : xml::plan_split_at(source, kEntryElement, *options.cuts));
    xml::read_parts(source, plan, sink, control, options.digest);
    if (options.read != nullptr) *options.read = sink.take_read();
    return std::move(sink.readings.reading);
}

}  // namespace quarnelle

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
// (collection/stats.h is a small one).

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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

namespace reading_detail {

template <EntryReading Reading>
class EntryPart : public xml::Part, public xml::Handler {
public:
    explicit EntryPart(const Reading& none) : none_(none), reading(none) {}

    xml::Handler& handler() override { return *this; }
    void region_starts() override {
        // The stand-ins' COLLECTION is none of this part's own.
        walk_.forget_collection();
    }
    xml::BoundaryState boundary_state() const override { return walk_.boundary_state(); }

    void start(const xml::Name& name, const xml::Attributes& attributes) override {
        if (root_name.empty()) root_name.assign(name.written);
        // The entries met before the first COLLECTION no longer count.
        if (walk_.start(name, attributes).kind == CollectionWalk::Step::Kind::collection) reading = none_;
    }
    void end(const xml::Name&) override {
        const CollectionWalk::End ended = walk_.end();
        if (ended.entry != nullptr && ended.live) reading.add(*ended.entry);
    }

    bool collection_found() const { return walk_.collection_found(); }

private:
    const Reading& none_;
    CollectionWalk walk_{Reading::kWalk};

public:
    Reading reading;
    std::string root_name;
};

template <EntryReading Reading>
class EntrySink : public xml::PartSink {
public:
    explicit EntrySink(Reading none) : none_(std::move(none)), reading(none_) {}

    std::unique_ptr<xml::Part> make_part(const xml::PartInfo&) override {
        return std::make_unique<EntryPart<Reading>>(none_);
    }
    void receive(std::unique_ptr<xml::Part> taken) override {
        auto& part = static_cast<EntryPart<Reading>&>(*taken);
        if (read.root_name.empty()) read.root_name = std::move(part.root_name);
        // A later part that found the first COLLECTION voids the entries before it.
        if (part.collection_found()) {
            read.collection_found = true;
            reading = none_;
        }
        reading.merge(std::move(part.reading));
    }
    void restart() override {
        reading = none_;
        read = {};
    }

private:
    const Reading none_;

public:
    Reading reading;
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
    if (options.read != nullptr) *options.read = std::move(sink.read);
    return std::move(sink.reading);
}

}  // namespace quarnelle

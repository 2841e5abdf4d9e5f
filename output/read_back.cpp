/*
 * Checks a written file in one of three ways: by the form and content of its ranges, by the
 * digests of its bytes, or against the original's bytes with the edits put in. Each check spreads
 * its items over several threads, which note a mismatch in the slot of the item they work on. The
 * calling thread goes through the slots once all threads are joined, so the mismatch thrown is the
 * first in the order of the items, whichever thread was quicker. Cancelling is looked at before
 * the slots, because skipped items leave theirs as if nothing were wrong.
 */
#include "output/read_back.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "parallel.h"
#include "xml/error.h"
#include "xml/form.h"
#include "xml/reader.h"

namespace quarnelle::output {
namespace {

// The edited file is compared with the original in pieces of about this size.
constexpr uint64_t kCompareBytes = uint64_t{1} << 20;

std::string bytes_of(const xml::FormRange& r) {
    return "bytes " + std::to_string(r.begin) + "–" + std::to_string(r.end);
}

}  // namespace

void throw_mismatch(const std::string& what) {
    throw ReadBackMismatch("the written file does not read back as meant: " + what);
}

void check_form(const xml::Source& written, const std::vector<FormRangeCheck>& ranges,
                const std::function<std::string(size_t range)>& elements_problem, const WorkControl& control) {
    // One slot for each range, written only by the thread that took the range, so no lock is
    // needed; an empty string means no problem.
    std::vector<std::string> problems(ranges.size());
    std::atomic<uint64_t> checked{0};
    const uint64_t total = written.size();
    // Each range taken by whichever core is free: ranges differ in cost.
    for_each_item(
        ranges.size(),
        [&](size_t i, bool on_caller) {
            // This ends one item, not the loop: the remaining items are still handed out and
            // return here at once.
            if (control.cancelled()) return;
            const FormRangeCheck& r = ranges[i];
            try {
                xml::ContentDigest content;
                // read_form() takes its handler by reference, so a range without one gets a
                // handler that ignores the elements.
                struct NoElements : xml::ElementHandler {
                    void start(const xml::Name&) override {}
                    void end() override {}
                } no_elements;
                xml::read_form(written, r.form, content, r.elements != nullptr ? *r.elements : no_elements);
                // The content comes first: elements_problem is not asked about a range that holds
                // the wrong content. It runs on the thread that read the range, so calls for
                // different ranges may overlap.
                if (content.value() != r.content) {
                    problems[i] = bytes_of(r.form) + " hold other content than was meant";
                } else if (std::string problem = elements_problem ? elements_problem(i) : ""; !problem.empty()) {
                    problems[i] = bytes_of(r.form) + " " + problem;
                }
            } catch (const XmlError& e) {
                // The reader's message is kept as it is, without the range before it.
                problems[i] = e.what();
            }
            checked += r.form.end - r.form.begin;
            // Only the calling thread tells the progress, though the sum counts the bytes of all
            // threads; it may stay short of the total when another thread finishes last.
            if (on_caller) control.tell(checked.load(), total);
        },
        control.threads);
    if (control.cancelled()) throw Cancelled();
    for (const std::string& problem : problems) {
        if (!problem.empty()) throw_mismatch(problem);
    }
}

void check_bytes(const xml::Source& written, const std::vector<ByteRange>& ranges, const WorkControl& control) {
    // The ranges follow one another, so the last one's end is the size the file must have; without
    // ranges the file must be empty.
    const uint64_t size = ranges.empty() ? 0 : ranges.back().end;
    char beyond = 0;
    // Besides comparing the size, this asks for one byte at the expected end, so that a file
    // holding more than its size() says is refused too.
    if (written.size() != size || written.read_at(size, &beyond, 1) != 0) {
        throw_mismatch("it holds " + std::to_string(written.size()) + " bytes instead of " + std::to_string(size));
    }
    // char rather than bool: std::vector<bool> packs its elements into shared words, and threads
    // setting neighbouring ones would race.
    std::vector<char> differs(ranges.size(), 0);
    std::atomic<uint64_t> checked{0};
    // Memory once faulted in is read into again by the ranges after.
    xml::ByteBufferPool blocks;
    for_each_item(
        ranges.size(),
        [&](size_t i, bool on_caller) {
            if (control.cancelled()) return;
            const ByteRange& r = ranges[i];
            xml::StreamDigest digest;
            xml::ByteBuffer block = blocks.borrow();
            // With full reads, a range of 2.5 MiB goes through in blocks of 1, 1 and 0.5 MiB,
            // while one of 300 bytes asks for room for 300 only.
            const size_t block_size = static_cast<size_t>(std::min<uint64_t>(r.end - r.begin, kCompareBytes));
            char* const room = block.room(block_size);
            for (uint64_t at = r.begin; at < r.end;) {
                const size_t n =
                    written.read_at(at, room, static_cast<size_t>(std::min<uint64_t>(block_size, r.end - at)));
                // The file ended inside the range; the digest then covers too few bytes, which
                // shows in the comparison below.
                if (n == 0) break;
                digest.update({room, n});
                at += n;
            }
            blocks.give_back(std::move(block));
            differs[i] = digest.hex() != r.digest ? 1 : 0;
            checked += r.end - r.begin;
            if (on_caller) control.tell(checked.load(), size);
        },
        control.threads);
    if (control.cancelled()) throw Cancelled();
    for (size_t i = 0; i < ranges.size(); ++i) {
        if (differs[i] != 0) {
            throw_mismatch("bytes " + std::to_string(ranges[i].begin) + "–" + std::to_string(ranges[i].end) +
                           " differ from those written");
        }
    }
}

void check_edited_bytes(const xml::Source& original, const xml::Source& written, const std::vector<ByteEdit>& edits,
                        uint64_t original_end, const std::string& original_changed, const WorkControl& control) {
    // The written file as pieces: runs of the original's bytes, and the edits between them.
    struct Piece {
        uint64_t from = 0;  // in the original, for a run
        uint64_t at = 0;    // in the written file
        uint64_t length = 0;
        const std::string* replacement = nullptr;  // for an edit
    };
    std::vector<Piece> pieces;
    uint64_t from = 0;
    uint64_t at = 0;
    // Cuts the original's bytes from `from` up to `to` into pieces and moves both positions on;
    // adds nothing where two edits touch.
    auto add_run = [&](uint64_t to) {
        while (from < to) {
            const uint64_t length = std::min(kCompareBytes, to - from);
            pieces.push_back({from, at, length, nullptr});
            from += length;
            at += length;
        }
    };
    // For one edit of bytes 10–20 by 3 bytes and an original_end of 50, the pieces are the run
    // 0–10 at 0, the edit at 10 and the run 20–50 at 13, and `at` ends at 43. An edit with begin
    // equal to end inserts; an empty replacement deletes.
    for (const ByteEdit& e : edits) {
        add_run(e.begin);
        pieces.push_back({0, at, e.replacement->size(), e.replacement});
        at += e.replacement->size();
        from = e.end;
    }
    add_run(original_end);
    // Bytes after the last piece would be read by no piece, so the size is compared first.
    if (written.size() != at) {
        throw_mismatch("it holds " + std::to_string(written.size()) + " bytes instead of " + std::to_string(at));
    }
    std::vector<std::string> problems(pieces.size());
    std::vector<char> original_short(pieces.size(), 0);
    std::atomic<uint64_t> checked{0};
    for_each_part(
        pieces.size(), 1,
        [&](size_t begin, size_t end) {
            // Declared outside the loop so that one piece's memory serves the next.
            std::string mine;
            std::string theirs;
            for (size_t i = begin; i < end; ++i) {
                if (control.cancelled()) return;
                const Piece& p = pieces[i];
                theirs.resize(static_cast<size_t>(p.length));
                // A short read is not continued here, as check_bytes() does; it counts as the end
                // of the file.
                if (written.read_at(p.at, theirs.data(), theirs.size()) != theirs.size()) {
                    problems[i] = "it ends early";
                    continue;
                }
                if (p.replacement != nullptr) {
                    mine = *p.replacement;
                } else {
                    mine.resize(static_cast<size_t>(p.length));
                    if (original.read_at(p.from, mine.data(), mine.size()) != mine.size()) {
                        problems[i] = original_changed;
                        // Marks the original as the cause, so that the last loop throws
                        // SourceChanged instead of a mismatch.
                        original_short[i] = 1;
                        continue;
                    }
                }
                if (mine != theirs)
                    problems[i] = "bytes " + std::to_string(p.at) + "–" + std::to_string(p.at + p.length) + " differ";
                checked += p.length;
                // The part that begins at 0 runs on the calling thread, which keeps the progress
                // to one thread.
                if (begin == 0) control.tell(checked.load(), at);
            }
        },
        control.threads);
    if (control.cancelled()) throw Cancelled();
    for (size_t i = 0; i < problems.size(); ++i) {
        if (original_short[i] != 0) throw SourceChanged(problems[i]);
        if (!problems[i].empty()) throw_mismatch(problems[i]);
    }
}

}  // namespace quarnelle::output

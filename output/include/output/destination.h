#pragma once
// Where a written document goes before it takes its place: a temporary file beside the output,
// which replaces the output only once committed, or a string.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/temp_file.h"
#include "xml/reader.h"

namespace quarnelle::output {

class Destination {
public:
    virtual ~Destination() = default;
    virtual void write(std::string_view bytes) = 0;
    // Throws away everything written; what follows starts afresh.
    virtual void discard() = 0;
    virtual uint64_t size() const = 0;
    // The bytes written so far, to be read back; valid until the next write or discard.
    virtual const xml::Source& written() = 0;
    // Where they are on the disk; "" for none.
    virtual std::string written_path() const { return {}; }
    // Returns once everything written is on the disk.
    virtual void complete() = 0;
};

// A temporary file beside `out_path`, removed unless committed. Creating it first clears the
// folder of the temporary files that writers killed midway left behind. Errors name `out_path`:
// "cannot write '<out_path>': <reason>".
class FileDestination : public Destination {
public:
    explicit FileDestination(std::string out_path);
    ~FileDestination() override;

    void write(std::string_view bytes) override;
    void discard() override;
    uint64_t size() const override { return size_; }
    const xml::Source& written() override;
    std::string written_path() const override { return temp_.path(); }
    void complete() override;
    // The file takes the output's place, at once and whole.
    void commit();

private:
    void open();
    void remove();

    std::string out_path_;
    platform::TempFile temp_;
    std::optional<xml::FileSource> reading_;
    uint64_t size_ = 0;
};

class StringDestination : public Destination {
public:
    void write(std::string_view bytes) override { text_.append(bytes); }
    void discard() override { text_.clear(); }
    uint64_t size() const override { return text_.size(); }
    const xml::Source& written() override {
        reading_.emplace(text_);
        return *reading_;
    }
    void complete() override {}
    // Hands over the bytes written, leaving none.
    std::string release() {
        reading_.reset();
        return std::exchange(text_, {});
    }

private:
    std::string text_;
    std::optional<xml::TextSource> reading_;
};

}  // namespace quarnelle::output

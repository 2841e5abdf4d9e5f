/*
 * Output gathers in a temporary file and reaches the output path only through commit. The calls
 * run in order: write, optionally written to read the bytes back, complete so that a failed sync
 * or close surfaces early, then commit. Platform calls report through error codes, which become
 * exceptions naming the output path rather than the temporary one.
 */
#include "output/destination.h"

#include <system_error>

#include "platform/files.h"

namespace quarnelle::output {
namespace {

[[noreturn]] void throw_write_error(std::error_code error, const std::string& path) {
    throw std::system_error(error, "cannot write '" + path + "'");
}

}  // namespace

FileDestination::FileDestination(std::string out_path) : out_path_(std::move(out_path)) {
    // Runs before open, so this destination's own file does not exist yet when the folder is
    // cleared.
    platform::remove_abandoned_temp_files(platform::folder_part(out_path_));
    open();
}

FileDestination::~FileDestination() { remove(); }

void FileDestination::write(std::string_view bytes) {
    std::error_code error;
    temp_.file().write(bytes, error);
    if (error) throw_write_error(error, out_path_);
    // Hands what is written to the disk as the file grows, so that the closing sync has only the
    // last part left to wait for.
    temp_.file().start_writeback();
    size_ += bytes.size();
}

void FileDestination::discard() {
    remove();
    open();
}

const xml::Source& FileDestination::written() {
    if (!reading_) reading_.emplace(temp_.path());
    return *reading_;
}

void FileDestination::complete() {
    std::error_code error;
    temp_.file().sync(error);
    if (error) throw_write_error(error, out_path_);
    temp_.file().close(error);
    if (error) throw_write_error(error, out_path_);
}

void FileDestination::commit() {
    // The reader was made from the temporary path, which the replacement takes away, so it goes
    // first.
    reading_.reset();
    std::error_code error;
    temp_.replace(out_path_, error);
    if (error) throw_write_error(error, out_path_);
}

void FileDestination::open() {
    std::error_code error;
    temp_ = platform::TempFile::create_beside(out_path_, error);
    if (error) throw_write_error(error, out_path_);
    size_ = 0;
}

void FileDestination::remove() {
    reading_.reset();
    temp_.remove();
}

}  // namespace quarnelle::output

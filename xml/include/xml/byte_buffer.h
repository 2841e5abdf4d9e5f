#pragma once
// A growing run of bytes for writers that append many small pieces: room is made once for an
// event, and the pieces are copied in without a call each.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace quarnelle::xml {

namespace detail {

// Copies `n` bytes, sizeof(Word) <= n <= 2 * sizeof(Word), as two words that may overlap.
template <typename Word>
void copy_two_words(char* to, const char* from, size_t n) {
    Word head = 0;
    Word tail = 0;
    std::memcpy(&head, from, sizeof(Word));
    std::memcpy(&tail, from + n - sizeof(Word), sizeof(Word));
    std::memcpy(to, &head, sizeof(Word));
    std::memcpy(to + n - sizeof(Word), &tail, sizeof(Word));
}

}  // namespace detail

// Copies `n` bytes as memcpy does, without a call for the few bytes of a name or a value: most
// pieces an XML writer copies are shorter than 16 bytes.
inline void copy_bytes(char* to, const char* from, size_t n) {
    if (n >= 8 && n <= 16) {
        detail::copy_two_words<uint64_t>(to, from, n);
    } else if (n >= 4 && n < 8) {
        detail::copy_two_words<uint32_t>(to, from, n);
    } else if (n > 0 && n < 4) {
        // One, two or three bytes: the first, the middle and the last cover them.
        const char first = from[0];
        const char middle = from[n / 2];
        const char last = from[n - 1];
        to[0] = first;
        to[n / 2] = middle;
        to[n - 1] = last;
    } else if (n > 16) {
        std::memcpy(to, from, n);
    }
}

class ByteBuffer {
public:
    ByteBuffer() = default;
    ByteBuffer(ByteBuffer&&) noexcept = default;
    ByteBuffer& operator=(ByteBuffer&&) noexcept = default;

    const char* data() const { return data_.get(); }
    char* data() { return data_.get(); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {data_.get(), size_}; }
    operator std::string_view() const { return view(); }

    void reserve(size_t capacity) {
        if (capacity <= capacity_) return;
        std::unique_ptr<char[]> more(new char[capacity]);
        if (size_ > 0) std::memcpy(more.get(), data_.get(), size_);
        data_ = std::move(more);
        capacity_ = capacity;
    }
    // Makes room for `n` more bytes; the pointer stays good until the buffer grows again.
    char* room(size_t n) {
        if (size_ + n > capacity_) reserve(std::max(capacity_ * 2, size_ + n + 256));
        return data_.get() + size_;
    }
    // Takes `n` bytes written into room() as the buffer's.
    void commit(size_t n) { size_ += n; }

    void push_back(char c) {
        *room(1) = c;
        ++size_;
    }
    void append(std::string_view s) {
        copy_bytes(room(s.size()), s.data(), s.size());
        size_ += s.size();
    }
    ByteBuffer& operator+=(char c) {
        push_back(c);
        return *this;
    }
    ByteBuffer& operator+=(std::string_view s) {
        append(s);
        return *this;
    }

    void clear() { size_ = 0; }
    // Shortens the buffer to `n` bytes.
    void truncate(size_t n) { size_ = std::min(size_, n); }
    // Replaces `length` bytes at `at` with `with`.
    void replace(size_t at, size_t length, std::string_view with) {
        const size_t tail = size_ - at - length;
        if (with.size() > length) room(with.size() - length);
        char* p = data_.get() + at;
        // An empty buffer or `with` may have no bytes to point at, which memmove and memcpy
        // must never be given.
        if (tail > 0) std::memmove(p + with.size(), p + length, tail);
        if (!with.empty()) std::memcpy(p, with.data(), with.size());
        size_ = size_ - length + with.size();
    }

private:
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

// Buffers handed from one user to the next, from any thread: memory once faulted in is used
// again instead of new memory for each (a part of a large file, say), which the system would
// have to map and zero page by page.
class ByteBufferPool {
public:
    // An empty buffer, with the room of one given back earlier where there is one.
    ByteBuffer take() {
        std::lock_guard lock(mutex_);
        if (free_.empty()) return {};
        ByteBuffer buffer = std::move(free_.back());
        free_.pop_back();
        buffer.clear();
        return buffer;
    }
    void give_back(ByteBuffer buffer) {
        std::lock_guard lock(mutex_);
        free_.push_back(std::move(buffer));
    }

private:
    std::mutex mutex_;
    std::vector<ByteBuffer> free_;
};

}  // namespace quarnelle::xml

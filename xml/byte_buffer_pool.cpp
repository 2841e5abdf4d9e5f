// The pool of byte buffers: a list of buffers given back, under a lock, for any thread.
#include <mutex>
#include <utility>
#include <vector>

#include "xml/form.h"

namespace quarnelle::xml {

struct ByteBufferPool::State {
    std::mutex mutex;
    std::vector<ByteBuffer> free;
};

ByteBufferPool::ByteBufferPool() : state_(std::make_unique<State>()) {}

ByteBufferPool::~ByteBufferPool() = default;

ByteBuffer ByteBufferPool::take() {
    std::lock_guard lock(state_->mutex);
    if (state_->free.empty()) return {};
    ByteBuffer buffer = std::move(state_->free.back());
    state_->free.pop_back();
    buffer.clear();
    return buffer;
}

void ByteBufferPool::give_back(ByteBuffer buffer) {
    std::lock_guard lock(state_->mutex);
    state_->free.push_back(std::move(buffer));
}

}  // namespace quarnelle::xml

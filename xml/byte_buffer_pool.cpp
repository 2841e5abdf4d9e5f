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

ByteBuffer ByteBufferPool::borrow(size_t room) {
    std::lock_guard lock(state_->mutex);
    std::vector<ByteBuffer>& free = state_->free;
    if (free.empty()) return {};
    size_t pick = free.size() - 1;
    if (room > 0) {
        for (size_t i = 0; i < free.size(); ++i) {
            const size_t have = free[i].capacity();
            const size_t best = free[pick].capacity();
            if (have >= room ? best < room || have < best : best < room && have > best) pick = i;
        }
    }
    ByteBuffer buffer = std::move(free[pick]);
    free[pick] = std::move(free.back());
    free.pop_back();
    buffer.clear();
    return buffer;
}

void ByteBufferPool::give_back(ByteBuffer buffer) {
    if (buffer.capacity() == 0) return;  // no room to lend
    std::lock_guard lock(state_->mutex);
    state_->free.push_back(std::move(buffer));
}

}  // namespace quarnelle::xml

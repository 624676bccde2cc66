#include "platform/engine/LifeTable.h"

#include <memory>

namespace engine {
namespace {

// Chunks handed back by tables that are gone, for the next table: memory a Ref may still
// read is never returned to the system. The only state engines share, behind a lock, and
// only when a table needs a new chunk.
class ChunkPool {
public:
    LifeCell* take(std::size_t cells) {
        std::lock_guard lock(mutex_);
        if (!spare_.empty()) {
            LifeCell* chunk = spare_.back();
            spare_.pop_back();
            return chunk;
        }
        kept_.push_back(std::make_unique<LifeCell[]>(cells));   // zeroed
        return kept_.back().get();
    }
    void giveBack(LifeCell* chunk) {
        std::lock_guard lock(mutex_);
        spare_.push_back(chunk);
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<LifeCell[]>> kept_;
    std::vector<LifeCell*> spare_;
};

ChunkPool& pool() {
    static ChunkPool* const chunks = new ChunkPool();   // never destroyed: Refs in static objects read it at exit
    return *chunks;
}

} // namespace

LifeTable::~LifeTable() {
    for (LifeCell* chunk : chunks_) {
        // Every generation moves on: a Ref into this chunk reads as gone whoever uses it next.
        for (std::size_t i = 0; i < kChunk; ++i) ++chunk[i];
        pool().giveBack(chunk);
    }
}

LifeCell* LifeTable::take() {
    std::unique_lock lock(mutex_, std::defer_lock);
    if (locked_) lock.lock();
    LifeCell* cell = nullptr;
    if (!free_.empty()) {
        cell = free_.back();
        free_.pop_back();
    } else {
        if (taken_ % kChunk == 0) chunks_.push_back(pool().take(kChunk));
        cell = &chunks_.back()[taken_++ % kChunk];
    }
    return cell;
}

void LifeTable::end(LifeCell& cell) {
    std::unique_lock lock(mutex_, std::defer_lock);
    if (locked_) lock.lock();
    ++cell;
    free_.push_back(&cell);
}

LifeTable& LifeTable::loose() {
    static LifeTable* const table = new LifeTable(true);   // never destroyed, like the pool
    return *table;
}

} // namespace engine

#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

namespace engine {

// One trackable's life: a generation that moves on when its holder is destroyed, so a Ref
// taken before reads as gone. A Ref keeps the cell's address and the generation it saw: one
// load and one comparison, no count to keep.
using LifeCell = uint32_t;

// The cells of one engine's objects and components, taken when something first asks for a
// trackable's life and used again once it is gone. They sit in chunks that never move and are
// never freed: a table gone with its engine hands its chunks back for another table to use,
// their generations moved on, so a Ref kept past its engine still reads its cell, as gone.
// A table is used from its engine's thread alone; the one for trackables outside any engine
// (`loose()`) takes a lock.
class LifeTable {
public:
    LifeTable() = default;
    LifeTable(const LifeTable&) = delete;
    LifeTable& operator=(const LifeTable&) = delete;
    ~LifeTable();

    LifeCell* take();
    void end(LifeCell& cell);
    // Cells held now.
    std::size_t liveCount() const { return taken_ - free_.size(); }

    // The table of trackables that belong to no engine (a component not yet attached, a test's owner).
    static LifeTable& loose();

private:
    static constexpr std::size_t kChunk = 1024;
    explicit LifeTable(bool locked) : locked_(locked) {}

    std::vector<LifeCell*> chunks_;
    std::vector<LifeCell*> free_;
    std::size_t taken_ = 0;   // cells handed out of the chunks so far
    bool locked_ = false;
    std::mutex mutex_;
};

} // namespace engine

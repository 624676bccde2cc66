#include "platform/engine/EngineLocals.h"

#include <atomic>

namespace engine {

std::size_t EngineLocals::nextIndex() {
    // Engines run on several threads at once in the simulator.
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace engine

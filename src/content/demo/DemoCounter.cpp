#include "content/demo/DemoCounter.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/settings/StoredSettings.h"

namespace content {

void DemoCounter::onCreate() { taps = engine().settings().getInt(kStoredKey, 0); }

void DemoCounter::onPointerClick(const engine::PointerEvent&) {
    ++taps;
    engine().settings().setInt(kStoredKey, taps);
    engine::Log::line("demo tapped " + std::to_string(taps));
}

void DemoCounter::Reset() {
    taps = 0;
    engine().settings().setInt(kStoredKey, taps);
}

void DemoCounter::dumpFields(nlohmann::json& fields) const { fields["taps"] = taps; }

std::span<const engine::MessageEntry> DemoCounter::messages() const {
    static const engine::MessageEntry entries[] = {
        {"Reset", engine::messageHandler<&DemoCounter::Reset>()},
    };
    return entries;
}

} // namespace content

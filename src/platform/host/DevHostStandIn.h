#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/HostMessageQueue.h"

namespace host {

// One ad or video the dev host has on screen in place of the publisher's.
struct DevHostStandIn {
    enum class Kind : uint8_t { Interstitial, Native, Vendor, Video };

    Kind kind = Kind::Interstitial;
    std::string method;          // the host method that asked for it; the caption names it
    int id = 0;
    // Video only: the message that pays the reward, the length and the start, in real seconds.
    engine::HostMessage reward;
    float seconds = 0;
    double startedAt = 0;
};

} // namespace host

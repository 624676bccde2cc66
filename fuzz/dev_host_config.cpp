// Fuzzes the dev host's configuration ("devHost.json") with arbitrary text: it must never fault
// and always give a usable configuration.
#include "platform/host/DevHostConfig.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const host::DevHostConfig config = host::DevHostConfig::parse(text);
    (void)config.sdkObject.size();
    (void)config.email.size();
    (void)std::isfinite(config.videoSeconds);
    return 0;
}

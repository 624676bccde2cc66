// Fuzzes the "btnManager" asset's reader with arbitrary text: it must never fault, and what it
// reads must answer every question about its groups.
#include "ads/ADList.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto list = ADList::Parse(text);
    if (!list) return 0;
    for (int32_t role = -1; role <= kADTypeCount; ++role)
        for (std::string_view name : {"", "PlayBtn", "StoreBtn", "\xE6\x8C\x89"})
            (void)list->Contains(static_cast<ADType>(role), name);
    return 0;
}

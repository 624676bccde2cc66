#pragma once
#include "platform/settings/StoredSettings.h"

#include <ostream>

namespace settings {

// Readable failure messages for entries() comparisons.
inline void PrintTo(const StoredSettings::Entry& entry, std::ostream* out) {
    *out << '"' << entry.key << "\": ";
    if (const int* number = std::get_if<int>(&entry.value))
        *out << *number;
    else
        *out << '"' << std::get<std::string>(entry.value) << '"';
}

} // namespace settings

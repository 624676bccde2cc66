#pragma once
#include "platform/settings/StoredSettings.h"

#include <string>

namespace settings {

// One write on its way to the disk: a value put under a key, a key removed, or every key removed.
struct SettingsChange {
    enum class Kind { put, erase, eraseAll };
    Kind kind = Kind::put;
    std::string key;
    StoredSettings::Value value;
};

} // namespace settings

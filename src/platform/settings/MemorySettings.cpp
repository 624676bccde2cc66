#include "platform/settings/MemorySettings.h"

namespace settings {

int MemorySettings::getInt(std::string_view key, int defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

std::string MemorySettings::getString(std::string_view key, std::string_view defaultValue) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(defaultValue);
}

void MemorySettings::setInt(std::string_view key, int value) { set(key, value); }

void MemorySettings::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void MemorySettings::set(std::string_view key, Value value) {
    auto found = values_.find(key);
    if (found == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        found->second = std::move(value);
}

bool MemorySettings::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemorySettings::remove(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void MemorySettings::clear() { values_.clear(); }

std::vector<StoredSettings::Entry> MemorySettings::entries() const {
    std::vector<Entry> result;
    result.reserve(values_.size());
    for (const auto& [key, value] : values_) result.push_back({key, value});
    return result;
}

} // namespace settings

#pragma once
#include "platform/settings/StoredSettings.h"

#include <functional>
#include <map>

namespace settings {

// Settings that live only as long as the object: tests and headless runs without a data folder.
class MemorySettings final : public StoredSettings {
public:
    int getInt(std::string_view key, int defaultValue = 0) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const override;
    void setInt(std::string_view key, int value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool has(std::string_view key) const override;
    void remove(std::string_view key) override;
    void clear() override;
    std::vector<Entry> entries() const override;

private:
    void set(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
};

} // namespace settings

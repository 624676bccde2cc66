#pragma once
#include <map>
#include <memory>

#include "platform/settings/TextStore.h"

namespace settings::testing {

// A text store in memory, as a browser's localStorage: what it holds outlives the settings
// made on it, so a second settings object sees the first one's writes. `refuse` makes it
// turn writes down, as a full storage does.
struct FakeTextStoreData {
    std::map<std::string, std::string, std::less<>> texts;
    bool refuse = false;
};

class FakeTextStore final : public TextStore {
public:
    explicit FakeTextStore(std::shared_ptr<FakeTextStoreData> data) : data_(std::move(data)) {}

    Entries load() override { return {data_->texts.begin(), data_->texts.end()}; }
    bool write(std::string_view key, std::string_view text) override {
        if (data_->refuse) return false;
        data_->texts.insert_or_assign(std::string(key), std::string(text));
        return true;
    }
    bool erase(std::string_view key) override {
        if (data_->refuse) return false;
        if (const auto found = data_->texts.find(key); found != data_->texts.end()) data_->texts.erase(found);
        return true;
    }
    bool eraseAll() override {
        if (data_->refuse) return false;
        data_->texts.clear();
        return true;
    }

private:
    std::shared_ptr<FakeTextStoreData> data_;
};

} // namespace settings::testing

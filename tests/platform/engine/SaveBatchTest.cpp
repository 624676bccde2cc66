// What the owners save when the app pauses or closes goes to the store as one batch: a crash in
// the middle keeps all of it or none, never half a board.
#include <gmock/gmock.h>

#include <map>

#include "EngineTestSupport.h"
#include "platform/settings/StoredSettings.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

// Notes every write with the batch depth it was made at, and each outermost batch.
class BatchJournal final : public settings::StoredSettings {
public:
    std::vector<std::string> journal;

    int getInt(std::string_view key, int fallback) const override {
        auto it = values_.find(std::string(key));
        return it == values_.end() ? fallback : std::get<int>(it->second);
    }
    std::string getString(std::string_view, std::string_view fallback) const override { return std::string(fallback); }
    void setInt(std::string_view key, int value) override {
        journal.push_back(std::string(key) + "@" + std::to_string(depth_));
        values_[std::string(key)] = value;
    }
    void setString(std::string_view key, std::string_view) override { setInt(key, 0); }
    bool has(std::string_view key) const override { return values_.contains(std::string(key)); }
    void remove(std::string_view) override {}
    void clear() override {}
    void beginBatch() override {
        if (depth_++ == 0) journal.push_back("begin");
    }
    void endBatch() override {
        if (--depth_ == 0) journal.push_back("end");
    }
    std::vector<Entry> entries() const override { return {}; }

private:
    std::map<std::string, Value> values_;
    int depth_ = 0;
};

// Saves two keys of its own whenever the game would save: at a pause and as it is disabled.
class Owner : public engine::Component {
public:
    explicit Owner(std::string name) : name_(std::move(name)) {}

protected:
    void onAppPause(bool paused) override {
        if (paused) save();
    }
    void onDisable() override { save(); }

private:
    void save() {
        engine().settings().setInt(name_ + ".a", 1);
        engine().settings().setInt(name_ + ".b", 2);
    }
    std::string name_;
};

class SaveBatch : public EngineTest {
protected:
    void SetUp() override {
        engine.setSettings(&store);
        engine.createRoot("Board").addComponent<Owner>("board");
        engine.createRoot("Store").addChild("Row").addComponent<Owner>("row");
        frames(2);
        store.journal.clear();
    }
    void TearDown() override { engine.setSettings(nullptr); }
    BatchJournal store;
};

TEST_F(SaveBatch, APauseSavesEveryOwnerInOneBatch) {
    engine.setAppPaused(true);
    EXPECT_THAT(store.journal, ElementsAre("begin", "board.a@1", "board.b@1", "row.a@1", "row.b@1", "end"));
    store.journal.clear();
    engine.setAppPaused(false);
    EXPECT_THAT(store.journal, ::testing::AnyOf(ElementsAre(), ElementsAre("begin", "end")));
}

TEST_F(SaveBatch, AShutdownSavesEveryOwnerInOneBatch) {
    engine.shutdown();
    EXPECT_THAT(store.journal, ElementsAre("begin", "board.a@1", "board.b@1", "row.a@1", "row.b@1", "end"));
}

} // namespace
} // namespace enginetest

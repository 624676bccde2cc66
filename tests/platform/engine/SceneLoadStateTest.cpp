#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace {

// Notes, at creation, whether its scene counted as loaded.
class LoadProbe : public engine::Component {
public:
    explicit LoadProbe(std::vector<bool>& seen) : seen_(seen) {}

protected:
    void onCreate() override { seen_.push_back(engine().scenes().isActiveLoaded()); }

private:
    std::vector<bool>& seen_;
};

TEST(SceneLoadState, ASceneCountsAsLoadedOnlyOnceItsObjectsAreCreatedAndEachLoadIsNew) {
    engine::Engine engine;
    std::vector<bool> atCreation;
    std::vector<bool> atListener;
    engine.scenes().buildList().add(0, "A", [&](engine::Engine& e) { e.createRoot("Probe").addComponent<LoadProbe>(atCreation); });
    engine::SceneObject& keeper = engine.createRoot("Keeper");
    engine.keepAcrossScenes(keeper);
    engine.scenes().loaded.connect(keeper, [&](int) { atListener.push_back(engine.scenes().isActiveLoaded()); });

    EXPECT_TRUE(engine.scenes().isActiveLoaded());
    const uint64_t before = engine.scenes().activeSerial();
    engine.scenes().loadNow(0);
    const auto load = engine.scenes().loadAsync(0);
    while (!load->isDone) engine.frame(1.0f / 60);
    EXPECT_EQ(atCreation, (std::vector<bool>{false, false}));
    EXPECT_EQ(atListener, (std::vector<bool>{true, true}));
    EXPECT_EQ(engine.scenes().activeSerial(), before + 2);
    EXPECT_EQ(engine.scenes().activeIndex(), 0);
}

TEST(PointerDowns, ListThePressesOfThisFrameOnly) {
    engine::Engine engine;
    engine::Input& input = engine.input();
    input.queuePointer({engine::PointerInput::Type::Down, {10, 20}});
    input.queuePointer({engine::PointerInput::Type::Up, {10, 20}});
    input.queuePointer({engine::PointerInput::Type::Down, {30, 40}});
    engine.frame(1.0f / 60);
    ASSERT_EQ(input.pointerDowns().size(), 2u);
    EXPECT_EQ(input.pointerDowns()[1].x, 30);
    input.queuePointer({engine::PointerInput::Type::Move, {50, 40}});
    engine.frame(1.0f / 60);
    EXPECT_TRUE(input.pointerDowns().empty());
}

} // namespace

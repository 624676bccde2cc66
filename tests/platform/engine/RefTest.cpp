#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace {

struct Probe : engine::Component {};

// A Ref reads empty once its target is destroyed (at the end of the frame it was destroyed
// in), however it goes: a component removed alone, an object, the whole engine while the Ref
// lives on; a slot that a later object takes over never brings an old Ref back.
TEST(Ref, ReadsEmptyOnceItsTargetIsGoneAndNeverComesBack) {
    engine::Ref<engine::SceneObject> outlivesEngine;
    {
        engine::Engine engine;
        engine::SceneObject& a = engine.createRoot("A");
        Probe& probe = a.addComponent<Probe>();
        engine::Ref<engine::SceneObject> toA(a);
        engine::Ref<Probe> toProbe(probe);
        engine::Ref<engine::Component> asBase(toProbe);
        EXPECT_EQ(toA.get(), &a);
        EXPECT_EQ(asBase.get(), &probe);

        engine.destroy(probe);
        EXPECT_EQ(toProbe.get(), &probe) << "there until the frame's end";
        engine.frame(1.0f / 60);
        EXPECT_FALSE(toProbe);
        EXPECT_FALSE(asBase);
        EXPECT_EQ(toA.get(), &a);

        engine.destroy(a);
        engine.frame(1.0f / 60);
        EXPECT_FALSE(toA);
        for (int i = 0; i < 4; ++i) {   // new objects take the freed slots
            engine::SceneObject& b = engine.createRoot("B");
            engine::Ref<engine::SceneObject> toB(b);
            EXPECT_EQ(toB.get(), &b);
            EXPECT_FALSE(toA);
            EXPECT_FALSE(toProbe);
        }
        outlivesEngine = engine.createRoot("C");
        EXPECT_TRUE(outlivesEngine);
    }
    EXPECT_FALSE(outlivesEngine);
    EXPECT_EQ(outlivesEngine.get(), nullptr);
}

// The cells of an engine that is gone are used by the next one: Refs into them still read
// empty, over more objects than one chunk of cells holds.
TEST(Ref, AnEngineAfterAnotherNeverBringsItsRefsBack) {
    std::vector<engine::Ref<engine::SceneObject>> first;
    {
        engine::Engine engine;
        for (int i = 0; i < 1500; ++i) first.emplace_back(engine.createRoot("A"));
        for (const auto& ref : first) ASSERT_TRUE(ref);
    }
    engine::Engine next;
    std::vector<engine::Ref<engine::SceneObject>> second;
    for (int i = 0; i < 1500; ++i) second.emplace_back(next.createRoot("B"));
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_FALSE(first[i]) << i;
        EXPECT_EQ(second[i]->name(), "B");
    }
}

// Outside an engine (a test's owner) a trackable's life is kept in a table of its own.
TEST(Ref, WorksForATrackableOutsideAnEngine) {
    struct Owner : engine::Trackable {};
    auto owner = std::make_unique<Owner>();
    engine::Ref<Owner> toOwner(*owner);
    engine::Ref<const engine::Trackable> asBase(toOwner.get());
    EXPECT_TRUE(toOwner);
    EXPECT_EQ(asBase.get(), owner.get());
    owner.reset();
    EXPECT_FALSE(toOwner);
    EXPECT_FALSE(asBase);
}

} // namespace

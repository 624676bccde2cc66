#include <gmock/gmock.h>

#include "EngineTestSupport.h"

namespace enginetest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Not;

// A singleton the way the shell's managers are written: the first one publishes itself and
// survives scene changes; a later one, met in another scene, destroys its own object.
class Keeper : public Recorder {
public:
    using Recorder::Recorder;
    static inline engine::Ref<Keeper> instance;
    int frames = 0;

protected:
    void onCreate() override {
        Recorder::onCreate();
        if (instance) {
            engine().destroy(object());
            return;
        }
        instance = this;
        engine().keepAcrossScenes(object());
    }
    void onFrame() override {
        Recorder::onFrame();
        ++frames;
    }
};

// Hears the "scene loaded" event.
class SceneListener : public engine::Component {
public:
    std::vector<int> loaded;
    std::vector<bool> keeperSeenAlone;

protected:
    void onCreate() override {
        engine().scenes().loaded.connect(*this, [this](int index) {
            loaded.push_back(index);
            int keepers = 0;
            for (const auto& root : engine().roots())
                if (root->getComponent<Keeper>()) ++keepers;
            keeperSeenAlone.push_back(keepers == 1);
        });
    }
};

class EngineSceneLoad : public EngineTest {
protected:
    void SetUp() override {
        Keeper::instance.reset();
        engine.scenes().buildList().add(0, "Start", [this](engine::Engine& e) {
            auto& canvas = e.createRoot("Canvas");
            canvas.addComponent<Keeper>(journal, "keeper0");
            canvas.addChild("HomePanel");
            e.createRoot("StartButton").addComponent<Recorder>(journal, "button");
        });
        // Three stages, so a load in the background takes three frames to build it.
        engine.scenes().buildList().add(1, "Game",
                            std::vector<engine::SceneList::Builder>{
                                [this](engine::Engine& e) { e.createRoot("Canvas").addComponent<Keeper>(journal, "keeper1"); },
                                [this](engine::Engine& e) { e.createRoot("GameCtrl").addComponent<Recorder>(journal, "game"); },
                                [](engine::Engine& e) { e.createRoot("Hidden").setActive(false); },
                            });
    }
};

TEST_F(EngineSceneLoad, AsyncLoadReportsProgressThenReplacesTheSceneKeepingSurvivors) {
    ASSERT_TRUE(engine.scenes().loadNow(0));
    auto& listener = engine.createRoot("Listener");
    auto& hears = listener.addComponent<SceneListener>();
    engine.keepAcrossScenes(listener);
    frames(2);
    const engine::Ref<Keeper> first = Keeper::instance;
    const engine::Ref<engine::SceneObject> button(engine.findObject("StartButton"));
    ASSERT_TRUE(first);
    ASSERT_TRUE(button);
    take();

    const auto load = engine.scenes().loadAsync(1);
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(engine.scenes().isLoading());
    EXPECT_EQ(load->progress, 0);
    std::vector<float> progress;
    int framesRun = 0;
    while (!load->isDone && framesRun < 20) {
        EXPECT_TRUE(button) << "the old scene runs on while the new one loads";
        EXPECT_EQ(engine.findObject("GameCtrl"), nullptr) << "what is built so far is held back";
        frames(1);
        ++framesRun;
        progress.push_back(load->progress);
        if (!load->isDone) {
            EXPECT_THAT(journal, Not(Contains("game.create")));
        }
    }
    ASSERT_TRUE(load->isDone);
    EXPECT_EQ(framesRun, 4);
    EXPECT_THAT(progress, ElementsAre(FloatEq(0.3f), FloatEq(0.6f), FloatEq(0.9f), 1.0f));
    ASSERT_NE(engine.findRootOrObject("Hidden"), nullptr);
    EXPECT_FALSE(engine.findRootOrObject("Hidden")->activeSelf()) << "a root built inactive stays so";
    EXPECT_EQ(load->progress, 1);
    EXPECT_FALSE(engine.scenes().isLoading());
    EXPECT_EQ(engine.scenes().activeIndex(), 1);
    EXPECT_EQ(engine.scenes().activeName(), "Game");

    EXPECT_FALSE(button);
    EXPECT_TRUE(first) << "the survivor stays";
    EXPECT_EQ(Keeper::instance, first);
    EXPECT_NE(engine.findObject("Canvas/HomePanel"), nullptr);
    EXPECT_NE(engine.findObject("GameCtrl"), nullptr);
    EXPECT_THAT(hears.loaded, ElementsAre(1));
    EXPECT_THAT(hears.keeperSeenAlone, ElementsAre(true)) << "the duplicate is gone before the event";

    frames(2);
    const Journal seen = take();
    EXPECT_THAT(seen, Contains("keeper1.create"));
    EXPECT_THAT(seen, Contains("keeper1.destroy"));
    EXPECT_THAT(seen, Not(Contains("keeper1.start")));
    EXPECT_THAT(seen, Not(Contains("keeper1.frame")));
    EXPECT_THAT(seen, Contains("game.start"));
    int canvases = 0;
    for (const auto& root : engine.roots()) canvases += root->name() == "Canvas";
    EXPECT_EQ(canvases, 1);
}

TEST_F(EngineSceneLoad, ARestartUnloadsSurvivorsTooAndRunsItsStepOnceTheOldSceneIsGone) {
    ASSERT_TRUE(engine.scenes().loadNow(1));
    frames(1);
    const engine::Ref<Keeper> first = Keeper::instance;
    ASSERT_TRUE(first);
    take();
    const auto load = engine.scenes().restartAt(0, [this] { journal.push_back("between"); });
    for (int i = 0; i < 5 && !load->isDone; ++i) frames(1);
    ASSERT_TRUE(load->isDone);
    EXPECT_FALSE(first) << "the survivor went with the rest";
    ASSERT_TRUE(Keeper::instance);
    Journal seen = take();
    std::erase_if(seen, [](const std::string& step) { return step.ends_with(".frame"); });
    EXPECT_THAT(seen, ElementsAre("keeper1.disable", "keeper1.destroy", "game.disable", "game.destroy", "between",
                                  "keeper0.create", "keeper0.enable", "button.create", "button.enable"));
}

TEST_F(EngineSceneLoad, ANewerLoadDropsWhatAnEarlierOneHadBuilt) {
    ASSERT_TRUE(engine.scenes().loadNow(0));
    engine.scenes().loadAsync(1);
    frames(2);
    const auto load = engine.scenes().loadAsync(0);
    for (int i = 0; i < 5 && !load->isDone; ++i) frames(1);
    ASSERT_TRUE(load->isDone);
    EXPECT_EQ(engine.findRootOrObject("GameCtrl"), nullptr);
    EXPECT_THAT(journal, Not(Contains("game.create")));
}

TEST_F(EngineSceneLoad, ListenerIsDroppedWithItsOwner) {
    ASSERT_TRUE(engine.scenes().loadNow(0));
    auto& hears = engine.createRoot("Listener").addComponent<SceneListener>();
    const engine::Ref<SceneListener> ref(hears);
    ASSERT_TRUE(engine.scenes().loadNow(1));
    EXPECT_FALSE(ref) << "not a survivor, so it left with the old scene and heard nothing";
    ASSERT_TRUE(engine.scenes().loadNow(0));
}

TEST_F(EngineSceneLoad, UnknownSceneLogsOneLineAndLoadsNothing) {
    ASSERT_TRUE(engine.scenes().loadNow(0));
    EXPECT_EQ(engine.scenes().loadAsync(7), nullptr);
    EXPECT_FALSE(engine.scenes().loadNow(-1));
    EXPECT_FALSE(engine.scenes().isLoading());
    EXPECT_EQ(engine.scenes().activeIndex(), 0);
    EXPECT_THAT(log.lines,
                ElementsAre("scene 7 is not in the build list", "scene -1 is not in the build list"));
}

TEST_F(EngineSceneLoad, TemplateCopyIsBuiltUnderItsParentAndCreatedOnlyWhenActive) {
    engine.templates().add("Point", [this](engine::SceneObject& root) {
        root.addComponent<Recorder>(journal, "point");
        root.addChild("bg").addComponent<Recorder>(journal, "bg");
    });
    auto& board = engine.createRoot("Board");
    engine::SceneObject* copy = engine.instantiate("Point", &board);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->path(), "Board/Point");
    EXPECT_THAT(take(), ElementsAre("point.create", "point.enable", "bg.create", "bg.enable"));

    auto& hidden = engine.createRoot("Hidden");
    hidden.setActive(false);
    ASSERT_NE(engine.instantiate("Point", &hidden), nullptr);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(engine.instantiate("Nope", &board), nullptr);
    EXPECT_THAT(log.lines, ElementsAre("template missing: \"Nope\""));
}

// Loads a scene at once from inside its frame, which frees the objects the frame pass was about to visit.
class LoadsNow : public Recorder {
public:
    using Recorder::Recorder;

protected:
    void onFrame() override {
        Recorder::onFrame();
        engine().scenes().loadNow(1);
    }
};

TEST_F(EngineSceneLoad, LoadingAtOnceInsideAFrameEndsThatFramesPass) {
    engine.createRoot("Loader").addComponent<LoadsNow>(journal, "loader");
    engine.createRoot("Later").addComponent<Recorder>(journal, "later");
    frames(1);
    const Journal seen = take();
    EXPECT_THAT(seen, Contains("later.destroy"));
    EXPECT_THAT(seen, Not(Contains("later.frame")));
    EXPECT_EQ(engine.scenes().activeIndex(), 1);
    EXPECT_NE(engine.findObject("GameCtrl"), nullptr);
}

} // namespace
} // namespace enginetest

#include <gmock/gmock.h>

#include "EngineTestSupport.h"

namespace enginetest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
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
        engine().addSceneLoadedListener(*this, [this](int index) {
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
        engine.scenes().add(0, "Start", [this](engine::Engine& e) {
            auto& canvas = e.createRoot("Canvas");
            canvas.addComponent<Keeper>(journal, "keeper0");
            canvas.addChild("HomePanel");
            e.createRoot("StartButton").addComponent<Recorder>(journal, "button");
        });
        engine.scenes().add(1, "Game", [this](engine::Engine& e) {
            e.createRoot("Canvas").addComponent<Keeper>(journal, "keeper1");
            e.createRoot("GameCtrl").addComponent<Recorder>(journal, "game");
        });
        engine.setSceneLoadFrames(4);
    }
};

TEST_F(EngineSceneLoad, AsyncLoadReportsProgressThenReplacesTheSceneKeepingSurvivors) {
    ASSERT_TRUE(engine.loadSceneNow(0));
    auto& listener = engine.createRoot("Listener");
    auto& hears = listener.addComponent<SceneListener>();
    engine.keepAcrossScenes(listener);
    frames(2);
    const engine::Ref<Keeper> first = Keeper::instance;
    const engine::Ref<engine::SceneObject> button(engine.findObject("StartButton"));
    ASSERT_TRUE(first);
    ASSERT_TRUE(button);
    take();

    const auto load = engine.loadSceneAsync(1);
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(engine.isLoadingScene());
    EXPECT_EQ(load->progress, 0);
    float last = 0;
    int framesRun = 0;
    while (!load->isDone && framesRun < 20) {
        EXPECT_TRUE(button) << "the old scene runs on while the new one loads";
        frames(1);
        ++framesRun;
        EXPECT_GE(load->progress, last);
        if (!load->isDone) {
            EXPECT_LT(load->progress, 1);
        }
        last = load->progress;
    }
    ASSERT_TRUE(load->isDone);
    EXPECT_EQ(framesRun, 4);
    EXPECT_EQ(load->progress, 1);
    EXPECT_FALSE(engine.isLoadingScene());
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_EQ(engine.activeSceneName(), "Game");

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

TEST_F(EngineSceneLoad, ListenerIsDroppedWithItsOwner) {
    ASSERT_TRUE(engine.loadSceneNow(0));
    auto& hears = engine.createRoot("Listener").addComponent<SceneListener>();
    const engine::Ref<SceneListener> ref(hears);
    ASSERT_TRUE(engine.loadSceneNow(1));
    EXPECT_FALSE(ref) << "not a survivor, so it left with the old scene and heard nothing";
    ASSERT_TRUE(engine.loadSceneNow(0));
}

TEST_F(EngineSceneLoad, UnknownSceneLogsOneLineAndLoadsNothing) {
    ASSERT_TRUE(engine.loadSceneNow(0));
    EXPECT_EQ(engine.loadSceneAsync(7), nullptr);
    EXPECT_FALSE(engine.loadSceneNow(-1));
    EXPECT_FALSE(engine.isLoadingScene());
    EXPECT_EQ(engine.activeSceneIndex(), 0);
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
        engine().loadSceneNow(1);
    }
};

TEST_F(EngineSceneLoad, LoadingAtOnceInsideAFrameEndsThatFramesPass) {
    engine.createRoot("Loader").addComponent<LoadsNow>(journal, "loader");
    engine.createRoot("Later").addComponent<Recorder>(journal, "later");
    frames(1);
    const Journal seen = take();
    EXPECT_THAT(seen, Contains("later.destroy"));
    EXPECT_THAT(seen, Not(Contains("later.frame")));
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_NE(engine.findObject("GameCtrl"), nullptr);
}

} // namespace
} // namespace enginetest

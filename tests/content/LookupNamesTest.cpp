// The game finds authored objects, templates and tags by name, and a lookup that misses is
// skipped without a word: a renamed object would silently switch a feature off. Every scene
// loads here, and every name the game's components look up is there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "game/BangMarkCtrl.h"
#include "game/BoxCtrl.h"
#include "game/CubeCtrl.h"
#include "game/GainCtrl.h"
#include "game/GameCtrl.h"
#include "game/GoodsCtrl.h"
#include "game/GoodsItem.h"
#include "game/HelpCtrl.h"
#include "game/SpinnerItem.h"
#include "game/TestGameCtrl.h"
#include "platform/engine/Engine.h"
#include "platform/settings/MemorySettings.h"

namespace {

class Scene {
public:
    explicit Scene(int index) {
        engine.setSettings(&store);
        content::registerContent(engine);
        store.setInt("isHelp", 1);   // in the tutorial, whose hand goes at its end
        engine.scenes().loadNow(index);
        engine.frame(1.0f / 60);
    }

    // Every object with a T, hidden ones included.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (const auto& root : engine.roots()) root->getComponentsInChildren(found, true);
        return found;
    }

    // Every tag of the scene, hidden objects included.
    std::vector<std::string> tags() const {
        std::vector<std::string> out;
        std::function<void(const engine::SceneObject&)> walk = [&](const engine::SceneObject& o) {
            out.push_back(o.tag());
            for (const auto& c : o.children()) walk(*c);
        };
        for (const auto& root : engine.roots()) walk(*root);
        return out;
    }

    settings::MemorySettings store;
    engine::Engine engine;
};

// Each path is below every object carrying a T (and there is at least one).
template <class T>
void expectBelowEvery(const Scene& scene, const char* holder, const std::vector<std::string>& paths) {
    const std::vector<T*> holders = scene.all<T>();
    ASSERT_FALSE(holders.empty()) << "no " << holder;
    for (const T* h : holders)
        for (const std::string& path : paths)
            EXPECT_NE(h->object().child(path), nullptr) << holder << " on " << h->object().name() << " finds no " << path;
}

std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back(prefix + std::to_string(n));
    return out;
}

} // namespace

TEST(LookupNames, EveryBuiltSceneLoads) {
    Scene probe(0);
    for (int index = 0; index < 64; ++index) {
        if (probe.engine.scenes().buildList().find(index) == nullptr) continue;
        Scene scene(index);
        EXPECT_FALSE(scene.engine.roots().empty()) << "scene " << index;
    }
}

TEST(LookupNames, TheGameSceneHasEveryObjectItsComponentsLookUp) {
    const Scene game(1);
    expectBelowEvery<GameCtrl>(game, "GameCtrl",
                               {"boxCtrl", "StoreWindow", "CoinText", "NewtopView", "NewtopView/icon", "SorryView",
                                "SorryView/Message", "HelpView", "HelpHand", "LandingPoints", "LevelBar/bg",
                                "LevelBar/bg/Label", "VideoBtn", "VideoBtn/zhezhao", "VideoBtn/zhezhao/Label",
                                "Gain/GainWindow", "HelpView/View_1/HelpBtn"});
    std::vector<std::string> panels = numbered("HelpView/View_", 1, 4);
    expectBelowEvery<GameCtrl>(game, "GameCtrl", panels);
    expectBelowEvery<HelpCtrl>(game, "HelpCtrl", {"View_1", "View_2"});
    expectBelowEvery<GainCtrl>(game, "GainCtrl", {"GainWindow", "GainWindow/Label"});
    expectBelowEvery<BoxCtrl>(game, "BoxCtrl", {"bg", "bg/Label", "Hand"});
    expectBelowEvery<GoodsCtrl>(game, "GoodsCtrl", {GoodsCtrl::kRowsPath, "StoreCoinText"});
    expectBelowEvery<GoodsItem>(game, "GoodsItem", {"spinner", "price", "free", "grybox", "lock", "BuyBtn", "bg"});
    expectBelowEvery<BangMarkCtrl>(game, "BangMarkCtrl", {"BangMark"});
    EXPECT_NE(game.engine.findObject("LandingPoints"), nullptr);

    const std::vector<std::string> tags = game.tags();
    for (const char* tag : {"Free", "StoreBtn", "BuyBtn", "Star"})
        EXPECT_NE(std::find(tags.begin(), tags.end(), tag), tags.end()) << "no object tagged " << tag;
}

TEST(LookupNames, EveryTemplateTheGameCopiesExistsWithWhatItLooksUpInside) {
    Scene game(1);
    const struct {
        const char* name;
        std::vector<std::string> inside;
    } templates[] = {
        {"Point", {}},          {"Spinner", {"icon"}}, {"Cube", {}},      {"CollectanView", {"icon", "what", "ligt1", "ligt2"}},
        {"DoubleGoldView", {}}, {"GoodsBar", {}},      {"MergeLight", {}}, {"ExpStar", {}},
        {"CoinUp", {}},
    };
    engine::SceneObject& under = game.engine.createRoot("TemplateProbe");
    for (const auto& t : templates) {
        engine::SceneObject* copy = game.engine.instantiate(t.name, &under);
        ASSERT_NE(copy, nullptr) << "no template " << t.name;
        for (const std::string& path : t.inside) EXPECT_NE(copy->child(path), nullptr) << t.name << " has no " << path;
    }
    EXPECT_FALSE(game.all<SpinnerItem>().empty());
}

TEST(LookupNames, TheOtherScenesHaveWhatTheirComponentsLookUp) {
    const Scene start(0);
    EXPECT_FALSE(start.all<CubeCtrl>().empty());
    EXPECT_NE(start.engine.findObject("UI Root"), nullptr);
    const Scene gallery(2);
    EXPECT_NE(gallery.engine.findObject("Button"), nullptr);
    const Scene test(5);
    expectBelowEvery<TestGameCtrl>(test, "TestGameCtrl", {"LandingPoints", "boxCtrl"});
}

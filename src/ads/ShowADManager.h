#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ADType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class ADList;
namespace engine {
class Engine;
}
namespace canvas {
class Button;
class Toggle;
}

// Puts ads behind the buttons and toggles of every scene without touching the scenes' code:
// each newly active scene is scanned once and its controls wired to the click decision, which
// looks the clicked object's name up in the groups of "btnManager". Each control is wired
// once, however many scans find it. While testing, two keys
// held during a click move the clicked name into or out of a group.
class ShowADManager : public engine::Component {
public:
    // A scene as loaded: the same build index loaded again is another scene.
    struct SceneHandle {
        int index = -1;
        uint64_t serial = 0;
        bool operator==(const SceneHandle&) const = default;
    };

    // The engine's live scanner and the groups it decides by (nullptr before it starts).
    static ShowADManager* instance(const engine::Engine& engine);
    static ADList* groups(const engine::Engine& engine);
    std::shared_ptr<ADList> _ADList;

    SceneHandle _thisScene;
    std::vector<engine::Ref<canvas::Button>> _allButton;
    std::vector<engine::Ref<canvas::Toggle>> _allToggle;

    // The ad decision for one click on the object named btn_name.
    static void ClickEvent(engine::Engine& engine, const std::string& btn_name);
    static bool checkButton(const engine::Engine& engine, ADType ad_type, const std::string& btn_name);
    // When the group holds the name, runs ADMethpd if one is given.
    static bool checkButton(engine::Engine& engine, ADType ad_type, const std::string& btn_name,
                            void (*ADMethpd)(engine::Engine&));
    static void AdAddBtn(const engine::Engine& engine, std::string_view key_1, std::string_view key_2, ADType adType,
                         const std::string& btn_name);
    static void AdRemoveBtn(const engine::Engine& engine, std::string_view key_1, std::string_view key_2,
                            const std::string& btn_name);
    // Asks the live scanner to wire the controls added since the last scan, 1 s later.
    static void RefreshBtnList(engine::Engine& engine);
    void RefreshBtnList_Con();
    static ShowADManager* ShowADOnAnyWhereInstance(const engine::Engine& engine) { return instance(engine); }
    static void ShowClickTipe(const std::string& /*info*/) {}
    static void doNothing() {}

    void setUp() override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onCreate() override;

private:
    void isNewScene();
    void CreateListener();
    // Adds the click listener unless this scanner wired the control before: a control that
    // survives scene changes is found by every later scan, and one click asks once.
    void wireOnce(canvas::Button& button);
    void wireOnce(canvas::Toggle& toggle);
    void forgetDestroyedControls();

    // Every control this scanner has wired, across all its scans.
    std::vector<engine::Ref<canvas::Button>> wiredButtons_;
    std::vector<engine::Ref<canvas::Toggle>> wiredToggles_;
};

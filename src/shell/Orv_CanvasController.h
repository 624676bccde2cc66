#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Signal.h"

namespace canvas {
class Button;
class Slider;
class Text;
}
namespace engine {
struct SceneLoad;
}

// The front canvas "Orv_Canvas": the home panel with the start button, the loading panel
// whose slider follows the game scene's load, and the pause panel with its information
// text. The loading panel stays up at least MINI_LOADING_TIME, the freshly loaded game held
// still for what is left of it; then the pause panel opens with "进入游戏" and the two vendor
// ads are asked for. The canvas survives scene changes; a later one closes the panels and goes.
class Orv_CanvasController : public engine::Component {
public:
    using Orv_Event = engine::Signal<>;
    using PauseEvent = engine::Signal<const std::string&>;
    static constexpr const char* kObjectName = "Orv_Canvas";
    // The name of its hold on game time while the loading's minimum runs out.
    static constexpr const char* kLoadingHold = "Orv_Canvas loading";
    static constexpr int kGameScene = 1;

    // The engine's live canvas and its two events: each engine has its own.
    static Orv_CanvasController* instance(const engine::Engine& engine);
    static Orv_Event& ALL_Orv_Panel_Close(engine::Engine& engine);
    static PauseEvent& ShowPausePanel(engine::Engine& engine);

    float MINI_LOADING_TIME = 2;
    engine::Ref<engine::SceneObject> PausePanel;

    // Wired when the canvas is authored.
    engine::Ref<engine::SceneObject> HomePanel;
    engine::Ref<engine::SceneObject> LoadingPanel;
    engine::Ref<canvas::Button> StartButton;
    engine::Ref<canvas::Slider> LoadingSlider;
    engine::Ref<canvas::Text> _infoText;
    // "继续游戏" on the pause panel: the one way out of it.
    engine::Ref<canvas::Button> ContinueButton;

    void StartGame();
    void closeallPanel();
    void ShowPauseInfo(const std::string& str);

    void setUp() override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onStart() override;
    void onDestroy() override;

private:
    engine::Routine LoadFirstScene();

    std::shared_ptr<engine::SceneLoad> async;
    float progressValue = 0;
    bool holdsTime_ = false;
};

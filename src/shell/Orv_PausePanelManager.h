#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"
#include "shell/TipGate.h"

namespace canvas {
class Button;
class Image;
class Text;
}

// Health tips and the pause panel, on their own canvas "Orv_PausePanelManager". A tip panel
// shows a text and "好的"; confirming it opens the pause panel (a promotional picture and
// "继续游戏", game time stopped) and asks for the two vendor ads. Tips come on a timer when
// 定时提示 is on, or on request, also from the host ("ShowTip"); a tip can hold back a message
// to another object until the player leaves the pause panel. The set-up step builds both panels.
// A timed tip that comes due waits its turn at the TipGate (no finger down, no window or other
// tip open), and one that finds its own panel still up counts as shown.
class Orv_PausePanelManager : public engine::Component {
public:
    static constexpr const char* kObjectName = "Orv_PausePanelManager";
    static constexpr const char* Orv_TYPE = "_ZUKA";
    // The engine's live manager: each engine has its own.
    static Orv_PausePanelManager* instance(const engine::Engine& engine);

    // Authored.
    std::string 健康提示 = "健康游戏提醒：请合理安排游戏时间。";
    std::vector<std::string> 宣传图;   // sprite names
    bool 定时提示 = false;
    int TipDelay = 30;
    // Seconds of game time to the first timed tip; below 0: TipDelay x 1.5.
    int firstTipDelay = -1;
    bool 跨场景展示 = true;
    // Where the promotional picture shows; unset: the pause panel's own image.
    engine::Ref<canvas::Image> promoPicture;

    void ShowTip();
    void ShowTip(const std::string& info);
    void ShowTip(const std::string& info, int Delay);
    void ShowTip(engine::SceneObject& _sceneobject, const std::string& _method, const std::string& _value,
                 const std::string& info);
    void CallBack();
    // One of the promotional pictures at random, or none.
    std::optional<std::string> RandomImage();

    void setUp() override;
    std::span<const engine::MessageEntry> messages() const override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

private:
    // The timer's call: the tip is due, and opens once nothing holds it back.
    void timedTip();
    void openDueTip();
    void hostTip(const std::string& info) { ShowTip(info); }
    void confirmTip();
    void showTipPanel(const std::string& info);
    void closePause();
    engine::Routine ButtonCountDown(engine::Ref<canvas::Button> btn, int DelayTime);
    bool callbackPending() const { return preSceneObjectName.has_value(); }

    engine::SceneObject& newPanel(const std::string& name);
    canvas::Text& newText(engine::SceneObject& parent);
    canvas::Button& newButton(engine::SceneObject& parent, const std::string& caption);

    engine::Ref<engine::SceneObject> TipPanel;
    engine::Ref<canvas::Text> TipPanelText;
    engine::Ref<engine::SceneObject> PausePanel;

    // The held-back message. The live manager keeps it: one per engine, as there is one manager.
    engine::Ref<engine::SceneObject> SceneObjectName;
    std::optional<std::string> preSceneObjectName;
    std::string MethodName;
    std::string CallBackValue;

    float m_TimeScale = 1;
    DueTip turn_{"定时提示"};
};

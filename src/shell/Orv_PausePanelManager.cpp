#include "shell/Orv_PausePanelManager.h"

#include <nlohmann/json.hpp>

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Rect.h"
#include "platform/canvas/Scaler.h"
#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LiveInstance.h"
#include "platform/host/HostBridge.h"
#include "shell/Orv_PausePanelController.h"
#include "shell/TipGate.h"

Orv_PausePanelManager* Orv_PausePanelManager::instance(const engine::Engine& engine) {
    return engine::LiveInstance<Orv_PausePanelManager>::find(engine);
}

namespace {
constexpr float kCallBackDelay = 0.1f;
}

// ---------------------------------------------------------------- building the panels

engine::SceneObject& Orv_PausePanelManager::newPanel(const std::string& name) {
    engine::SceneObject& panel = object().addChild(name);
    panel.transform().setLocalScale({1, 1, 1});
    auto& place = panel.addComponent<canvas::Rect>();
    place.anchoredPosition = {0, 0};
    place.sizeDelta = {800, 600};
    panel.addComponent<canvas::Image>().color = {1, 1, 1, 1};
    return panel;
}

canvas::Text& Orv_PausePanelManager::newText(engine::SceneObject& parent) {
    engine::SceneObject& holder = parent.addChild("Text");
    holder.transform().setLocalScale({1, 1, 1});
    auto& words = holder.addComponent<canvas::Text>();
    auto& place = holder.addComponent<canvas::Rect>();
    place.anchoredPosition = {0, 0};
    const canvas::Rect* around = parent.getComponent<canvas::Rect>();
    place.sizeDelta = around != nullptr ? around->sizeDelta : engine::Vec2{100, 100};
    words.fontSize = 45;
    words.color = {0, 0, 0, 1};
    words.alignment = canvas::Text::Alignment::MiddleCenter;
    words.pointerTarget = false;   // taps go to the button or panel under it
    return words;
}

canvas::Button& Orv_PausePanelManager::newButton(engine::SceneObject& parent, const std::string& caption) {
    engine::SceneObject& holder = parent.addChild("Button");
    holder.transform().setLocalScale({1, 1, 1});
    auto& place = holder.addComponent<canvas::Rect>();
    place.anchoredPosition = {0, 0};
    holder.addComponent<canvas::Image>().color = {0.98f, 0.74f, 0.26f, 1};
    auto& button = holder.addComponent<canvas::Button>();
    place.placeAgainstEdge(canvas::Rect::Edge::Bottom, 63, 75);
    place.sizeDelta.x = 225;
    newText(holder).text = caption;
    return button;
}

void Orv_PausePanelManager::setUp() {
    if (object().name() != kObjectName) object().setName(kObjectName);
    if (canvas::Canvas* layer = object().getComponent<canvas::Canvas>()) layer->setSortingOrder(canvas::Canvas::kMaxSortingOrder);
    if (canvas::Scaler* scaler = object().getComponent<canvas::Scaler>()) scaler->setReferenceResolution({1280, 720});
    if (!TipPanel) {
        TipPanel = &newPanel("TipPanel");
        if (!TipPanelText) {
            canvas::Text& text = newText(*TipPanel);
            text.horizontalOverflow = canvas::Text::HorizontalOverflow::Wrap;
            text.verticalOverflow = canvas::Text::VerticalOverflow::Overflow;
            auto* place = text.object().getComponent<canvas::Rect>();
            place->anchoredPosition = {0, 50};
            place->sizeDelta = {600, 300};
            text.text = "记得修改一下这个的尺寸";
            TipPanelText = &text;
        }
        newButton(*TipPanel, "好的");
    }
    if (!PausePanel) {
        engine::SceneObject& pause = newPanel("PausePanel");
        PausePanel = &pause;
        newButton(pause, "继续游戏");
        pause.addComponent<Orv_PausePanelController>().setUp();
        // As large as the manager's own rectangle: the whole canvas.
        auto* place = pause.getComponent<canvas::Rect>();
        place->anchorMin = {0, 0};
        place->anchorMax = {1, 1};
        place->sizeDelta = {0, 0};
        if (auto* button = pause.getComponentInChildren<canvas::Button>(true))
            button->object().getComponent<canvas::Rect>()->anchoredPosition = {0, 350};
        pause.setActive(false);
    }
}

// ---------------------------------------------------------------- lifecycle

void Orv_PausePanelManager::onCreate() {
    if (instance(engine()) != nullptr) {
        engine().destroy(object());
        return;
    }
    engine::LiveInstance<Orv_PausePanelManager>::set(*this);
    if (跨场景展示) engine().keepAcrossScenes(object());
}

void Orv_PausePanelManager::onStart() {
    auto firstButton = [](engine::SceneObject* o) { return o ? o->getComponentInChildren<canvas::Button>(true) : nullptr; };
    if (canvas::Button* ok = firstButton(TipPanel.get())) ok->onClick.connect(*this, [this] { confirmTip(); });
    if (!PausePanel) PausePanel = object().child(Orv_PausePanelController::PanelName);
    if (canvas::Button* resume = firstButton(PausePanel.get())) resume->onClick.connect(*this, [this] { closePause(); });
    if (engine::SceneObject* tip = TipPanel.get()) tip->setActive(false);
    if (engine::SceneObject* pause = PausePanel.get()) pause->setActive(false);
    if (定时提示) {
        const float first = firstTipDelay >= 0 ? static_cast<float>(firstTipDelay) : static_cast<float>(TipDelay) * 1.5f;
        callLater(first, &Orv_PausePanelManager::timedTip);
    }
}

void Orv_PausePanelManager::onFrame() {
    if (turn_.isDue()) openDueTip();
}

void Orv_PausePanelManager::onDestroy() {
    engine::LiveInstance<Orv_PausePanelManager>::clear(*this);
}

// ---------------------------------------------------------------- tips

void Orv_PausePanelManager::timedTip() {
    turn_.becomeDue();
    openDueTip();
}

void Orv_PausePanelManager::openDueTip() {
    if (const engine::SceneObject* tip = TipPanel.get(); tip && tip->activeSelf()) {
        // A tip is up already (an earlier one, or the host's): it stands for this one.
        turn_.clear();
        callLater(static_cast<float>(TipDelay), &Orv_PausePanelManager::timedTip);
        return;
    }
    // The next one is due TipDelay after this one opens, however long it waited.
    if (turn_.takeTurn(engine())) ShowTip();
}

void Orv_PausePanelManager::ShowTip() {
    m_TimeScale = engine().time().timeScale();
    if (!callbackPending()) showTipPanel(健康提示);
    callLater(static_cast<float>(TipDelay), &Orv_PausePanelManager::timedTip);
}

void Orv_PausePanelManager::ShowTip(const std::string& info) {
    m_TimeScale = engine().time().timeScale();
    if (callbackPending()) {
        engine::Log::line(*preSceneObjectName);
        return;
    }
    showTipPanel(info);
}

void Orv_PausePanelManager::ShowTip(const std::string& info, int Delay) {
    if (engine::SceneObject* tip = TipPanel.get())
        if (canvas::Button* ok = tip->getComponentInChildren<canvas::Button>(true))
            startSequence("ButtonCountDown", ButtonCountDown(engine::Ref<canvas::Button>(ok), Delay));
    ShowTip(info);
}

void Orv_PausePanelManager::ShowTip(engine::SceneObject& _sceneobject, const std::string& _method,
                                    const std::string& _value, const std::string& info) {
    const std::string n = _sceneobject.name();
    engine::Log::line(n + "(" + n + Orv_TYPE + ")的 " + _method + " 方法调用了弹窗.\n值为：" + _value + " ,提示信息为： " + info);
    // A second request replaces the first; the first object gets its name back.
    if (engine::SceneObject* earlier = SceneObjectName.get(); earlier && earlier != &_sceneobject && preSceneObjectName)
        earlier->setName(*preSceneObjectName);
    preSceneObjectName = n;
    SceneObjectName = &_sceneobject;
    _sceneobject.setName(n + Orv_TYPE);
    MethodName = _method;
    CallBackValue = _value;
    showTipPanel(info);
}

void Orv_PausePanelManager::showTipPanel(const std::string& info) {
    if (canvas::Text* text = TipPanelText.get()) text->text = info;
    if (engine::SceneObject* tip = TipPanel.get()) tip->setActive(true);
}

engine::Routine Orv_PausePanelManager::ButtonCountDown(engine::Ref<canvas::Button> btn, int DelayTime) {
    canvas::Button* button = btn.get();
    canvas::Text* caption = button ? button->object().getComponentInChildren<canvas::Text>(true) : nullptr;
    if (caption == nullptr) co_return;
    const engine::Ref<canvas::Text> text(caption);
    const std::string s = caption->text;
    button->setInteractable(false);
    for (int i = DelayTime; i >= 1; --i) {
        if (canvas::Text* t = text.get()) t->text = s + "(" + std::to_string(i) + ")";
        co_await engine::realSeconds(1);
    }
    if (canvas::Text* t = text.get()) t->text = s;
    if (canvas::Button* b = btn.get()) b->setInteractable(true);
}

std::optional<std::string> Orv_PausePanelManager::RandomImage() {
    if (宣传图.empty()) return std::nullopt;
    const auto count = static_cast<int>(宣传图.size());
    return 宣传图[static_cast<std::size_t>(engine().random().range(0, count))];
}

// ---------------------------------------------------------------- the panels' buttons

void Orv_PausePanelManager::confirmTip() {
    if (engine::SceneObject* tip = TipPanel.get()) tip->setActive(false);
    if (engine::SceneObject* pause = PausePanel.get()) {
        canvas::Image* picture = promoPicture ? promoPicture.get() : pause->getComponent<canvas::Image>();
        if (picture != nullptr) picture->setSprite(RandomImage().value_or(""));
        pause->setActive(true);
    }
    // Each on its own, failures unspoken: the second is asked for even when the first fails.
    host::HostBridge::call(engine(), "ShowOPPO");
    host::HostBridge::call(engine(), "ShowVIVO");
}

void Orv_PausePanelManager::closePause() {
    if (callbackPending()) callLater(kCallBackDelay, &Orv_PausePanelManager::CallBack);
    // Hiding the panel ends its hold on game time; whatever else holds it keeps it.
    if (engine::SceneObject* pause = PausePanel.get()) pause->setActive(false);
}

void Orv_PausePanelManager::CallBack() {
    engine::Log::line("CallBack");
    if (!callbackPending()) return;
    engine::SceneObject* target = SceneObjectName.get();
    const std::string name = *preSceneObjectName;
    if (target == nullptr) {
        // Held by reference, so only its destruction can lose it; nothing is sent then.
        engine::Log::line("CallBack：" + name + " 已不存在，" + MethodName + " 未发送");
    } else {
        engine().messages().send(*target, MethodName, CallBackValue);
        if (engine::SceneObject* still = SceneObjectName.get()) still->setName(name);
        engine::Log::line("CallBack：" + MethodName + CallBackValue + name);
    }
    SceneObjectName = nullptr;
    MethodName.clear();
    CallBackValue.clear();
    preSceneObjectName.reset();
}

std::span<const engine::MessageEntry> Orv_PausePanelManager::messages() const {
    static const engine::MessageEntry entries[] = {
        {"ShowTip", engine::messageHandler<&Orv_PausePanelManager::hostTip>()},
    };
    return entries;
}

void Orv_PausePanelManager::dumpFields(nlohmann::json& fields) const {
    fields["定时提示"] = 定时提示;
    fields["TipDelay"] = TipDelay;
    fields["firstTipDelay"] = firstTipDelay;
    fields["tipDue"] = turn_.isDue();
    fields["m_TimeScale"] = m_TimeScale;
    fields["pending"] = preSceneObjectName.value_or("");
}

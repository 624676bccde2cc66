#pragma once
#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Rect.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Engine.h"
#include "shell/NativeTestManager.h"

// Registers a plain "OrvTestCanvas": a canvas whose test panel is wired to the rectangle
// "Panel" and its information text "Panel/InfoText" (authored with `defaultText`).
inline void registerTestPanelTemplate(engine::Engine& engine, std::string defaultText = "默认信息") {
    engine.templates().add(NativeTestManager::kTemplateName, [defaultText](engine::SceneObject& root) {
        root.addComponent<canvas::Canvas>();
        root.addComponent<canvas::Rect>();
        engine::SceneObject& panel = root.addChild("Panel");
        auto& rect = panel.addComponent<canvas::Rect>();
        engine::SceneObject& info = panel.addChild("InfoText");
        info.addComponent<canvas::Rect>();
        auto& text = info.addComponent<canvas::Text>();
        text.text = defaultText;
        auto& manager = root.addComponent<NativeTestManager>();
        manager._rect = &rect;
        manager._infoText = &text;
    });
}

inline NativeTestManager& testPanel(const engine::Engine& engine) { return *NativeTestManager::instance(engine); }
inline std::string testPanelText(const engine::Engine& engine) { return testPanel(engine)._infoText->text; }
inline engine::Vec2 testPanelSize(const engine::Engine& engine) { return testPanel(engine)._rect->size(); }

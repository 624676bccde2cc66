#pragma once
#include <string>

#include "platform/engine/Ref.h"
#include "shell/SlidePanel.h"

namespace canvas {
class Text;
}

// The test panel: one panel with an information text that any code opens with a text. Its
// canvas is copied from the template "OrvTestCanvas" the first time it is needed, and it
// survives scene changes.
class NativeTestManager : public SlidePanel {
public:
    static constexpr const char* kTemplateName = "OrvTestCanvas";
    // The engine's live panel, or nullptr.
    static NativeTestManager* instance(const engine::Engine& engine);

    engine::Ref<canvas::Text> _infoText;
    // Shown when no information is given; taken from _infoText when the template is copied.
    std::string _defaultInfo;

    static void ShowTestNative(engine::Engine& engine, const std::string& info);
    static void ShowTestNative(engine::Engine& engine);
    static void initNativeTestManager(engine::Engine& engine);

    void OpenPanel(const std::string& info);
    void OpenPanel();

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onCreate() override;
    void onStart() override;
    void openWithoutInfo() override { OpenPanel(); }
    bool animatesOnlyOnChange() const override { return true; }

private:
    void setInfo(const std::string& info);
};

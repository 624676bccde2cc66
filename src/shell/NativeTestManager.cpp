#include "shell/NativeTestManager.h"

#include <nlohmann/json.hpp>

#include "platform/canvas/Text.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LiveInstance.h"

NativeTestManager* NativeTestManager::instance(const engine::Engine& engine) {
    return engine::LiveInstance<NativeTestManager>::find(engine);
}

void NativeTestManager::onCreate() {
    if (instance(engine())) return;
    engine::LiveInstance<NativeTestManager>::set(*this);
    engine().keepAcrossScenes(object());
}

void NativeTestManager::onStart() { SetSize(initSize); }

void NativeTestManager::initNativeTestManager(engine::Engine& engine) {
    if (instance(engine)) return;
    engine.instantiate(kTemplateName, nullptr);
    // The copy registers itself at creation; a template without the component leaves none.
    if (NativeTestManager* panel = instance(engine)) {
        const canvas::Text* text = panel->_infoText.get();
        panel->_defaultInfo = text != nullptr ? text->text : std::string();
    }
}

void NativeTestManager::ShowTestNative(engine::Engine& engine, const std::string& info) {
    initNativeTestManager(engine);
    if (NativeTestManager* panel = instance(engine)) panel->OpenPanel(info);
}

void NativeTestManager::ShowTestNative(engine::Engine& engine) {
    initNativeTestManager(engine);
    if (NativeTestManager* panel = instance(engine)) panel->OpenPanel();
}

void NativeTestManager::setInfo(const std::string& info) {
    if (canvas::Text* text = _infoText.get()) text->text = info;
}

void NativeTestManager::OpenPanel(const std::string& info) {
    setInfo(info);
    requestOpen();
}

void NativeTestManager::OpenPanel() {
    setInfo(_defaultInfo);
    requestOpen();
}

void NativeTestManager::dumpFields(nlohmann::json& fields) const {
    SlidePanel::dumpFields(fields);
    fields["_defaultInfo"] = _defaultInfo;
}

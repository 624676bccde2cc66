#include "shell/NativeTestManager.h"

#include <nlohmann/json.hpp>

#include "platform/canvas/Text.h"
#include "platform/engine/Engine.h"

engine::Ref<NativeTestManager> NativeTestManager::instance;

void NativeTestManager::onCreate() {
    if (instance) return;
    instance = this;
    engine().keepAcrossScenes(object());
}

void NativeTestManager::onStart() { SetSize(initSize); }

void NativeTestManager::initNativeTestManager() {
    if (instance) return;
    engine::Engine::current().instantiate(kTemplateName, nullptr);
    // The copy registers itself at creation; a template without the component leaves none.
    if (NativeTestManager* panel = instance.get()) {
        const canvas::Text* text = panel->_infoText.get();
        panel->_defaultInfo = text != nullptr ? text->text : std::string();
    }
}

void NativeTestManager::ShowTestNative(const std::string& info) {
    initNativeTestManager();
    if (NativeTestManager* panel = instance.get()) panel->OpenPanel(info);
}

void NativeTestManager::ShowTestNative() {
    initNativeTestManager();
    if (NativeTestManager* panel = instance.get()) panel->OpenPanel();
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

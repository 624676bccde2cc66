#include "ads/ShowADManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "ads/ADList.h"
#include "ads/OrvADManager.h"
#include "ads/Orv_KuoZhan.h"
#include "ads/SceneControls.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Toggle.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LiveInstance.h"

namespace {

struct GroupKeys {
    const char* key_1;
    const char* key_2;
    ADType group;
};

// The keys held during a click that add the clicked name to a group, in the order they are tried.
constexpr GroupKeys kAddKeys[] = {
    {"A", "N", ADType::OV都弹广告按钮}, {"A", "O", ADType::OPPO广告的按钮}, {"A", "V", ADType::VIVO广告的按钮},
    {"T", "N", ADType::测试原生的按钮}, {"T", "I", ADType::测试插屏的按钮}, {"T", "P", ADType::游戏操作的按钮},
    {"T", "V", ADType::激励广告的按钮}, {"H", "D", ADType::不接广告的按钮}, {"T", "C", ADType::更新列表的按钮},
};

bool bothHeld(const engine::Engine& engine, std::string_view key_1, std::string_view key_2) {
    const engine::Input& input = engine.input();
    return input.getKey(key_1) && input.getKey(key_2);
}

template <class T>
bool listed(const std::vector<engine::Ref<T>>& list, const T* control) {
    return std::any_of(list.begin(), list.end(), [control](const engine::Ref<T>& r) { return r.get() == control; });
}

// Appends `control` unless listed; false when it was.
template <class T>
bool addOnce(std::vector<engine::Ref<T>>& list, T& control) {
    if (listed(list, &control)) return false;
    list.emplace_back(control);
    return true;
}

} // namespace

ShowADManager* ShowADManager::instance(const engine::Engine& engine) {
    return engine::LiveInstance<ShowADManager>::find(engine);
}

ADList* ShowADManager::groups(const engine::Engine& engine) {
    const ShowADManager* live = instance(engine);
    return live ? live->_ADList.get() : nullptr;
}

void ShowADManager::setUp() {
    Orv_KuoZhan::Zero(object().transform());
    engine::Log::line("按钮检测器已就绪");
    if (object().getComponent<OrvADManager>() == nullptr) object().addComponent<OrvADManager>().setUp();
    if (object().name() != "Orv_ADManager") object().setName("Orv_ADManager");
}

void ShowADManager::onCreate() {
    if (const ShowADManager* live = instance(engine()); live && live != this) {
        engine().destroy(object());
        return;
    }
    engine::LiveInstance<ShowADManager>::set(*this);
    // Run-time group changes last as long as the scanner: the next start reads the asset afresh.
    _ADList = ADList::Load(engine());
    engine().keepAcrossScenes(object());
    engine().scenes().loaded.connect(*this, [this](int) { isNewScene(); });
    isNewScene();
}

void ShowADManager::isNewScene() {
    engine::Log::line("检测场景加载是否完成");
    const SceneHandle active{engine().scenes().activeIndex(), engine().scenes().activeSerial()};
    if (active == _thisScene) return;
    if (engine().scenes().isActiveLoaded()) {
        CreateListener();
        return;
    }
    callLater(0.5f, &ShowADManager::isNewScene);
}

void ShowADManager::CreateListener() {
    _allButton.clear();
    _allToggle.clear();
    _thisScene = {engine().scenes().activeIndex(), engine().scenes().activeSerial()};
    engine::Log::line("新场景已加载，场景名字" + engine().scenes().activeName());
    forgetDestroyedControls();
    static thread_local std::vector<canvas::Button*> buttons;
    static thread_local std::vector<canvas::Toggle*> toggles;
    SceneControls::collect(engine(), buttons, toggles);
    for (canvas::Button* button : buttons) _allButton.emplace_back(button);
    for (canvas::Toggle* toggle : toggles) _allToggle.emplace_back(toggle);
    for (canvas::Button* button : buttons) wireOnce(*button);
    for (canvas::Toggle* toggle : toggles) wireOnce(*toggle);
    buttons.clear();
    toggles.clear();
}

void ShowADManager::RefreshBtnList(engine::Engine& engine) {
    engine::Log::line("更新列表");
    if (ShowADManager* live = instance(engine)) live->callLater(1.0f, &ShowADManager::RefreshBtnList_Con);
}

void ShowADManager::RefreshBtnList_Con() {
    forgetDestroyedControls();
    static thread_local std::vector<canvas::Button*> buttons;
    static thread_local std::vector<canvas::Toggle*> toggles;
    SceneControls::collect(engine(), buttons, toggles);
    for (canvas::Button* button : buttons) {
        if (listed(_allButton, button)) continue;
        wireOnce(*button);
        _allButton.emplace_back(button);
    }
    for (canvas::Toggle* toggle : toggles) {
        if (listed(_allToggle, toggle)) continue;
        wireOnce(*toggle);
        _allToggle.emplace_back(toggle);
    }
    buttons.clear();
    toggles.clear();
}

void ShowADManager::forgetDestroyedControls() {
    std::erase_if(wiredButtons_, [](const engine::Ref<canvas::Button>& r) { return !r; });
    std::erase_if(wiredToggles_, [](const engine::Ref<canvas::Toggle>& r) { return !r; });
}

// The decision is for the clicked control's own name, read at the click (a control that
// survived into a later scene keeps asking for itself). A listener lasts as long as the scanner.
void ShowADManager::wireOnce(canvas::Button& button) {
    if (!addOnce(wiredButtons_, button)) return;
    button.onClick.connect(*this, [control = engine::Ref<canvas::Button>(button)] {
        if (const canvas::Button* b = control.get()) ClickEvent(b->engine(), b->object().name());
    });
}

void ShowADManager::wireOnce(canvas::Toggle& toggle) {
    if (!addOnce(wiredToggles_, toggle)) return;
    toggle.onValueChanged.connect(*this, [control = engine::Ref<canvas::Toggle>(toggle)](bool) {
        if (const canvas::Toggle* t = control.get()) ClickEvent(t->engine(), t->object().name());
    });
}

bool ShowADManager::checkButton(const engine::Engine& engine, ADType ad_type, const std::string& btn_name) {
    const ADList* list = groups(engine);
    return list != nullptr && list->Contains(ad_type, btn_name);
}

bool ShowADManager::checkButton(engine::Engine& engine, ADType ad_type, const std::string& btn_name,
                                void (*ADMethpd)(engine::Engine&)) {
    if (!checkButton(engine, ad_type, btn_name)) return false;
    if (ADMethpd != nullptr) ADMethpd(engine);
    return true;
}

void ShowADManager::AdAddBtn(const engine::Engine& engine, std::string_view key_1, std::string_view key_2,
                             ADType adType, const std::string& btn_name) {
    ADList* list = groups(engine);
    if (!bothHeld(engine, key_1, key_2) || list == nullptr) return;
    BtnList* group = list->group(adType);
    if (group != nullptr && !group->Contains(btn_name)) group->Add(btn_name);
}

void ShowADManager::AdRemoveBtn(const engine::Engine& engine, std::string_view key_1, std::string_view key_2,
                                const std::string& btn_name) {
    ADList* list = groups(engine);
    if (!bothHeld(engine, key_1, key_2) || list == nullptr) return;
    for (BtnList& group : list->按钮列表) group.Remove(btn_name);
}

void ShowADManager::ClickEvent(engine::Engine& engine, const std::string& btn_name) {
    for (const GroupKeys& row : kAddKeys) AdAddBtn(engine, row.key_1, row.key_2, row.group, btn_name);
    AdRemoveBtn(engine, "T", "D", btn_name);

    checkButton(engine, ADType::OV都弹广告按钮, btn_name, [](engine::Engine& e) { OrvADManager::ShowOV(e); });
    checkButton(engine, ADType::OPPO广告的按钮, btn_name, &OrvADManager::ShowOPPO);
    checkButton(engine, ADType::VIVO广告的按钮, btn_name, &OrvADManager::ShowVIVO);
    checkButton(engine, ADType::测试原生的按钮, btn_name, &OrvADManager::ShowTestNative);
    checkButton(engine, ADType::测试插屏的按钮, btn_name, &OrvADManager::ShowTestTable);
    checkButton(engine, ADType::更新列表的按钮, btn_name, &ShowADManager::RefreshBtnList);

    if (checkButton(engine, ADType::游戏操作的按钮, btn_name, &OrvADManager::ShowADOnPlay) ||
        checkButton(engine, ADType::激励广告的按钮, btn_name) || checkButton(engine, ADType::不接广告的按钮, btn_name))
        return;
    OrvADManager::ShowADOnAnyWhere(engine);
}

void ShowADManager::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["wiredButtons"] = _allButton.size();
    fields["wiredToggles"] = _allToggle.size();
}

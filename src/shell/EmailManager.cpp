#include "shell/EmailManager.h"

#include <nlohmann/json.hpp>

#include "platform/canvas/Button.h"
#include "platform/canvas/Outline.h"
#include "platform/canvas/Rect.h"
#include "platform/canvas/Text.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/host/HostBridge.h"

const HostQueriedControl::Names EmailManager::kNames{"Orv_EmailManager", "邮箱检测器已就绪", "邮箱管理器名字已重置"};

void EmailManager::setUp() {
    announceAndName();
    // Hangs from the parent's top-left corner.
    if (canvas::Rect* place = object().getComponent<canvas::Rect>()) {
        place->placeAgainstEdge(canvas::Rect::Edge::Left, 5, 0);
        place->placeAgainstEdge(canvas::Rect::Edge::Top, 5, 0);
    }
    if (EmailNum) return;
    canvas::Text* text = object().getComponentInChildren<canvas::Text>(true);
    if (text == nullptr) return;
    EmailNum = text;
    text->color = {0.5f, 0.5f, 0.5f, 1};
    text->text = mailText(TestValue);
    text->bold = true;
    text->alignment = canvas::Text::Alignment::UpperLeft;
    text->horizontalOverflow = canvas::Text::HorizontalOverflow::Overflow;
    text->verticalOverflow = canvas::Text::VerticalOverflow::Overflow;
    text->fontSize = 20;
    if (text->object().getComponent<canvas::Outline>() == nullptr) {
        auto& rim = text->object().addComponent<canvas::Outline>();
        rim.color = {1, 1, 1, 1};
        rim.distance = {2, 2};
    }
}

void EmailManager::onEnable() {
    SetEmail(object().name(), "setEmail", TestValue);
    // A text, not a control: a button on it would take the taps meant for what is below.
    if (canvas::Button* button = object().getComponent<canvas::Button>()) button->setEnabled(false);
}

void EmailManager::SetEmail(const std::string& EmailManagerName, const std::string& SetMethod,
                            const std::string& testValue) {
    if (!host::HostBridge::call(engine(), "SetEmail", {EmailManagerName, SetMethod, testValue}))
        engine::Log::line("接口：SetEmail()没有实现");
}

void EmailManager::setEmail(const std::string& value) {
    if (hideOnRefusal(value)) return;
    if (canvas::Text* text = EmailNum.get()) text->text = mailText(value);
}

std::span<const engine::MessageEntry> EmailManager::messages() const {
    static const engine::MessageEntry entries[] = {
        {"setEmail", engine::messageHandler<&EmailManager::setEmail>()},
    };
    return entries;
}

void EmailManager::dumpFields(nlohmann::json& fields) const {
    fields["TestValue"] = TestValue;
    fields["mailDomain"] = mailDomain;
}

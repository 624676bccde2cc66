#include "game/PointItem.h"

#include <nlohmann/json.hpp>

#include "game/BoxCtrl.h"
#include "game/GameCtrl.h"
#include "game/SpinnerItem.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/settings/StoredSettings.h"
#include "platform/widgets/Sprite.h"

void PointItem::Init(int _id) {
    ID = _id;
    isHaveItem = engine().settings().getInt(StoredKey(_id), kEmpty);
    if (isHaveItem < kEmpty || isHaveItem > GameCtrl::kHighestSpinnerLevel) {
        engine::Log::line("stored " + StoredKey(_id) + " = " + std::to_string(isHaveItem) +
                          " is no point state; the point starts empty");
        isHaveItem = kEmpty;
    }
    object().setName("Point" + std::to_string(_id));
    UpdateShow();
}

void PointItem::UpdateShow() {
    if (isHaveItem == kBox) BoxCtrl::CreateBox(1, *this);
    if (isHaveItem > 0) {
        engine::SceneObject* copy = engine().instantiate("Spinner", &object());
        if (copy == nullptr) return;
        SpinnerItem* made = copy->getComponent<SpinnerItem>();
        spinner = made;
        made->SetSpinner(isHaveItem);
        made->SetPoint(*this);
    }
}

void PointItem::SetPointState(int _state) {
    isHaveItem = _state;
    store();
}

void PointItem::SetPointState(int _state, SpinnerItem& _spinner) {
    spinner = &_spinner;
    isHaveItem = _state;
    store();
}

void PointItem::setSpriteName(const char* name) {
    if (auto* sprite = object().getComponent<widgets::Sprite>()) sprite->setSpriteName(name);
}

void PointItem::setSpriteSize(int spriteWidth, int spriteHeight) {
    if (auto* sprite = object().getComponent<widgets::Sprite>()) sprite->setSize(spriteWidth, spriteHeight);
}

void PointItem::onDisable() { store(); }

void PointItem::onAppPause(bool) { store(); }

void PointItem::store() const {
    // A point that never got its number has nothing of the player's to keep.
    if (ID > 0) engine().settings().setInt(StoredKey(ID), isHaveItem);
}

void PointItem::dumpFields(nlohmann::json& fields) const {
    fields["ID"] = ID;
    fields["isHaveItem"] = isHaveItem;
}

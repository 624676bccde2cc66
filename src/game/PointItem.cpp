#include "game/PointItem.h"

#include <nlohmann/json.hpp>

#include "game/BoxCtrl.h"
#include "game/BoxItem.h"
#include "game/GameCtrl.h"
#include "game/SpinnerItem.h"
#include "game/StoredBox.h"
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
    if (isHaveItem == kBox) restoreBox();
    if (isHaveItem > 0) {
        engine::SceneObject* copy = engine().instantiate("Spinner", &object());
        if (copy == nullptr) return;
        SpinnerItem* made = copy->getComponent<SpinnerItem>();
        spinner = made;
        made->SetSpinner(isHaveItem);
        made->SetPoint(*this);
    }
}

void PointItem::restoreBox() {
    settings::StoredSettings& stored = engine().settings();
    StoredBox kept;
    if (stored.has(BoxKey(ID))) {
        const std::string text = stored.getString(BoxKey(ID), "");
        if (const auto parsed = StoredBox::parse(text))
            kept = *parsed;
        else
            engine::Log::line("stored " + BoxKey(ID) + " \"" + engine::Log::excerpt(text) + "\" is no box; a level-1 box comes back");
    }
    BoxCtrl::PlaceStoredBox(kept, *this);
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
    if (ID <= 0) return;
    settings::StoredSettings& stored = engine().settings();
    stored.setInt(StoredKey(ID), isHaveItem);
    if (const BoxItem* held = box.get(); held && isHaveItem == kBox)
        stored.setString(BoxKey(ID), held->stored().toString());
    else if (isHaveItem != kBox && stored.has(BoxKey(ID)))
        stored.remove(BoxKey(ID));
}

void PointItem::dumpFields(nlohmann::json& fields) const {
    fields["ID"] = ID;
    fields["isHaveItem"] = isHaveItem;
}

#include "game/BoxCtrl.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "ads/OrvADManager.h"
#include "game/Balance.h"
#include "game/BoxItem.h"
#include "game/FloatText.h"
#include "game/GameCtrl.h"
#include "game/PointItem.h"
#include "game/StoredBox.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"

namespace {

constexpr int kTapsPerAd = 25;
constexpr float kHintSeconds = 3;

} // namespace

void BoxCtrl::onCreate() {
    if (engine::SceneObject* bg = object().child("bg")) {
        slider = bg->getComponent<widgets::Slider>();
        if (engine::SceneObject* label = bg->child("Label")) num = label->getComponent<widgets::Label>();
    }
    if (engine::SceneObject* h = object().child("Hand")) {
        hand = h->getComponent<widgets::Sprite>();
        hintHome_ = h->transform().localPosition();
    }
}

void BoxCtrl::Init() {
    timeSize = Balance::of(engine()).dropper.seconds;
    if (const GameCtrl* game = GameCtrl::find(engine()))
        if (engine::SceneObject* tutorial = game->helpHand()) tutorialHand_ = tutorial->getComponent<widgets::Sprite>();
    trash_ = engine().findWithTag("Trash");
    startSequence("CreateBoxCtrl", CreateBoxCtrl());
}

engine::Routine BoxCtrl::CreateBoxCtrl() {
    if (slider) slider->setValue(0);
    while (true) {
        GameCtrl* game = GameCtrl::find(engine());
        widgets::Slider* bar = slider.get();
        if (game && bar) {
            if (PointItem* free = game->GetRandmPoint()) {
                if (bar->value() < 1) {
                    if (!quietensBoxes(game->isHelp)) bar->setValue(bar->value() + engine().time().deltaTime() / timeSize);
                } else {
                    bar->setValue(0);
                    if (++CreateNumber >= Balance::of(engine()).dropper.giftEvery) {
                        CreateNumber = 0;
                        giftFill();
                    } else {
                        CreateBox(1, *free);
                    }
                }
                showSeconds(timeSize - std::trunc(bar->value() * timeSize));
            } else if (widgets::Label* label = num.get()) {
                label->setText(kFullText);
                shownSeconds_.reset();
            }
        }
        co_await engine::nextFrame();
    }
}

void BoxCtrl::showSeconds(float seconds) {
    // The count changes once a second: the text is written only then, not every frame.
    if (shownSeconds_ == seconds) return;
    if (widgets::Label* label = num.get()) label->setText(FloatText(seconds));
    shownSeconds_ = seconds;
}

void BoxCtrl::giftFill() {
    GameCtrl* const live = GameCtrl::require(engine(), "BoxCtrl.giftFill");
    if (live == nullptr) return;
    GameCtrl& game = *live;
    int giftLevel = 0;
    if (game.MaxID < 6) return;   // the fill is spent
    if (game.MaxID <= 10)
        giftLevel = engine().random().range(2, game.MaxID - 4);
    else
        giftLevel = game.MaxID - 4 - engine().random().range(1, 5);
    if (PointItem* free = game.GetRandmPoint()) CreateGiftBox(giftLevel, *free);
}

void BoxCtrl::SubTime() {
    if (adNum <= kTapsPerAd - 1) ++adNum;
    if (adNum == kTapsPerAd) {
        adNum = 0;
        OrvADManager::ShowADOnPlay(engine());
    }
    if (widgets::Slider* bar = slider.get()) bar->setValue(bar->value() + 1 / timeSize);
    if (widgets::Sprite* h = hand.get()) h->setEnabled(false);
    t = 0;
}

void BoxCtrl::onFrame() {
    const float dt = engine().time().deltaTime();
    t += dt;
    const GameCtrl* game = GameCtrl::find(engine());
    const TutorialStep step = game ? game->isHelp : TutorialStep::None;
    const bool hintShows = step == TutorialStep::None || step == TutorialStep::StoreButton || step == TutorialStep::BuyButton;
    stuckFor_ = game && boardStuck(*game) ? stuckFor_ + dt : 0;
    const bool atTrash = stuckFor_ > kStuckHintSeconds;
    widgets::Sprite* h = hand.get();
    if (atTrash != hintAtTrash_) {
        placeHint(atTrash);
        // Stuck: the trash is shown at once, not at the next round of the hint.
        if (atTrash) t = kHintSeconds + dt;
    }
    // One hand at a time: the tutorial's says what to do next.
    if (tutorialHandShows()) {
        if (h) h->setEnabled(false);
        t = 0;
    } else if (hintShows && t > kHintSeconds) {
        t = 0;
        if (h) h->setEnabled(true);
    }
}

bool BoxCtrl::tutorialHandShows() const {
    const widgets::Sprite* tutorial = tutorialHand_.get();
    return tutorial && tutorial->isActiveAndEnabled();
}

bool BoxCtrl::boardStuck(const GameCtrl& game) const {
    if (game.HasFreePoint()) return false;
    std::array<bool, GameCtrl::kHighestSpinnerLevel + 1> seen{};
    for (const auto& ref : game.pointsCtrl) {
        const PointItem* p = ref.get();
        if (p == nullptr || !p->object().activeSelf()) continue;
        if (p->isHaveItem == PointItem::kBox) return false;
        if (p->isHaveItem < 1 || p->isHaveItem > GameCtrl::kHighestSpinnerLevel) continue;
        // Two of the highest level cannot merge.
        if (seen[static_cast<std::size_t>(p->isHaveItem)] && p->isHaveItem < GameCtrl::kHighestSpinnerLevel) return false;
        seen[static_cast<std::size_t>(p->isHaveItem)] = true;
    }
    return true;
}

void BoxCtrl::placeHint(bool atTrash) {
    hintAtTrash_ = atTrash;
    widgets::Sprite* h = hand.get();
    if (h == nullptr) return;
    engine::Transform& place = h->object().transform();
    const engine::SceneObject* trash = trash_.get();
    if (atTrash && trash != nullptr)
        place.setPosition(trash->transform().position() + hintHome_);
    else
        place.setLocalPosition(hintHome_);
}

void BoxCtrl::placeBox(const char* templateName, int level, PointItem& point) {
    // Gift levels are worked out from the highest level reached: a box never holds one past the table.
    level = std::clamp(level, 1, GameCtrl::kHighestSpinnerLevel);
    engine::SceneObject* copy = point.engine().instantiate(templateName, &point.object());
    if (copy == nullptr) return;
    if (BoxItem* box = copy->getComponent<BoxItem>()) box->Init(level, point);
}

void BoxCtrl::CreateBox(int _sl, PointItem& _point) { placeBox(StoredBox::kBoxTemplate, _sl, _point); }

void BoxCtrl::CreateGiftBox(int _sl, PointItem& _point) {
    const GameCtrl* game = GameCtrl::find(_point.engine());
    int level = std::max(_sl, game ? game->MaxID - 9 : _sl);
    if (level < 2) level = 1;
    placeBox(StoredBox::kGiftBoxTemplate, level, _point);
}

void BoxCtrl::PlaceStoredBox(const StoredBox& box, PointItem& point) { placeBox(box.templateName(), box.level, point); }

void BoxCtrl::dumpFields(nlohmann::json& fields) const {
    fields["CreateNumber"] = CreateNumber;
    fields["adNum"] = adNum;
    fields["t"] = t;
    fields["timeSize"] = timeSize;
    fields["stuckFor"] = stuckFor_;
    fields["hintAtTrash"] = hintAtTrash_;
}

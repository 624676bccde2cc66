#include "game/HandCtrl.h"

#include <nlohmann/json.hpp>

#include "game/GameCtrl.h"
#include "game/GoodsCtrl.h"
#include "game/GoodsItem.h"
#include "game/PointItem.h"
#include "game/TutorialSteps.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"

namespace {

constexpr std::size_t kThirdPoint = 2;

} // namespace

void HandCtrl::onFrame() {
    const GameCtrl* game = GameCtrl::find(engine());
    if (game == nullptr || game->isHelp == TutorialStep::None) return;
    t += engine().time().deltaTime();
    if (t > kAimSeconds) {
        ShowHand();
        t = 0;
    }
}

void HandCtrl::ShowHand() {
    GameCtrl* game = GameCtrl::find(engine());
    if (game == nullptr) return;
    switch (game->isHelp) {
    case TutorialStep::None:
        DestroySelf();
        break;
    case TutorialStep::Dropper:
        if (engine::SceneObject* dropper = game->object().child("boxCtrl")) moveTo(*dropper);
        break;
    case TutorialStep::FirstBox:
        pointAtBox(*game);
        break;
    case TutorialStep::SecondBox:
        pointAtThirdPoint(*game);
        break;
    case TutorialStep::Merge:
        slideBetweenLevelOnes(*game);
        break;
    case TutorialStep::StoreButton:
        pointAtStore(*game);
        break;
    case TutorialStep::BuyButton:
        pointAtBuyButton();
        break;
    default:
        break;
    }
}

void HandCtrl::pointAtBox(GameCtrl& game) {
    const PointItem* last = nullptr;
    for (const auto& ref : game.pointsCtrl)
        if (const PointItem* p = ref.get(); p && p->isHaveItem == PointItem::kBox) last = p;
    if (last != nullptr) {
        moveTo(last->object());
        return;
    }
    // No box yet: the first panel's button is what gives it.
    if (engine::SceneObject* first = game.helpPanel(1); first && first->activeInHierarchy())
        if (engine::SceneObject* button = first->child("HelpBtn")) moveTo(*button);
}

void HandCtrl::pointAtThirdPoint(GameCtrl& game) {
    PointItem* third = game.pointsCtrl.size() > kThirdPoint ? game.pointsCtrl[kThirdPoint].get() : nullptr;
    if (third != nullptr && third->isHaveItem == PointItem::kBox) {
        moveTo(third->object());
        return;
    }
    // The second box went elsewhere when the third point was taken: point at a box instead
    // of at what lies on the third point.
    pointAtBox(game);
}

void HandCtrl::slideBetweenLevelOnes(GameCtrl& game) {
    const PointItem* first = nullptr;
    const PointItem* second = nullptr;
    for (const auto& ref : game.pointsCtrl) {
        const PointItem* p = ref.get();
        if (p == nullptr || p->isHaveItem != 1) continue;
        if (first == nullptr) {
            first = p;
        } else {
            second = p;
            break;
        }
    }
    if (second == nullptr) return;
    auto* slide = object().getComponent<widgets::TweenPosition>();
    if (slide == nullptr) return;
    // Local positions: the board's points and the hand share the game controller's frame.
    slide->to = first->transform().localPosition();
    slide->from = second->transform().localPosition();
    showPicture(!covered(first->object()));
    slide->setEnabled(true);
}

void HandCtrl::pointAtStore(GameCtrl& game) {
    if (engine::SceneObject* first = game.helpPanel(1)) first->setActive(false);
    if (!(game.numCoin > TutorialSteps::kStoreStepBalance)) return;
    // With the store open the store button lies under it: the hand shows what to buy instead.
    if (const GoodsCtrl* store = game.goodsCtrl.get(); store && store->object().activeInHierarchy()) {
        const GoodsItem* row = store->row(kTutorialRow);
        engine::SceneObject* buy = row ? row->object().child("BuyBtn") : nullptr;
        if (buy != nullptr && buy->activeInHierarchy())
            moveTo(*buy);
        else
            showPicture(false);
        return;
    }
    if (engine::SceneObject* button = engine().findWithTag("StoreBtn")) moveTo(*button);
}

void HandCtrl::pointAtBuyButton() {
    engine::SceneObject* buy = engine().findWithTag("BuyBtn");
    if (buy == nullptr) return;
    object().setParent(buy);
    // Off and on again, so the picture is drawn in its new place in the widget order.
    showPicture(false);
    showPicture(true);
    if (auto* picture = object().getComponent<widgets::Sprite>()) picture->setDepth(kBuyButtonDepth);
    moveTo(*buy);
}

void HandCtrl::moveTo(const engine::SceneObject& target) {
    transform().setPosition(pointingSpot(target));
    showPicture(!covered(target));
}

engine::Vec3 HandCtrl::pointingSpot(const engine::SceneObject& target) const {
    engine::Vec3 spot = target.transform().position();
    bool captioned = target.getComponent<widgets::Label>() != nullptr;
    for (const auto& c : target.children()) captioned = captioned || c->getComponent<widgets::Label>() != nullptr;
    const auto* face = target.getComponent<widgets::Sprite>();
    if (!captioned || face == nullptr) return spot;
    const float bottom = spot.y - static_cast<float>(face->height()) / 2 * target.transform().lossyScale().y;
    spot.x -= kFingertipX;
    spot.y = bottom + kTouchDepth - kFingertipY;
    return spot;
}

bool HandCtrl::covered(const engine::SceneObject& target) const {
    const engine::Vec3 centre = target.transform().position();
    const engine::HitTarget* top = engine().pointers().topmostAt({centre.x, centre.y});
    if (top == nullptr) return false;
    const engine::SceneObject& hit = top->hitObject();
    return !hit.isUnder(target) && !target.isUnder(hit);
}

void HandCtrl::showPicture(bool shown) {
    if (auto* picture = object().getComponent<widgets::Sprite>()) picture->setEnabled(shown);
}

void HandCtrl::DestroySelf() { engine().destroy(object()); }

void HandCtrl::dumpFields(nlohmann::json& fields) const { fields["t"] = t; }

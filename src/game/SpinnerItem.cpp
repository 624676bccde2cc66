#include "game/SpinnerItem.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/BoxCtrl.h"
#include "game/Balance.h"
#include "game/FloatText.h"
#include "game/GameCtrl.h"
#include "game/PointItem.h"
#include "game/SoundCtrl.h"
#include "game/TutorialSteps.h"
#include "platform/settings/WriteBatch.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"

namespace {

constexpr float kPaySeconds = 3;
constexpr float kSpeedStep = 2;
constexpr float kTopSpeed = 10;
constexpr std::size_t kGiftBoxPosition = 7;
// A merge into this level greets it with the new-top view.
constexpr int kNewtopLevel = 11;

} // namespace

void SpinnerItem::onCreate() {
    if (engine::SceneObject* child = object().child("icon")) icon = child->getComponent<widgets::Sprite>();
    if (engine::SceneObject* coinUp = engine().instantiate("CoinUp", &object())) {
        objCoinUp = coinUp;
        coinUp->setActive(false);
    }
    DragItem::onCreate();
}

void SpinnerItem::Init(int _id, PointItem& _point) {
    SetSpinner(_id);
    SetPoint(_point);
}

void SpinnerItem::SetSpinner(int _id) {
    // A level outside the table gets one log line there and the nearest level here.
    threeSecondOutputDecimal = Balance::of(engine()).outputOf(_id);
    ID = std::clamp(_id, 1, GameCtrl::kHighestSpinnerLevel);
    if (widgets::Sprite* picture = icon.get()) {
        picture->setSpriteName("Spinner_" + std::to_string(ID));
        picture->makePixelPerfect();
    }
}

void SpinnerItem::SetPoint(PointItem& _point) {
    if (PointItem* old = point.get()) old->SetPointState(PointItem::kEmpty);
    point = &_point;
    _point.SetPointState(ID, *this);
}

void SpinnerItem::Recover() {
    if (PointItem* home = point.get()) {
        object().setParent(&home->object(), false);
        transform().setLocalPosition({0, 0, 0});
    }
}

void SpinnerItem::onFrame() {
    GameCtrl* game = GameCtrl::find(engine());
    if (game == nullptr) return;
    const float dt = engine().time().deltaTime();
    if (widgets::Sprite* picture = icon.get()) {
        engine::Transform& turning = picture->object().transform();
        turning.setLocalRotation(turning.localRotation() + 360.0f * dt * game->rotateSpeed);
    }
    game->rotateSpeed = isAddSpeed ? game->rotateSpeed + kSpeedStep * dt : game->rotateSpeed - kSpeedStep * dt;
    if (game->rotateSpeed < 0) isAddSpeed = true;
    if (game->rotateSpeed > kTopSpeed) isAddSpeed = false;
    if (timeCoin > kPaySeconds) {
        AddCoin();
        timeCoin = 0;
    }
    timeCoin += dt;
    DragItem::onFrame();
}

void SpinnerItem::AddCoin() {
    GameCtrl* const live = GameCtrl::require(engine(), "SpinnerItem.AddCoin");
    if (live == nullptr) return;
    GameCtrl& game = *live;
    game.AddCoin(Balance::of(engine()).outputOf(ID));
    SoundCtrl::Play(engine(), "Coin");
    engine::SceneObject* coinUp = objCoinUp.get();
    if (coinUp == nullptr) return;
    coinUp->setActive(true);
    coinUp->transform().setLocalPosition({0, 40, 0});
    const render::Color white{1, 1, 1, 1};
    if (auto* label = coinUp->getComponentInChildren<widgets::Label>()) {
        label->setText(FloatText(threeSecondOutputDecimal.toFloat() * game.addition));
        if (auto* sprite = coinUp->getComponentInChildren<widgets::Sprite>()) sprite->setColor(white);
        label->setColor(white);
    }
    widgets::TweenPosition::begin(*coinUp, 1.0f, {0, 70, 0});
    for (std::size_t i = 0; i < 2 && i < coinUp->childCount(); ++i)
        widgets::TweenAlpha::begin(coinUp->childAt(i), 0.5f, 0.0f, 0.2f);
}

void SpinnerItem::onDragStart() {
    const PointItem* under = object().parent() ? object().parent()->getComponent<PointItem>() : nullptr;
    // A test scene's board has no game controller: its spinners move, without the lights.
    if (const GameCtrl* game = GameCtrl::find(engine()))
        for (const auto& ref : game->pointsCtrl)
            if (PointItem* p = ref.get(); p && p->isHaveItem == ID && p != under) p->setSpriteName("3_1");
    DragItem::onDragStart();
}

void SpinnerItem::onDragRelease(engine::SceneObject* surface) {
    // A move, a merge or a throw changes several stored keys: they are stored together.
    settings::WriteBatch batch(engine().settings());
    engine::Log::line("OnDragDropRelease");
    const std::string& tag = surface ? surface->tag() : std::string();
    if (tag == "Point") {
        PointItem* target = surface->getComponent<PointItem>();
        if (target && target->isHaveItem == PointItem::kEmpty) {
            object().setParent(&target->object(), false);
            transform().setLocalPosition({0, 0, 0});
            SetPoint(*target);
        } else {
            Recover();
        }
    } else if (tag == "Spinner") {
        if (SpinnerItem* other = surface->getComponent<SpinnerItem>())
            DrogToSpinner(*other);
        else
            Recover();
    } else if (tag == "Trash") {
        engine::Log::line("Trash");
        if (PointItem* home = point.get()) home->SetPointState(PointItem::kEmpty);
        engine().destroy(object());
    } else {
        Recover();
    }
    if (const GameCtrl* game = GameCtrl::find(engine()))
        for (const auto& ref : game->pointsCtrl)
            if (PointItem* p = ref.get()) p->setSpriteName("3");
    DragItem::onDragRelease(surface);
}

void SpinnerItem::onDragEnd() {
    DragItem::onDragEnd();
    if (PointItem* home = point.get()) object().setParent(&home->object(), true);
}

void SpinnerItem::DrogToSpinner(SpinnerItem& _Spinner) {
    if (ID != _Spinner.ID) {
        Recover();
        return;
    }
    if (ID >= GameCtrl::kHighestSpinnerLevel) {
        // There is no level above the last: refuse the drop rather than lose both spinners.
        engine::Log::line("merge refused: level " + std::to_string(ID) + " is the highest");
        Recover();
        return;
    }
    GameCtrl* const live = GameCtrl::find(engine());
    if (live == nullptr) {
        // Levels, experience and the highest level belong to the game controller.
        engine::Log::line("merge refused: no game controller in this scene");
        Recover();
        return;
    }
    GameCtrl& game = *live;
    const int L = ID + 1;
    ID = L;
    _Spinner.SetSpinner(L);
    if (PointItem* targetPoint = _Spinner.point.get()) targetPoint->SetPointState(L);
    if (PointItem* own = point.get()) own->SetPointState(PointItem::kEmpty);
    engine::Log::line("uis----");

    transform().setPosition(_Spinner.transform().position());
    if (engine::SceneObject* light = engine().instantiate("MergeLight", &_Spinner.object())) {
        if (auto* sprite = light->getComponent<widgets::Sprite>()) sprite->setDepth(1);
        engine().destroy(*light, 0.8f);
    }
    engine().destroy(object());

    if (L == 10) giftBoxForLevelTen();
    if (L == kNewtopLevel) game.OpenNewtopView(L);
    if (game.MaxID < L) {
        // A level never reached before sounds its fanfare over the merge (the new-top view
        // at 11 sounds it as it opens).
        if (L != kNewtopLevel) SoundCtrl::Play(engine(), "NewRecord");
        game.relayOutBoard();
        game.MaxID = L;
    }
    game.AddExperience(L);
    flyExperienceStar(_Spinner);
    TutorialSteps::AfterMerge(game);
    // The highest level and the experience are stored with the two points (the caller's batch).
    game.SaveData();
}

void SpinnerItem::giftBoxForLevelTen() {
    // The gift goes to board-list position 7 when that point is free; dropping it on a taken
    // point would lose what lies there, so it then goes to a random free point, if any.
    GameCtrl* const game = GameCtrl::require(engine(), "SpinnerItem.giftBoxForLevelTen");
    if (game == nullptr) return;
    PointItem* target = game->FreePointPreferring(kGiftBoxPosition);
    if (target == nullptr) {
        engine::Log::line("no free point for the level-10 gift box");
        return;
    }
    BoxCtrl::CreateGiftBox(10, *target);
}

void SpinnerItem::flyExperienceStar(const SpinnerItem& target) {
    engine::SceneObject* star = engine().findWithTag("Star");
    const PointItem* targetPoint = target.point.get();
    if (star == nullptr || targetPoint == nullptr) return;
    engine::SceneObject* flying = engine().instantiate("ExpStar", star);
    if (flying == nullptr) return;
    if (auto* tween = flying->getComponent<widgets::TweenPosition>()) {
        tween->from = targetPoint->transform().localPosition() - star->transform().localPosition();
        tween->play();
    }
    engine().destroy(*flying, 1.5f);
}

void SpinnerItem::dumpFields(nlohmann::json& fields) const {
    fields["ID"] = ID;
    fields["timeCoin"] = timeCoin;
    fields["isDragging"] = isDragging();
}

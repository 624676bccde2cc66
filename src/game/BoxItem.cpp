#include "game/BoxItem.h"

#include <nlohmann/json.hpp>

#include "game/GameCtrl.h"
#include "game/PointItem.h"
#include "game/SoundCtrl.h"
#include "game/SpinnerItem.h"
#include "game/StoredBox.h"
#include "game/TutorialSteps.h"
#include "platform/settings/WriteBatch.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/widgets/ClickListener.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"

namespace {

constexpr float kFallHeight = 720;
constexpr float kFallSeconds = 0.5f;
constexpr float kFrameSeconds = 0.05f;
constexpr int kOpeningFrames = 10;

} // namespace

void BoxItem::onCreate() {
    widgets::ClickListener::get(object()).onClick.connect(*this, [this](engine::SceneObject& go) { OpenBox(go); });
}

void BoxItem::Init(int _sl, PointItem& _point) {
    spinnerLevel = _sl;
    transform().setLocalPosition({0, kFallHeight, 0});
    widgets::TweenPosition::begin(object(), kFallSeconds, {0, 0, 0});
    point = &_point;
    _point.box = this;
    _point.SetPointState(PointItem::kBox);
    callLater(kFallSeconds, &BoxItem::Landed);
}

void BoxItem::Landed() { SoundCtrl::Play(engine(), "BoxLand"); }

void BoxItem::OpenBox(engine::SceneObject&) {
    SoundCtrl::Play(engine(), "BoxOpen");
    startSequence("OpenBoxAnim", OpenBoxAnim());
    engine().destroy(object(), 0.5f);
    GameCtrl* game = GameCtrl::find(engine());
    // The box's point, a box the tutorial drops and its step are stored together.
    settings::WriteBatch batch(engine().settings());
    if (object().tag() == "Gift" && game) game->OpenCollectView(spinnerLevel);
    PointItem* home = point.get();
    if (home != nullptr)
        if (engine::SceneObject* copy = engine().instantiate("Spinner", object().parent()))
            if (auto* spinner = copy->getComponent<SpinnerItem>()) spinner->Init(spinnerLevel, *home);
    if (game) {
        TutorialSteps::AfterBoxOpened(*game);
        game->SaveData();
    }
}

StoredBox BoxItem::stored() const { return StoredBox{object().tag() == "Gift", spinnerLevel}; }

engine::Routine BoxItem::OpenBoxAnim() {
    auto* sprite = object().getComponent<widgets::Sprite>();
    // Off at once, so a box opens only once.
    if (auto* collider = object().getComponent<physics::BoxCollider2D>()) collider->setEnabled(false);
    int i = 1;
    float timer = 0;
    while (i <= kOpeningFrames) {
        timer += engine().time().deltaTime();
        if (timer > kFrameSeconds) {
            timer = 0;
            if (sprite) {
                sprite->setSpriteName("openbox_" + std::to_string(i));
                sprite->makePixelPerfect();
            }
            ++i;
        }
        co_await engine::nextFrame();
    }
}

void BoxItem::dumpFields(nlohmann::json& fields) const { fields["spinnerLevel"] = spinnerLevel; }

#include "game/BangMarkCtrl.h"

#include "game/GameCtrl.h"
#include "game/GoodsCtrl.h"
#include "game/GoodsItem.h"
#include "platform/engine/SceneObject.h"

namespace {

constexpr int kCheapestRow = 2;

} // namespace

void BangMarkCtrl::onCreate() { mark_ = object().child("BangMark"); }

void BangMarkCtrl::onFrame() {
    engine::SceneObject* mark = mark_.get();
    if (mark == nullptr) return;
    const GameCtrl* game = GameCtrl::find(engine());
    const GoodsCtrl* store = game ? game->goodsCtrl.get() : nullptr;
    const GoodsItem* cheapest = store ? store->row(kCheapestRow) : nullptr;
    const bool affordable = cheapest && cheapest->price < game->numCoin;
    if (mark->activeSelf() != affordable) mark->setActive(affordable);
}

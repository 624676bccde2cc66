#include "game/FreeBtnClick.h"

#include "game/GameCtrl.h"
#include "game/GoodsCtrl.h"
#include "game/GoodsItem.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"

void FreeBtnClick::OnClick() {
    const auto level = GoodsItem::LevelOfRowAbove(object());
    GameCtrl* game = GameCtrl::find(engine());
    GoodsCtrl* store = game ? game->goodsCtrl.get() : nullptr;
    if (!level || store == nullptr) {
        engine::Log::line("free offer outside a store row: " + object().path());
        return;
    }
    ID = *level;
    store->ClickFree(ID);
}

#include "game/BuyBtnClick.h"

#include "game/GameCtrl.h"
#include "game/GoodsItem.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"

void BuyBtnClick::OnClick() {
    const auto level = GoodsItem::LevelOfRowAbove(object());
    GameCtrl* game = GameCtrl::find(engine());
    if (!level || game == nullptr) {
        engine::Log::line("BuyBtn outside a store row: " + object().path());
        return;
    }
    ID = *level;
    game->BuyGoods(ID);
}

#include "game/GoodsCtrl.h"

#include <nlohmann/json.hpp>

#include "ads/OrvADManager.h"
#include "game/GameCtrl.h"
#include "game/GoodsItem.h"
#include "game/SDK.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"

namespace {

const char* trueOrFalse(bool value) { return value ? "True" : "False"; }

} // namespace

void GoodsCtrl::Init() {
    engine::SceneObject* rows = object().child(kRowsPath);
    if (rows == nullptr) {
        engine::Log::line("GoodsCtrl: no " + std::string(kRowsPath) + " below " + object().name());
        return;
    }
    for (int k = 0; k < kRows; ++k) {
        engine::SceneObject* copy = engine().instantiate("GoodsBar", rows);
        GoodsItem* item = copy ? copy->getComponent<GoodsItem>() : nullptr;
        goodsItem[static_cast<std::size_t>(k)] = item;
        if (item) item->Init(k + kFirstLevel);
    }
    if (auto* grid = rows->getComponent<widgets::Grid>()) {
        grid->setEnabled(false);
        grid->setEnabled(true);
    }
}

GoodsItem* GoodsCtrl::row(int level) const {
    const int k = level - kFirstLevel;
    if (k < 0 || k >= kRows) return nullptr;
    return goodsItem[static_cast<std::size_t>(k)].get();
}

int GoodsCtrl::RandomAD() {
    const int u = engine().random().range(0, 100);
    if (u <= 10) return 4;
    if (u <= 40) return 5;
    if (u <= 70) return 6;
    return 7;
}

void GoodsCtrl::RefreshInterface() {
    GameCtrl* const live = GameCtrl::require(engine(), "GoodsCtrl.RefreshInterface");
    if (live == nullptr) return;
    GameCtrl& game = *live;
    const int r = RandomAD();
    if (game.MaxID <= 5 && !game.isGoodsFreeBtnHaveOne) {
        if (GoodsItem* first = goodsItem[0].get()) first->isAD = true;
        game.isGoodsFreeBtnHaveOne = true;
    }
    if (game.MaxID >= 6) redrawRows(game, r);
    showAffordable(game.numCoin, true);
}

void GoodsCtrl::redrawRows(GameCtrl& game, int r) {
    // Four levels below the top at first, then four to seven below it.
    const int target = game.MaxID <= 8 ? game.MaxID - 6 : game.MaxID - 2 - r;
    const std::string adLine = std::string("===isGoodsAD") + trueOrFalse(game.isGoodsAD);
    for (int k = 0; k < kRows; ++k) {
        engine::Log::line(adLine);
        GoodsItem* item = goodsItem[static_cast<std::size_t>(k)].get();
        if (!game.isGoodsFreeBtnHaveOne && k == target) {
            engine::Log::line("sss" + std::to_string(k));
            if (item) item->isAD = true;
            game.isGoodsFreeBtnHaveOne = true;
        }
        if (item) item->RefreshInterface();
    }
}

void GoodsCtrl::showAffordable(const CoinAmount& balance, bool evenIfUnchanged) {
    if (!evenIfUnchanged && balance == affordableFor_) return;
    affordableFor_ = balance;
    for (const auto& ref : goodsItem)
        if (GoodsItem* item = ref.get()) item->ShowAffordable(balance);
}

void GoodsCtrl::ClickFree(int _id) {
    // No video for a box that has nowhere to go.
    if (GameCtrl* game = GameCtrl::find(engine()); game && !game->HasFreePoint()) {
        game->OpenSorryInsteadOfStore(GameCtrl::kSorryNoPoint);
        return;
    }
    adId = _id;
    engine::Ref<GoodsCtrl> self(*this);
    OrvADManager::ShowVideo(engine(), [self] {
        if (GoodsCtrl* store = self.get()) store->ADCallBack();
    });
}

void GoodsCtrl::ADCallBack() {
    SDK::StoreFreeAD(engine());
    // The offer is shown as free, so its reward is the free delivery, not a purchase.
    if (GameCtrl* game = GameCtrl::find(engine())) game->FreeGoods(adId);
}

void GoodsCtrl::onCreate() {
    if (engine::SceneObject* text = object().child("StoreCoinText")) storeCoinText_ = text->getComponent<widgets::Label>();
}

void GoodsCtrl::onStart() { engine::Log::line("GoodsCtrl"); }

void GoodsCtrl::onFrame() {
    const GameCtrl* game = GameCtrl::find(engine());
    widgets::Label* label = storeCoinText_.get();
    if (game == nullptr || !game->isOpenStore) return;
    showAffordable(game->numCoin, false);
    if (label == nullptr) return;
    ShortCoinText(game->numCoin, shownBalance_);
    label->setText(shownBalance_.view());
}

void GoodsCtrl::dumpFields(nlohmann::json& fields) const {
    Component::dumpFields(fields);
    fields["adId"] = adId;
}

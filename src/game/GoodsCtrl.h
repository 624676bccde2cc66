#pragma once
#include <array>

#include "coin/CoinAmount.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace widgets {
class Label;
}

class GameCtrl;
class GoodsItem;

// The store window: one row per spinner level from 2 to 40, at most one of them carrying
// a free offer paid by a rewarded video, and its own balance label while open.
class GoodsCtrl : public engine::Component {
public:
    static constexpr int kFirstLevel = 2;
    static constexpr int kRows = 39;
    // The rows' grid, below the window's scroll view.
    static constexpr const char* kRowsPath = "GoodsList/GoodsScrollView";

    std::array<engine::Ref<GoodsItem>, kRows> goodsItem;
    float timeSize = 1;
    int adId = 0;

    void Init();
    void RefreshInterface();
    int RandomAD();
    void ClickFree(int _id);
    void ADCallBack();

    // The row of that level, or nullptr outside 2..40.
    GoodsItem* row(int level) const;

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    // Greys the rows the balance cannot pay, when the balance moved since the last time.
    void showAffordable(const CoinAmount& balance, bool evenIfUnchanged);
    // Chooses the offer when none is out and redraws every row (from MaxID 6 on).
    void redrawRows(GameCtrl& game, int r);

    engine::Ref<widgets::Label> storeCoinText_;
    CoinAmount affordableFor_;
    CoinText shownBalance_;   // reused: the label is rewritten every frame
};

#pragma once
#include "coin/CoinAmount.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/DragItem.h"

namespace widgets {
class Sprite;
}

class PointItem;

// A spinner on the board: it turns at the shared speed, pays its level's output every time
// more than 3 s have gathered, and is dragged to move, merge or throw it away.
class SpinnerItem : public widgets::DragItem {
public:
    int ID = 1;
    engine::Ref<PointItem> point;
    CoinAmount threeSecondOutputDecimal;

    void Init(int _id, PointItem& _point);
    void SetSpinner(int _id);
    void SetPoint(PointItem& _point);
    void Recover();
    void AddCoin();
    void DrogToSpinner(SpinnerItem& _Spinner);

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onCreate() override;
    void onFrame() override;
    void onDragStart() override;
    void onDragRelease(engine::SceneObject* surface) override;
    void onDragEnd() override;

private:
    void giftBoxForLevelTen();
    void flyExperienceStar(const SpinnerItem& target);

    engine::Ref<widgets::Sprite> icon;
    float timeCoin = 0;
    engine::Ref<engine::SceneObject> objCoinUp;
    bool isAddSpeed = false;
};

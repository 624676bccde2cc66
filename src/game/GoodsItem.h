#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/CoinAmount.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace widgets {
class Label;
class Sprite;
}
class CoinCeiling;

// One row of the store: the spinner level it sells, its price (dearer with every purchase)
// and whether it is locked or carries the free offer. Only the count of purchases is stored
// (under "BuyNum_" + level); the price is worked out from it again at each start.
class GoodsItem : public engine::Component {
public:
    engine::Ref<widgets::Sprite> icon;
    std::string nameGoods;
    CoinAmount price;
    CoinAmount priceBasic;
    int ID = 0;
    int BuyNum = 0;
    bool isAD = false;
    bool isLock = true;
    engine::Ref<widgets::Label> pText;

    static constexpr const char* kRowPrefix = "Goods_";

    void Init(int _id);
    void RefreshInterface();
    void ChangePrice();
    // The price after one more purchase; without a ceiling it throws past the largest amount.
    static CoinAmount NextPrice(const CoinAmount& price, CoinCeiling* ceiling);

    static std::string BuyNumKey(int level) { return "BuyNum_" + std::to_string(level); }
    // The level a row's name carries ("Goods_7" -> 7): the text after the first "_".
    static std::optional<int> LevelOfRow(std::string_view rowName);
    // The level of the row a button sits in (its parent), when it sits in one.
    static std::optional<int> LevelOfRowAbove(const engine::SceneObject& button);

    void dumpFields(nlohmann::json& fields) const override;

private:
    void show(const char* childName, bool shown) const;
};

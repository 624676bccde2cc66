#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "coin/CoinAmount.h"
#include "platform/core/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace widgets {
class Label;
class Sprite;
}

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

    // The row's looks, which the scene sets: a buy button the balance cannot pay shows this
    // picture with its price in the muted colour (a tap still says why it cannot buy), and the
    // price moves left by offerRoom while the free offer sits beside the buy button.
    std::string greyedBuyPicture;
    render::Color mutedPriceColour;
    float offerRoom = 0;

    static constexpr const char* kRowPrefix = "Goods_";

    void Init(int _id);
    void RefreshInterface();
    void ChangePrice();
    // Greys the buy button while `balance` cannot pay the price; written only when that changes.
    void ShowAffordable(const CoinAmount& balance);

    static std::string BuyNumKey(int level) { return "BuyNum_" + std::to_string(level); }
    // The level a row's name carries ("Goods_7" -> 7): the text after the first "_".
    static std::optional<int> LevelOfRow(std::string_view rowName);
    // The level of the row a button sits in (its parent), when it sits in one.
    static std::optional<int> LevelOfRowAbove(const engine::SceneObject& button);

    void dumpFields(nlohmann::json& fields) const override;

private:
    void show(const char* childName, bool shown) const;
    // Makes room for the free offer beside the buy button while it shows.
    void placePrice();
    void setChildX(const char* childName, float x) const;

    // What the template gave, so the affordable look can come back.
    std::string buyPicture_;
    render::Color priceColour_;
    float plateX_ = 0;
    float priceX_ = 0;
    std::optional<bool> affordableShown_;
};

#include "game/GoodsItem.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/Balance.h"
#include "game/GameCtrl.h"
#include "platform/engine/Engine.h"
#include "platform/settings/StoredSettings.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace {

constexpr int kOpenRowDepth = 7;

} // namespace

std::optional<int> GoodsItem::LevelOfRow(std::string_view rowName) {
    const auto underscore = rowName.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    const std::string_view tail = rowName.substr(underscore + 1);
    int level = 0;
    const auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), level);
    if (error != std::errc() || end != tail.data() + tail.size() || tail.empty()) return std::nullopt;
    return level;
}

std::optional<int> GoodsItem::LevelOfRowAbove(const engine::SceneObject& button) {
    const engine::SceneObject* row = button.parent();
    return row ? LevelOfRow(row->name()) : std::nullopt;
}

void GoodsItem::Init(int _id) {
    ID = _id;
    nameGoods = kRowPrefix + std::to_string(ID);
    settings::StoredSettings& store = engine().settings();
    BuyNum = store.getInt(BuyNumKey(ID), 0);
    const Balance& balance = Balance::of(engine());
    priceBasic = balance.basePriceOf(ID) * CoinAmount(1000);
    // The price the purchases reached: the same steps as in play, so a restart changes
    // no price. Past the largest amount no price can follow (the step throws first, some
    // 430 purchases in).
    try {
        if (BuyNum < 0) throw std::domain_error("negative");
        price = priceBasic;
        for (int n = 0; n < BuyNum; ++n) price = balance.nextPrice(price, nullptr);
    } catch (const std::exception&) {
        engine::Log::line("stored " + BuyNumKey(ID) + " = " + std::to_string(BuyNum) + " gives no price; using 0");
        BuyNum = 0;
        price = priceBasic;
    }
    if (engine::SceneObject* buy = object().child("BuyBtn"))
        if (auto* picture = buy->getComponent<widgets::Sprite>()) buyPicture_ = picture->spriteName();
    if (engine::SceneObject* text = object().child("price")) {
        priceX_ = text->transform().localPosition().x;
        if (auto* label = text->getComponent<widgets::Label>()) priceColour_ = label->color();
    }
    if (engine::SceneObject* plate = object().child("bg")) plateX_ = plate->transform().localPosition().x;
    RefreshInterface();
}

void GoodsItem::show(const char* childName, bool shown) const {
    if (engine::SceneObject* c = object().child(childName)) c->setActive(shown);
}

void GoodsItem::RefreshInterface() {
    GameCtrl* const live = GameCtrl::require(engine(), "GoodsItem.RefreshInterface");
    if (live == nullptr) return;
    GameCtrl& game = *live;
    object().setName(nameGoods);
    isLock = game.MaxID < ID + Balance::of(engine()).store.opensLevelsBelow && !(ID == 2 && !game.isGoodsFreeBtnHaveOne);
    engine::SceneObject* spinner = object().child("spinner");
    icon = spinner ? spinner->getComponent<widgets::Sprite>() : nullptr;
    if (widgets::Sprite* picture = icon.get()) {
        picture->setSpriteName("Spinner_" + std::to_string(ID));
        picture->makePixelPerfect();
    }
    engine::SceneObject* priceObject = object().child("price");
    pText = priceObject ? priceObject->getComponent<widgets::Label>() : nullptr;
    show("free", isAD);
    placePrice();
    if (isLock) {
        show("spinner", false);
        show("price", false);
        show("grybox", true);
        show("lock", true);
        show("BuyBtn", false);
        return;
    }
    show("spinner", true);
    if (widgets::Label* label = pText.get()) game.UpdateText(price, *label);
    show("price", true);
    show("bg", true);
    show("grybox", false);
    show("lock", false);
    if (auto* own = object().getComponent<widgets::Sprite>()) own->setDepth(kOpenRowDepth);
    show("BuyBtn", true);
}

void GoodsItem::setChildX(const char* childName, float x) const {
    engine::SceneObject* c = object().child(childName);
    if (c == nullptr) return;
    engine::Vec3 at = c->transform().localPosition();
    at.x = x;
    c->transform().setLocalPosition(at);
}

void GoodsItem::placePrice() {
    const float shift = isAD ? offerRoom : 0;
    setChildX("bg", plateX_ - shift);
    setChildX("price", priceX_ - shift);
}

void GoodsItem::ShowAffordable(const CoinAmount& balance) {
    const bool affordable = balance >= price;
    if (affordableShown_ == affordable) return;
    affordableShown_ = affordable;
    if (engine::SceneObject* buy = object().child("BuyBtn"))
        if (auto* picture = buy->getComponent<widgets::Sprite>(); picture && !greyedBuyPicture.empty())
            picture->setSpriteName(affordable ? buyPicture_ : greyedBuyPicture);
    if (widgets::Label* label = pText.get()) label->setColor(affordable ? priceColour_ : mutedPriceColour);
}

void GoodsItem::ChangePrice() {
    // A row outside any game (a bare one in a test) steps by the built-in balance, without a ceiling.
    GameCtrl* game = isAttached() ? GameCtrl::require(engine(), "GoodsItem.ChangePrice") : nullptr;
    const Balance& balance = isAttached() ? Balance::of(engine()) : *Balance::builtIn();
    price = balance.nextPrice(price, game ? &game->coinCeiling : nullptr);
    if (widgets::Label* label = pText.get(); label && game) game->UpdateText(price, *label);
}

void GoodsItem::dumpFields(nlohmann::json& fields) const {
    fields["ID"] = ID;
    fields["nameGoods"] = nameGoods;
    fields["price"] = price.toString();
    fields["BuyNum"] = BuyNum;
    fields["isAD"] = isAD;
    fields["isLock"] = isLock;
    fields["affordable"] = affordableShown_.value_or(true);
}

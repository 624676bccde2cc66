#include "content/game/EconomyViews.h"

#include "content/ContentKit.h"
#include "content/art/SpriteNames.h"
#include "content/game/GameViews.h"
#include "game/BangMarkCtrl.h"
#include "game/BuyBtnClick.h"
#include "game/FreeBtnClick.h"
#include "game/GainCtrl.h"
#include "game/GameCtrl.h"
#include "game/GoodsCtrl.h"
#include "game/GoodsItem.h"
#include "game/SoundCue.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/widgets/ClickListener.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"

namespace content {
namespace {

using namespace kit;

// Windows draw from 40 up (GameViews); everything that takes a tap in them sits above the
// shade's 40, so the list scrolls above it and the buttons above the list.
constexpr int kWindowText = 44;
constexpr int kListDepth = 42;
constexpr int kRowDepth = 6;
constexpr int kRowPicture = 44;
constexpr int kRowButton = 45;
constexpr int kRowButtonText = 46;
constexpr int kOfferButton = 47;
constexpr int kOfferButtonText = 48;
constexpr int kBoostEffectDepth = 60;

constexpr int kStoreWidth = 660;
constexpr int kStoreHeight = 1100;
constexpr int kListWidth = 620;
constexpr int kListHeight = 860;
constexpr float kListY = -70;
constexpr int kRowWidth = 600;
constexpr int kRowHeight = 140;
constexpr float kRowPitch = 150;
constexpr float kIconX = -215;
constexpr float kPlateX = -25;
constexpr int kPlateWidth = 180;
constexpr float kButtonX = 215;
constexpr int kButtonWidth = 130;
constexpr int kButtonHeight = 90;
// While the free offer is out it sits between the price and the buy button, which moves the
// price this far left.
constexpr float kOfferX = 88;
constexpr int kOfferWidth = 112;
constexpr float kOfferRoom = 40;
const render::Color kMutedPrice = render::Color::hex(0xa49cc0);

// The game controller's operation, once the controller exists (it is added after its children).
template <class F>
std::function<void()> onGame(engine::Engine& engine, F operation) {
    return [&engine, operation] {
        if (GameCtrl* game = GameCtrl::find(engine)) operation(*game);
    };
}

widgets::Label& caption(engine::SceneObject& parent, const char* text, float x, float fontSize, int depth, int width) {
    engine::SceneObject& words = child(parent, "Text", x, 0);
    auto& l = label(words, text, fontSize, kWhite, depth, width, 60);
    l.bold = true;
    l.outline = true;
    return l;
}

void addCornerClose(engine::SceneObject& view, const char* name, float x, float y, std::function<void()> action) {
    engine::SceneObject& close = child(view, name, x, y);
    sprite(close, sprites::kButtonClose, kWindowText, 72, 72);
    onTap(close, 80, 80, std::move(action));
}

} // namespace

void buildStoreWindow(engine::SceneObject& view) {
    buildWindow(view, "商店", kStoreWidth, kStoreHeight);
    view.addComponent<GoodsCtrl>();

    engine::SceneObject& bar = child(view, "StoreCoinBar", 0, 420);
    sprite(bar, sprites::kCoinBar, kWindowText - 2, 300, 64);
    engine::SceneObject& coin = child(view, "StoreCoinIcon", -120, 420);
    sprite(coin, sprites::kCoin, kWindowText - 1, 52, 52);
    engine::SceneObject& balance = child(view, "StoreCoinText", 20, 420);
    auto& text = label(balance, "0.00", 34, kWhite, kWindowText, 220, 52);
    text.bold = true;
    text.outline = true;

    addCornerClose(view, "CloseBtn", kStoreWidth / 2.0f - 40, kStoreHeight / 2.0f - 40,
                   onGame(view.engine(), [](GameCtrl& game) { game.CloseStore(); }));

    // The rows' grid scrolls inside the list's window; drags on a row's free space reach it.
    engine::SceneObject& list = child(view, "GoodsList", 0, kListY);
    auto& scroll = list.addComponent<widgets::ScrollView>();
    scroll.setSize(kListWidth, kListHeight);
    scroll.setDepth(kListDepth);
    list.addComponent<physics::BoxCollider2D>().size = {kListWidth, kListHeight};
    engine::SceneObject& rows = child(list, "GoodsScrollView", 0, kListHeight / 2.0f - kRowPitch / 2);
    auto& grid = rows.addComponent<widgets::Grid>();
    grid.cellWidth = kRowWidth;
    grid.cellHeight = kRowPitch;
    grid.cellsPerLine = 1;
}

void buildGoodsBar(engine::SceneObject& row) {
    sprite(row, sprites::kRow, kRowDepth, kRowWidth, kRowHeight);
    auto& goods = row.addComponent<GoodsItem>();
    goods.greyedBuyPicture = sprites::kButtonGrey;
    goods.mutedPriceColour = kMutedPrice;
    goods.offerRoom = kOfferRoom;

    engine::SceneObject& icon = child(row, "spinner", kIconX, 0);
    auto& picture = sprite(icon, "Spinner_1", kRowPicture);
    addLevelBadge(icon, picture, 40, -36, kRowPicture + 1);
    engine::SceneObject& grey = child(row, "grybox", kIconX, 0);
    sprite(grey, sprites::kGreyBox, kRowPicture, 104, 104);

    engine::SceneObject& plate = child(row, "bg", kPlateX, 0);
    sprite(plate, sprites::kCoinBar, kRowPicture, kPlateWidth, 64);
    engine::SceneObject& coin = child(plate, "coin", -kPlateWidth / 2.0f + 28, 0);
    sprite(coin, sprites::kCoin, kRowPicture + 1, 44, 44);
    plate.setActive(false);
    engine::SceneObject& price = child(row, "price", kPlateX + 24, 0);
    auto& amount = label(price, "0.00", 30, kWhite, kRowButtonText, kPlateWidth - 64, 50);   // inside the plate, past its coin
    amount.bold = true;
    amount.outline = true;

    engine::SceneObject& buy = child(row, "BuyBtn", kButtonX, 0);
    buy.setTag("BuyBtn");
    sprite(buy, sprites::kButtonGreen, kRowButton, kButtonWidth, kButtonHeight);
    caption(buy, "购买", 0, 32, kRowButtonText, kButtonWidth - 20);
    auto& buyClick = buy.addComponent<BuyBtnClick>();
    engine::Ref<BuyBtnClick> buyRef(buyClick);
    onTap(buy, kButtonWidth, kButtonHeight, [buyRef] {
        if (BuyBtnClick* c = buyRef.get()) c->OnClick();
    });

    engine::SceneObject& lock = child(row, "lock", kButtonX, 0);
    sprite(lock, sprites::kButtonGrey, kRowButton, kButtonWidth, kButtonHeight);
    engine::SceneObject& padlock = child(lock, "icon");
    sprite(padlock, sprites::kLock, kRowButtonText, 42, 48);
    engine::SceneObject& hint = child(lock, "Text", -kButtonX - 10, 0);
    auto& locked = label(hint, "未解锁", 30, kInk, kRowButtonText, 200, 50);
    locked.bold = true;

    // The free offer sits beside the buy button, so the player sees both ways to get the spinner.
    engine::SceneObject& offer = child(row, "free", kOfferX, 0);
    offer.setTag("Free");
    sprite(offer, sprites::kButtonOrange, kOfferButton, kOfferWidth, kButtonHeight);
    engine::SceneObject& video = child(offer, "icon", -30, 0);
    sprite(video, sprites::kVideoIcon, kOfferButtonText, 32, 26);
    caption(offer, "免费", 17, 25, kOfferButtonText, 60);
    auto& freeClick = offer.addComponent<FreeBtnClick>();
    engine::Ref<FreeBtnClick> freeRef(freeClick);
    onTap(offer, kOfferWidth, kButtonHeight, [freeRef] {
        if (FreeBtnClick* c = freeRef.get()) c->OnClick();
    });
    offer.setActive(false);
}

void buildGainView(engine::SceneObject& gain) {
    auto& gainCtrl = gain.addComponent<GainCtrl>();
    engine::Ref<GainCtrl> ref(gainCtrl);
    const auto bound = [ref](void (GainCtrl::*operation)()) {
        return [ref, operation] {
            if (GainCtrl* g = ref.get()) (g->*operation)();
        };
    };

    engine::SceneObject& window = child(gain, "GainWindow");
    buildWindow(window, "离线收益", 560, 700);
    engine::SceneObject& message = child(window, "Message", 0, 170);
    auto& words = label(message, "离开期间，转盘为你赚到了", 32, kInk, kWindowText, 460, 90);
    words.wrap = true;
    engine::SceneObject& coin = child(window, "Coin", -140, 50);
    sprite(coin, sprites::kCoinPile, kWindowText, 96, 96);
    engine::SceneObject& amount = child(window, "Label", 40, 50);
    auto& earned = label(amount, "0.00", 56, kGold, kWindowText, 280, 80);
    earned.bold = true;
    earned.outline = true;

    // The video pays double, so it is the big bright button; taking them at once the plain one.
    engine::SceneObject& video = child(window, "GainVideoBtn", 0, -90);
    sprite(video, sprites::kButtonOrange, kWindowText, 380, 96);
    engine::SceneObject& videoIcon = child(video, "icon", -110, 0);
    sprite(videoIcon, sprites::kVideoIcon, kWindowText + 1, 54, 44);
    caption(video, "双倍领取", 30, 36, kWindowText + 1, 240);
    onTap(video, 380, 96, bound(&GainCtrl::AddGainCoin));

    engine::SceneObject& once = child(window, "GainDirectBtn", 0, -210);
    sprite(once, sprites::kButtonGreen, kWindowText, 300, 84);
    caption(once, "直接领取", 0, 30, kWindowText + 1, 260);
    onTap(once, 300, 84, bound(&GainCtrl::AddGainCoinAddition));

    addCornerClose(window, "GainCloseBtn", 240, 310, bound(&GainCtrl::CloseGain));
    window.setActive(false);
}

void buildVideoButton(engine::SceneObject& button) {
    sprite(button, sprites::kButtonVideo, 10);
    auto& idle = button.addComponent<widgets::TweenScale>();
    idle.from = {1, 1, 1};
    idle.to = {1.08f, 1.08f, 1};
    idle.duration = 0.6f;
    idle.style = widgets::Tween::Style::PingPong;
    onTap(button, 120, 120, onGame(button.engine(), [](GameCtrl& game) { game.Addition(); }));
    engine::SceneObject& name = child(button, "Caption", 0, -72);
    auto& words = label(name, "双倍金币", 24, kWhite, 11, 140, 36);
    words.bold = true;
    words.outline = true;

    // While a boost runs the cover shows the time left and takes the button's taps.
    engine::SceneObject& cover = child(button, "zhezhao");
    // The button's own disc, darkened, so the cover has its shape.
    auto& dim = sprite(cover, sprites::kButtonVideo, 12);
    dim.setColor({0, 0, 0, 0.55f});
    cover.addComponent<physics::BoxCollider2D>().size = {120, 120};
    widgets::ClickListener::get(cover);
    engine::SceneObject& left = child(cover, "Label");
    auto& time = label(left, "0:00", 34, kWhite, 13, 110, 50);
    time.bold = true;
    time.outline = true;
    cover.setActive(false);
}

void buildStoreButton(engine::SceneObject& button) {
    button.setTag("StoreBtn");
    sprite(button, sprites::kButtonStore, 10);
    onTap(button, 120, 120, onGame(button.engine(), [](GameCtrl& game) { game.OpenStore(); }));
    // The "!" badge: the cheapest row is affordable.
    engine::SceneObject& badge = child(button, "BangMark", 42, 42);
    sprite(badge, sprites::kBangMark, 11);
    badge.setActive(false);
    button.addComponent<BangMarkCtrl>();
}

void buildDoubleGoldView(engine::SceneObject& root) {
    engine::SceneObject& picture = child(root, "icon", 0, 160);
    sprite(picture, sprites::kDoubleGold, kBoostEffectDepth, 240, 240);
    auto& pop = picture.addComponent<widgets::TweenScale>();
    pop.from = {0.4f, 0.4f, 1};
    pop.to = {1, 1, 1};
    pop.duration = 0.25f;
    engine::SceneObject& words = child(root, "Text", 0, 20);
    root.addComponent<SoundCue>().effect = "BoostStart";
    auto& text = label(words, "金币翻倍！", 48, kGold, kBoostEffectDepth + 1, 400, 70);
    text.bold = true;
    text.outline = true;
}

} // namespace content

#include "PlayerHands.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "PlayerTally.h"
#include "game/GainCtrl.h"
#include "game/GameCtrl.h"
#include "game/GoodsCtrl.h"
#include "game/GoodsItem.h"
#include "game/PointItem.h"
#include "game/SpinnerItem.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Engine.h"
#include "platform/host/ScriptHost.h"
#include "platform/widgets/ScrollView.h"
#include "spinyard/GameSession.h"
#include "spinyard/ObjectPosition.h"

namespace sim {
namespace {

// The views a new level or a refused purchase opens, each closed with its "CloseBtn".
constexpr const char* kViews[] = {"NewtopView", "SorryView", "CollectanView"};
// The captions of the shell panels' buttons that let a player back into the game.
constexpr std::string_view kBackToGame[] = {"确认", "好的", "继续游戏"};

// A shown, usable button below `object` whose caption lets the player back, or nullptr.
canvas::Button* backToGameButton(engine::SceneObject& object) {
    if (!object.activeSelf()) return nullptr;
    if (auto* button = object.getComponent<canvas::Button>(); button && button->enabled() && button->interactable())
        if (const auto* caption = object.getComponentInChildren<canvas::Text>())
            if (std::find(std::begin(kBackToGame), std::end(kBackToGame), caption->text) != std::end(kBackToGame))
                return button;
    for (const auto& child : object.children())
        if (canvas::Button* found = backToGameButton(*child)) return found;
    return nullptr;
}
// Where a drag on the store's list starts: over a row's picture, which has no handler of its own.
constexpr float kListGripX = -215;
constexpr int kMostScrolls = 8;
constexpr float kRowMargin = 80;

bool shown(const engine::SceneObject* object) { return object != nullptr && object->activeInHierarchy(); }

} // namespace

PlayerHands::PlayerHands(app::GameSession& session, PlayerTally& tally, float frameSeconds)
    : session_(session), tally_(tally), frameSeconds_(frameSeconds),
      pointer_(session.engine(), [&session, frameSeconds] { session.frame(frameSeconds); }) {
    spinners_.reserve(32);
}

engine::Engine& PlayerHands::engine() const { return session_.engine(); }

GameCtrl* PlayerHands::game() const { return GameCtrl::find(session_.engine()); }

void PlayerHands::tap(const engine::SceneObject& object) {
    pointer_.tap(object);
    settleHostCalls();
}

void PlayerHands::settleHostCalls() {
    host::ScriptHost* host = session_.scriptHost();
    if (host == nullptr || host->calls().empty()) return;
    // Copied out first: the reward may ask for the next video.
    std::vector<host::ScriptHost::Call> calls = host->calls();
    host->clearCalls();
    for (const auto& call : calls) {
        if (call.method == "ShowADOnPlay") ++tally_.adsOnPlay;
        else if (call.method == "ShowADOnPause") ++tally_.adsOnPause;
        else if (call.method.starts_with("ShowAD")) ++tally_.adsOther;
        if (call.method != "ShowVideo" || call.args.size() != 3) continue;
        ++tally_.videos;
        if (videoPlacement_) ++(tally_.*videoPlacement_);
        engine().messages().post({call.args[0], call.args[1], call.args[2]});
        session_.frame(frameSeconds_);
    }
}

bool PlayerHands::takeOfflineEarnings(BotHabits::Offline choice) {
    engine::SceneObject* gain = engine().findObject("Gain");
    engine::SceneObject* window = gain ? gain->child("GainWindow") : nullptr;
    if (!shown(window)) return false;
    const GainCtrl* earnings = gain->getComponent<GainCtrl>();
    const double amount = earnings ? earnings->GainCoin.toFloat() : 0.0;
    struct Way {
        const char* button;
        double paid;
    };
    const Way way = choice == BotHabits::Offline::Direct  ? Way{"GainDirectBtn", amount}
                    : choice == BotHabits::Offline::Video ? Way{"GainVideoBtn", 2 * amount}
                                                          : Way{"GainCloseBtn", 0};
    engine::SceneObject* button = window->child(way.button);
    if (button == nullptr) return false;
    videoPlacement_ = &PlayerTally::videosOffline;
    tap(*button);
    videoPlacement_ = nullptr;
    if (!shown(window)) tally_.fromOffline += way.paid;
    return true;
}

bool PlayerHands::confirmShellPanel() {
    // The topmost canvas first: a panel below another cannot take the tap.
    canvas::Button* top = nullptr;
    int topOrder = 0;
    for (const auto& root : engine().roots()) {
        const auto* layer = root->getComponent<canvas::Canvas>();
        if (layer == nullptr || !root->activeSelf()) continue;
        canvas::Button* button = backToGameButton(*root);
        if (button != nullptr && (top == nullptr || layer->sortingOrder() > topOrder)) {
            top = button;
            topOrder = layer->sortingOrder();
        }
    }
    if (top == nullptr) return false;
    tap(top->object());
    return true;
}

bool PlayerHands::closeViews() {
    if (confirmShellPanel()) return true;
    const GameCtrl* g = game();
    if (g == nullptr) return false;
    for (const auto& child : g->object().children()) {
        if (!child->activeSelf()) continue;
        const bool isView = std::any_of(std::begin(kViews), std::end(kViews),
                                        [&](const char* name) { return child->name() == name; });
        if (!isView) continue;
        if (engine::SceneObject* close = child->child("CloseBtn"); shown(close)) {
            tap(*close);
            return true;
        }
    }
    return false;
}

int PlayerHands::openBoxes() {
    GameCtrl* g = game();
    if (g == nullptr) return 0;
    int opened = 0;
    for (const auto& ref : g->pointsCtrl) {
        PointItem* point = ref.get();
        if (point == nullptr || point->isHaveItem != PointItem::kBox || !point->object().activeInHierarchy()) continue;
        for (const char* name : {"Box", "GiftBox"}) {
            engine::SceneObject* box = point->object().child(name);
            if (!shown(box)) continue;
            const engine::Ref<engine::SceneObject> watched(box);
            tap(*box);
            if (!watched || !watched->activeInHierarchy() || point->isHaveItem != PointItem::kBox) {
                ++opened;
                ++tally_.boxes;
            }
            break;
        }
    }
    return opened;
}

void PlayerHands::collectSpinners() {
    spinners_.clear();
    const GameCtrl* g = game();
    if (g == nullptr) return;
    for (const auto& ref : g->pointsCtrl) {
        const PointItem* point = ref.get();
        if (point == nullptr || point->isHaveItem < 1 || !point->object().activeInHierarchy()) continue;
        if (SpinnerItem* s = point->spinner.get(); s && s->object().activeInHierarchy()) spinners_.push_back(s);
    }
    std::stable_sort(spinners_.begin(), spinners_.end(), [](const SpinnerItem* a, const SpinnerItem* b) { return a->ID < b->ID; });
}

bool PlayerHands::trashLowestWhenStuck() {
    if (boardHasRoom()) return false;
    collectSpinners();
    if (spinners_.empty()) return false;
    for (std::size_t i = 1; i < spinners_.size(); ++i)
        if (spinners_[i - 1]->ID == spinners_[i]->ID && spinners_[i]->ID < GameCtrl::kHighestSpinnerLevel) return false;
    engine::SceneObject* trash = engine().findObject("Trash");
    if (!shown(trash)) return false;
    SpinnerItem* lowest = spinners_.front();
    const engine::Ref<SpinnerItem> thrown(lowest);
    const double worth = rowPriceOf(lowest->ID);
    pointer_.drag(lowest->object(), *trash);
    settleHostCalls();
    if (!thrown || !thrown->object().activeInHierarchy()) {
        ++tally_.trashes;
        tally_.coinsTrashed += worth;
    }
    return true;
}

bool PlayerHands::mergeLowestPair() {
    if (game() == nullptr) return false;
    collectSpinners();
    for (std::size_t i = 1; i < spinners_.size(); ++i) {
        SpinnerItem* from = spinners_[i - 1];
        SpinnerItem* onto = spinners_[i];
        if (from->ID != onto->ID || from->ID >= GameCtrl::kHighestSpinnerLevel) continue;
        const int level = onto->ID;
        const engine::Ref<SpinnerItem> target(onto);
        pointer_.drag(from->object(), onto->object());
        settleHostCalls();
        if (target && target->ID == level + 1) ++tally_.merges;
        return true;
    }
    return false;
}

bool PlayerHands::boardHasRoom() const {
    const GameCtrl* g = game();
    return g != nullptr && g->HasFreePoint();
}

bool PlayerHands::openStore() {
    GameCtrl* g = game();
    if (g == nullptr) return false;
    engine::SceneObject* window = g->object().child("StoreWindow");
    if (shown(window)) return true;
    engine::SceneObject* button = engine().findObject("StoreBtn");
    if (!shown(button)) return false;
    tap(*button);
    return shown(window);
}

void PlayerHands::closeStore() {
    GameCtrl* g = game();
    engine::SceneObject* window = g ? g->object().child("StoreWindow") : nullptr;
    if (!shown(window)) return;
    if (engine::SceneObject* close = window->child("CloseBtn"); shown(close)) tap(*close);
}

bool PlayerHands::bringIntoView(const GoodsItem& row) {
    GameCtrl* g = game();
    engine::SceneObject* list = g ? g->object().child("StoreWindow/GoodsList") : nullptr;
    const widgets::ScrollView* view = list ? list->getComponent<widgets::ScrollView>() : nullptr;
    if (view == nullptr) return false;
    const engine::Ref<GoodsItem> watched(const_cast<GoodsItem*>(&row));
    float lastRowY = std::numeric_limits<float>::quiet_NaN();
    for (int attempt = 0; attempt < kMostScrolls && watched; ++attempt) {
        const engine::Vec2 centre = app::designPositionOf(*list);
        const float rowY = app::designPositionOf(row.object()).y;
        const float reach = static_cast<float>(view->height()) / 2 - kRowMargin;
        if (std::abs(rowY - centre.y) <= reach) return true;
        // The list is at its end (the first or the last row): as far in as the row comes, it
        // takes a tap while its centre is inside the window.
        if (rowY == lastRowY) return std::abs(rowY - centre.y) < static_cast<float>(view->height()) / 2;
        lastRowY = rowY;
        // The content follows the finger: moving it by (centre - row) brings the row to the middle.
        const float move = std::clamp(centre.y - rowY, -reach, reach);
        const engine::Vec2 from{centre.x + kListGripX, centre.y - move / 2};
        const engine::Vec2 to{from.x, from.y + move};
        pointer_.drag(engine().viewport().worldToScreen(from), engine().viewport().worldToScreen(to));
    }
    return false;
}

double PlayerHands::rowPriceOf(int level) const {
    const GameCtrl* g = game();
    const GoodsCtrl* store = g ? g->goodsCtrl.get() : nullptr;
    if (store != nullptr)
        for (const auto& ref : store->goodsItem)
            if (const GoodsItem* row = ref.get(); row && row->ID == level) return row->price.toFloat();
    return 0;
}

bool PlayerHands::tapDropper() {
    GameCtrl* g = game();
    engine::SceneObject* button = g ? g->object().child("boxCtrl/DropBtn") : nullptr;
    if (!shown(button)) return false;
    tap(*button);
    ++tally_.dropperTaps;
    return true;
}

bool PlayerHands::buyAffordable(Pick pick) {
    GameCtrl* g = game();
    const GoodsCtrl* store = g ? g->goodsCtrl.get() : nullptr;
    if (store == nullptr || !boardHasRoom()) return false;
    // The locks show only in the open store: it is opened when some row's price is covered.
    const auto affordable = [&](const GoodsItem& row, bool lockShown) {
        return !(lockShown && row.isLock) && !row.isAD && row.price <= g->numCoin;
    };
    if (std::none_of(store->goodsItem.begin(), store->goodsItem.end(),
                     [&](const auto& ref) { return ref && affordable(*ref, false); }) ||
        !openStore())
        return false;
    GoodsItem* best = nullptr;
    for (const auto& ref : store->goodsItem)
        if (GoodsItem* row = ref.get(); row && affordable(*row, true))
            if (best == nullptr || (pick == Pick::Dearest ? row->price > best->price : row->price < best->price)) best = row;
    if (best == nullptr) {
        closeStore();
        return false;
    }
    const engine::Ref<GoodsItem> row(best);
    bool bought = false;
    if (bringIntoView(*best) && row) {
        const int before = row->BuyNum;
        const double price = row->price.toFloat();
        if (engine::SceneObject* buy = row->object().child("BuyBtn"); shown(buy)) tap(*buy);
        if (row && row->BuyNum > before) {
            ++tally_.purchases;
            tally_.coinsSpent += price;
            bought = true;
        }
    }
    closeStore();
    return bought;
}

bool PlayerHands::watchBoostVideo() {
    GameCtrl* g = game();
    if (g == nullptr || g->addition > 1) return false;
    engine::SceneObject* button = engine().findObject("VideoBtn");
    if (!shown(button) || shown(button->child("zhezhao"))) return false;
    videoPlacement_ = &PlayerTally::videosBoost;
    tap(*button);
    videoPlacement_ = nullptr;
    return true;
}

bool PlayerHands::takeFreeOffer() {
    GameCtrl* g = game();
    const GoodsCtrl* store = g ? g->goodsCtrl.get() : nullptr;
    if (store == nullptr || !boardHasRoom()) return false;
    GoodsItem* offered = nullptr;
    for (const auto& ref : store->goodsItem)
        if (GoodsItem* row = ref.get(); row && row->isAD && !row->isLock)
            if (const engine::SceneObject* free = row->object().child("free"); free && free->activeSelf()) offered = row;
    if (offered == nullptr || !openStore()) return false;
    const engine::Ref<GoodsItem> row(offered);
    const double worth = offered->price.toFloat();
    const int64_t videosBefore = tally_.videos;
    if (bringIntoView(*offered) && row)
        if (engine::SceneObject* free = row->object().child("free"); shown(free)) {
            videoPlacement_ = &PlayerTally::videosFreeOffer;
            tap(*free);
            videoPlacement_ = nullptr;
        }
    const bool taken = tally_.videos > videosBefore;
    if (taken) tally_.fromFreeGoods += worth;
    closeStore();
    return taken;
}

} // namespace sim

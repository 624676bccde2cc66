#include "game/GameCtrl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "ads/OrvADManager.h"
#include "game/Balance.h"
#include "game/BoxCtrl.h"
#include "game/GainCtrl.h"
#include "game/GoodsCtrl.h"
#include "game/GoodsItem.h"
#include "game/PointItem.h"
#include "game/SDK.h"
#include "game/SoundCtrl.h"
#include "game/TutorialSteps.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LiveInstance.h"
#include "platform/settings/StoredSettings.h"
#include "platform/settings/WriteBatch.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"

GameCtrl* GameCtrl::find(const engine::Engine& engine) { return engine::LiveInstance<GameCtrl>::find(engine); }

GameCtrl* GameCtrl::require(const engine::Engine& engine, std::string_view caller) {
    GameCtrl* game = find(engine);
    if (game == nullptr) engine::Log::line(std::string(caller) + ": there is no game controller; nothing done");
    return game;
}

namespace {

constexpr int kCreationPoints = 6;

// A stored integer the game could never have written falls back to the nearest sound value.
int nearestSound(const char* key, int value, int lowest, int highest) {
    if (value >= lowest && value <= highest) return value;
    const int nearest = std::clamp(value, lowest, highest);
    engine::Log::line(std::string("stored ") + key + " = " + std::to_string(value) + " is out of range; using " +
                      std::to_string(nearest));
    return nearest;
}

int storedWithin(settings::StoredSettings& store, const char* key, int defaultValue, int lowest, int highest) {
    return nearestSound(key, store.getInt(key, defaultValue), lowest, highest);
}

} // namespace

// ---------------------------------------------------------------- progress

void GameCtrl::LoadData() {
    settings::StoredSettings& store = engine().settings();
    isHelp = tutorialStepOf(nearestSound(kIsHelpKey, storedNumber(TutorialSteps::LoadStep(store)), 0, kLastTutorialStep));
    level_ = storedWithin(store, kLevelKey, kFirstLevel, 1, kHighestLevel);
    experience_ = storedWithin(store, kExperienceKey, 0, 0, INT_MAX);
    UpdateLevelBay();
    MaxID = storedWithin(store, kMaxIdKey, 0, 0, kHighestSpinnerLevel);
    pendingFreeBox_ = storedWithin(store, kPendingFreeBoxKey, 0, 0, kHighestSpinnerLevel);
    const std::string coins = store.getString(kNumCoinKey, "");
    if (!coins.empty()) {
        // Only the form the game writes reads back: anything else ("-5", "12,5", " 12", "+12",
        // "0012") was not written by this game, and a guess at it could hand out coins.
        const auto parsed = CoinAmount::parse(coins);
        if (parsed && !parsed->isNegative() && parsed->toString() == coins) {
            numCoin = *parsed;
        } else {
            // The next save writes the balance over it: the text the player's coins were
            // in is kept aside, and the first one kept is never written over.
            const bool keptBefore = store.has(kUnreadableNumCoinKey);
            if (!keptBefore) store.setString(kUnreadableNumCoinKey, coins);
            engine::Log::line("stored numCoin \"" + engine::Log::excerpt(coins) + "\" is no coin amount; the balance starts at 0" +
                              (keptBefore ? "; an earlier unreadable balance stays under " : "; the text is kept under ") +
                              kUnreadableNumCoinKey);
            numCoin = CoinAmount();
        }
    }
}

void GameCtrl::SaveData() {
    settings::StoredSettings& store = engine().settings();
    settings::WriteBatch batch(store);
    store.setInt(kIsHelpKey, storedNumber(isHelp));
    store.setInt(kLevelKey, level_);
    store.setInt(kExperienceKey, experience_);
    store.setInt(kMaxIdKey, MaxID);
    store.setString(kNumCoinKey, numCoin.toString());
    if (boostLeft_ > 0)
        store.setInt(kBoostLeftKey, static_cast<int>(std::lround(boostLeft_ * 1000)));
    else if (store.has(kBoostLeftKey))
        store.remove(kBoostLeftKey);
}

void GameCtrl::AddCoin(const CoinAmount& n) {
    numCoin = coinCeiling.add(numCoin, coinCeiling.multiply(n, CoinAmount::fromFloat(addition)));
    if (widgets::Label* label = objCoinText.get()) UpdateText(numCoin, *label);
}

void GameCtrl::ShowBalance() {
    if (widgets::Label* label = objCoinText.get()) label->setText(ShortCoinText(numCoin));
}

void GameCtrl::UpdateText(const CoinAmount& _coin, widgets::Label& _uiLabel) {
    tempUIlabel = &_uiLabel;
    if (auto* pop = _uiLabel.object().getComponent<widgets::TweenScale>()) {
        pop->to = {1.1f, 1.1f, 1.1f};
        pop->duration = 0.1f;
        pop->play();
    }
    _uiLabel.setText(ShortCoinText(_coin));
}

void GameCtrl::StopTextAnim() {
    widgets::Label* label = tempUIlabel.get();
    if (label == nullptr) return;
    if (auto* pop = label->object().getComponent<widgets::TweenScale>()) {
        pop->to = {1, 1, 1};
        pop->play();
    }
}

void GameCtrl::TestAddPoints() {
    AddPoints(testI);
    relayOutBoard();
    MaxID = testI;
    ++testI;
}

// ---------------------------------------------------------------- creation

void GameCtrl::onCreate() {
    engine::LiveInstance<GameCtrl>::set(*this);
    LoadData();

    engine::SceneObject* landing = engine().findObject("LandingPoints");
    points.clear();
    for (int i = 0; i < kCreationPoints && landing; ++i)
        if (engine::SceneObject* copy = engine().instantiate("Point", landing)) points.emplace_back(copy->getComponent<PointItem>());
    relayOutBoard();

    std::vector<PointItem*> found;
    if (engine::SceneObject* below = landingPoints()) below->getComponentsInChildren<PointItem>(found);
    points.assign(found.begin(), found.end());
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i]->Init(static_cast<int>(i) + 1);
        pointsCtrl.push_back(points[i]);
    }

    if (engine::SceneObject* o = object().child("boxCtrl")) boxCtrl_ = o->getComponent<BoxCtrl>();
    if (engine::SceneObject* o = object().child("StoreWindow")) goodsCtrl = o->getComponent<GoodsCtrl>();
    if (engine::SceneObject* o = object().child("CoinText")) objCoinText = o->getComponent<widgets::Label>();
    objStore = object().child("StoreWindow");
    objNewtop = object().child("NewtopView");
    objSorry = object().child("SorryView");
    helpView = object().child("HelpView");

    // Levels past the board's last growth add nothing: the loop ends there.
    const int lastGrowth = std::min(level_, Balance::of(engine()).lastGrowthNumber() - tempoffid);
    for (int id = 2; id <= lastGrowth; ++id) {
        AddPoints(id);
        relayOutBoard();
    }
    // From here on a level check may grow the board: it exists now.
    boardBuilt_ = true;
    UpdateLevelBay();
    ShowBalance();
}

void GameCtrl::onStart() {
    if (BoxCtrl* dropper = boxCtrl_.get()) dropper->Init();
    if (GoodsCtrl* store = goodsCtrl.get()) store->Init();
    engine::Log::line("ShowHandisHelp" + std::to_string(storedNumber(isHelp)));
    TutorialSteps::AtGameStart(*this);
    resumeStoredBoost();
}

void GameCtrl::onDisable() { SaveData(); }

void GameCtrl::onDestroy() {
    engine::LiveInstance<GameCtrl>::clear(*this);
}

void GameCtrl::onAppPause(bool) { SaveData(); }

engine::SceneObject* GameCtrl::landingPoints() const { return object().child("LandingPoints"); }

engine::SceneObject* GameCtrl::helpPanel(int number) const {
    engine::SceneObject* view = helpView.get();
    return view ? view->child("View_" + std::to_string(number)) : nullptr;
}

engine::SceneObject* GameCtrl::helpHand() const { return object().child("HelpHand"); }

// ---------------------------------------------------------------- the board

void GameCtrl::relayOutBoard() {
    engine::SceneObject* landing = landingPoints();
    widgets::Grid* grid = landing ? landing->getComponent<widgets::Grid>() : nullptr;
    if (grid == nullptr) return;
    // Enabling the grid is what makes it lay out again, also when it is still on.
    grid->setEnabled(false);
    grid->setEnabled(true);
}

PointItem& GameCtrl::makePoint(int id) {
    engine::SceneObject* copy = engine().instantiate("Point", engine().findObject("LandingPoints"));
    PointItem& point = *copy->getComponent<PointItem>();
    point.Init(id);
    pointsCtrl.emplace_back(point);
    return point;
}

void GameCtrl::showBoardPosition(std::size_t position) {
    if (position < pointsCtrl.size())
        if (PointItem* p = pointsCtrl[position].get()) p->object().setActive(true);
}

void GameCtrl::AddPoints(int id) {
    const int T = tempoffid;
    const float S = scF;
    engine::Log::line("AddPoints" + std::to_string(id) + "tempoffid" + std::to_string(T));
    const int64_t scheduleNumber = int64_t{id} + T;
    if (const BoardGrowth::Step* step = Balance::of(engine()).growthStep(scheduleNumber)) growBoard(*step, static_cast<int>(scheduleNumber), S);
    relayOutBoard();
}

void GameCtrl::growBoard(const BoardGrowth::Step& step, int scheduleNumber, float S) {
    engine::SceneObject* landing = landingPoints();
    if (widgets::Grid* grid = landing ? landing->getComponent<widgets::Grid>() : nullptr) {
        grid->cellHeight *= step.cellsByScF ? S * step.cellHeight : step.cellHeight;
        grid->cellWidth *= step.cellsByScF ? S * step.cellWidth : step.cellWidth;
        if (step.cellsPerLine > 0) grid->cellsPerLine = step.cellsPerLine;
    }
    if (step.layOutFirst) relayOutBoard();
    // Sizes are worked in single precision and cut toward zero.
    const auto size = [S](PointItem& p, float factor) {
        p.setSpriteSize(static_cast<int>(S * static_cast<float>(p.width) * factor),
                        static_cast<int>(S * static_cast<float>(p.height) * factor));
    };
    for (const BoardGrowth::NewPoint& made : step.newPoints()) {
        PointItem& p = makePoint(scheduleNumber + made.idOffset);
        if (made.sibling >= 0) p.object().setSiblingIndex(made.sibling);
        if (!made.visible) p.object().setActive(false);
        if (step.newSize > 0) size(p, step.newSize);
    }
    if (step.everySize > 0)
        for (const auto& ref : pointsCtrl)
            if (PointItem* p = ref.get()) size(*p, step.everySize);
    if (step.showPosition == BoardGrowth::kShowPrevious)
        showBoardPosition(static_cast<std::size_t>(scheduleNumber - 1));
    else if (step.showPosition >= 0)
        showBoardPosition(static_cast<std::size_t>(step.showPosition));
}

PointItem* GameCtrl::GetRandmPoint() {
    std::vector<PointItem*>& free = freePoints_;
    free.clear();
    for (const auto& ref : pointsCtrl)
        if (PointItem* p = ref.get(); p && p->isHaveItem == PointItem::kEmpty && p->object().activeSelf()) free.push_back(p);
    if (free.empty()) return nullptr;
    return free[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(free.size())))];
}

PointItem* GameCtrl::FreePointPreferring(std::size_t position) {
    if (position < pointsCtrl.size())
        if (PointItem* p = pointsCtrl[position].get(); p && p->isHaveItem == PointItem::kEmpty) return p;
    return GetRandmPoint();
}

// ---------------------------------------------------------------- levels

void GameCtrl::UpdateLevelBay() {
    const float need = Balance::of(engine()).experience.need(level_);
    const float filled = static_cast<float>(experience_) / need;
    engine::SceneObject* bar = object().child("LevelBar/bg");
    if (bar)
        if (auto* slider = bar->getComponent<widgets::Slider>()) slider->setValue(filled);
    // Before the board exists a level-up could not grow it: the check at the end of
    // creation catches up.
    if (filled > 1 && boardBuilt_) {
        ++level_;
        experience_ = 0;
        AddPoints(level_);
        UpdateLevelBay();
        SaveData();
    }
    if (bar)
        if (engine::SceneObject* text = bar->child("Label"))
            if (auto* label = text->getComponent<widgets::Label>()) label->setText(std::to_string(level_));
}

void GameCtrl::AddExperience(int _e) {
    experience_ += _e;
    callLater(1.2f, &GameCtrl::UpdateLevelBay);
}

void GameCtrl::OpenNewtopView(int _id) {
    engine::SceneObject* view = objNewtop.get();
    if (view == nullptr) return;
    if (engine::SceneObject* icon = view->child("icon"))
        if (auto* sprite = icon->getComponent<widgets::Sprite>()) sprite->setSpriteName("Spinner_" + std::to_string(_id));
    view->setActive(true);
}

void GameCtrl::OpenSorryView() {
    if (engine::SceneObject* view = objSorry.get()) view->setActive(true);
}

void GameCtrl::OpenCollectView(int _id) {
    OpenCollectView_id = _id;
    engine::SceneObject* view = engine().instantiate("CollectanView", &object());
    objCollectan = view;
    if (view == nullptr) return;
    view->setActive(true);
    startSequence("RandomSpinner", RandomSpinner());
}

engine::Routine GameCtrl::RandomSpinner() {
    int i = 1;
    float t = 0;
    while (true) {
        t += engine().time().deltaTime();
        engine::SceneObject* view = objCollectan.get();
        if (view == nullptr) co_return;   // closed before the reveal ended
        engine::SceneObject* iconObject = view->child("icon");
        widgets::Sprite* icon = iconObject ? iconObject->getComponent<widgets::Sprite>() : nullptr;
        if (icon) icon->setSpriteName("black_" + std::to_string(i));
        if (++i > 8) i = 1;
        if (t > 1) {
            for (const char* hidden : {"what", "ligt2"})
                if (engine::SceneObject* o = view->child(hidden)) o->setActive(false);
            if (engine::SceneObject* o = view->child("ligt1")) o->setActive(true);
            if (icon) icon->setSpriteName("Spinner_" + std::to_string(OpenCollectView_id));
            co_return;
        }
        co_await engine::nextFrame();
    }
}

// ---------------------------------------------------------------- the store

void GameCtrl::OpenStore() {
    SDK::OpenStoreAD(engine());
    if (GoodsCtrl* store = goodsCtrl.get()) store->RefreshInterface();
    if (engine::SceneObject* window = objStore.get()) window->setActive(true);
    isOpenStore = true;
    TutorialSteps::AfterStoreOpened(*this);
}

void GameCtrl::CloseStore() {
    hideStore();
    isOpenStore = false;
}

void GameCtrl::hideStore() {
    if (engine::SceneObject* window = objStore.get()) window->setActive(false);
}

void GameCtrl::BuyGoods(int _id) {
    // The box, the purchase count and the charge are stored together.
    settings::WriteBatch batch(engine().settings());
    TutorialSteps::AfterPurchaseAttempt(*this);
    GoodsCtrl* store = goodsCtrl.get();
    GoodsItem* row = store ? store->row(_id) : nullptr;
    if (row == nullptr) {
        engine::Log::line("BuyGoods: no store row for level " + std::to_string(_id));
        return;
    }
    // One draw: the point the line names is the one that gets the box.
    PointItem* point = GetRandmPoint();
    engine::Log::line("金币" + numCoin.toString() + "商品价格" + row->price.toString() + "点" +
                      (point ? point->object().name() : std::string()));
    if (numCoin >= row->price && point != nullptr) {
        numCoin -= row->price;
        SoundCtrl::Play(engine(), "Purchase");
        BoxCtrl::CreateBox(_id, *point);
        ++row->BuyNum;
        engine().settings().setInt(GoodsItem::BuyNumKey(_id), row->BuyNum);
        row->ChangePrice();
        ShowBalance();
    } else {
        OpenSorryInsteadOfStore(numCoin >= row->price ? kSorryNoPoint : kSorryNoCoins);
    }
    engine().settings().setString(kNumCoinKey, numCoin.toString());
}

void GameCtrl::FreeGoods(int _id) {
    settings::StoredSettings& stored = engine().settings();
    settings::WriteBatch batch(stored);
    engine::Log::line(std::string("isGoodsAD") + (isGoodsAD ? "True" : "False"));
    GoodsCtrl* store = goodsCtrl.get();
    GoodsItem* row = store ? store->row(_id) : nullptr;
    // Each reward settles a waiting box: it is delivered now, or kept again below.
    if (stored.has(kPendingFreeBoxKey)) stored.remove(kPendingFreeBoxKey);
    if (row == nullptr) {
        engine::Log::line("FreeGoods: no store row for level " + std::to_string(_id));
        return;
    }
    if (PointItem* point = GetRandmPoint()) {
        row->isAD = false;
        BoxCtrl::CreateBox(_id, *point);
        // Not found when the window was closed before the reward came; the offer re-arms all the same.
        if (engine::SceneObject* offer = engine().findWithTag("Free")) offer->setActive(false);
        callLater(kFreeOfferPause, &GameCtrl::OpenGoodsAD);
    } else {
        // The board filled while the video played: the player has earned the box, so it
        // waits for the next point that frees.
        engine::Log::line("FreeGoods: the board is full; the level " + std::to_string(_id) + " box waits for a free point");
        pendingFreeBox_ = _id;
        stored.setInt(kPendingFreeBoxKey, _id);
    }
}

void GameCtrl::onFrame() {
    if (pendingFreeBox_ != 0 && HasFreePoint()) FreeGoods(std::exchange(pendingFreeBox_, 0));
    // Earnings change the balance every few seconds without any action of the player: a crash
    // or a power cut then costs at most this much of them. The moment goes with the balance, so
    // the time played up to it is never paid again as time away.
    sinceSave_ += engine().time().deltaTime();
    if (sinceSave_ >= kEarningsSaveSeconds) {
        sinceSave_ = 0;
        settings::WriteBatch batch(engine().settings());
        SaveData();
        if (engine::SceneObject* gain = object().child("Gain"))
            if (auto* offline = gain->getComponent<GainCtrl>()) offline->storeLeaveTime();
    }
}

bool GameCtrl::HasFreePoint() const {
    for (const auto& ref : pointsCtrl)
        if (const PointItem* p = ref.get(); p && p->isHaveItem == PointItem::kEmpty && p->object().activeSelf()) return true;
    return false;
}

void GameCtrl::OpenSorryInsteadOfStore(const char* reason) {
    if (engine::SceneObject* view = objSorry.get())
        if (engine::SceneObject* message = view->child("Message"))
            if (auto* words = message->getComponent<widgets::Label>()) words->setText(reason);
    OpenSorryView();
    hideStore();
}

void GameCtrl::OpenGoodsAD() { isGoodsFreeBtnHaveOne = false; }

// ---------------------------------------------------------------- the boost

engine::SceneObject* GameCtrl::videoButton() const { return object().child("VideoBtn"); }

void GameCtrl::Addition() {
    engine::Ref<GameCtrl> self(*this);
    OrvADManager::ShowVideo(engine(), [self] {
        if (GameCtrl* game = self.get()) game->ADCallBack();
    });
}

void GameCtrl::ADCallBack() {
    SDK::DoubleAdditionAD(engine());
    if (engine::SceneObject* effect = engine().instantiate("DoubleGoldView", &object())) engine().destroy(*effect, 1);
    runBoost(AdditionTime);
    // The reward is the player's from now on, also when the game is killed before its next save.
    SaveData();
}

void GameCtrl::resumeStoredBoost() {
    settings::StoredSettings& store = engine().settings();
    if (!store.has(kBoostLeftKey)) return;
    const int stored = store.getInt(kBoostLeftKey, 0);
    const int longest = static_cast<int>(std::lround(AdditionTime * 1000));
    if (stored <= 0 || stored > longest) {
        engine::Log::line("stored " + std::string(kBoostLeftKey) + " = " + std::to_string(stored) + " is no boost time left; " +
                          (stored > longest ? "the boost runs one boost's length" : "no boost runs"));
        if (stored <= 0) {
            store.remove(kBoostLeftKey);
            return;
        }
    }
    runBoost(static_cast<float>(std::min(stored, longest)) / 1000.0f);
}

void GameCtrl::runBoost(float seconds) {
    addition = Balance::of(engine()).boost.factor;
    // A second reward while one runs starts the time again; one countdown ends it.
    boostLeft_ = seconds;
    showBoostCover(true);
    if (!boostCounting_) {
        boostCounting_ = true;
        startSequence("ShowAdditionTime", ShowAdditionTime());
    }
}

void GameCtrl::showBoostCover(bool shown) {
    engine::SceneObject* button = videoButton();
    if (button == nullptr) return;
    if (engine::SceneObject* cover = button->child("zhezhao")) cover->setActive(shown);
    if (auto* idle = button->getComponent<widgets::TweenScale>()) idle->setEnabled(!shown);
}

engine::Routine GameCtrl::ShowAdditionTime() {
    engine::Ref<widgets::Label> countdown;
    if (engine::SceneObject* button = videoButton())
        if (engine::SceneObject* text = button->child("zhezhao/Label")) countdown = text->getComponent<widgets::Label>();
    int shown = -1;   // the text changes once a second: written only then
    while (true) {
        boostLeft_ -= engine().time().deltaTime();
        const int s = std::max(0, static_cast<int>(boostLeft_));
        if (widgets::Label* label = countdown.get(); label && s != shown) {
            shown = s;
            char text[32];
            std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
            label->setText(text);
        }
        if (boostLeft_ <= 0) {
            boostLeft_ = 0;
            boostCounting_ = false;
            addition = 1;
            showBoostCover(false);
            if (engine().settings().has(kBoostLeftKey)) engine().settings().remove(kBoostLeftKey);
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void GameCtrl::dumpFields(nlohmann::json& fields) const {
    fields["level"] = level_;
    fields["experience"] = experience_;
    fields["MaxID"] = MaxID;
    fields["numCoin"] = numCoin.toString();
    fields["isHelp"] = storedNumber(isHelp);
    fields["rotateSpeed"] = rotateSpeed;
    fields["addition"] = addition;
    fields["AdditionTime"] = AdditionTime;
    fields["isOpenStore"] = isOpenStore;
    fields["isGoodsFreeBtnHaveOne"] = isGoodsFreeBtnHaveOne;
    fields["pointsCtrl"] = pointsCtrl.size();
    fields["pendingFreeBox"] = pendingFreeBox_;
    fields["boostSecondsLeft"] = boostLeft_;
}

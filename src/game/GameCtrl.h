#pragma once
#include <string_view>
#include <vector>

#include "game/BoardGrowth.h"
#include "coin/CoinAmount.h"
#include "game/CoinCeiling.h"
#include "game/TutorialStep.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace widgets {
class Label;
}

class BoxCtrl;
class GoodsCtrl;
class PointItem;

// The game scene's controller: the balance, the player's level and experience, the highest
// spinner level, the tutorial step and the board list. Every game component of its engine
// reaches them through find (or require). It saves the progress when disabled and at every
// pause or resume.
class GameCtrl : public engine::Component {
public:
    // The engine's controller, or nullptr while no game scene runs there.
    static GameCtrl* find(const engine::Engine& engine);
    // The same for code that cannot go on without one: a miss is logged once, naming `caller`.
    static GameCtrl* require(const engine::Engine& engine, std::string_view caller);

    float rotateSpeed = 1;
    engine::Ref<GoodsCtrl> goodsCtrl;
    int MaxID = 1;
    CoinAmount numCoin;
    std::vector<engine::Ref<PointItem>> pointsCtrl;
    std::vector<engine::Ref<PointItem>> points;
    int numberPoints = 0;
    float addition = 1;
    float AdditionTime = 0;
    int tempoffid = 0;
    // Every sum, product and doubling of coins in the game goes through it.
    CoinCeiling coinCeiling;
    engine::Ref<widgets::Label> objCoinText;
    engine::Ref<widgets::Label> objStoreCoinText;
    bool isOpenStore = false;
    bool isBig = false;
    bool isGoodsFreeBtnHaveOne = false;
    bool isGoodsAD = false;
    bool isPlayingAD = false;
    TutorialStep isHelp = TutorialStep::None;
    bool isHandClickLowBox = true;

    // Stored keys of the progress.
    static constexpr const char* kIsHelpKey = "isHelp";
    static constexpr const char* kLevelKey = "level";
    static constexpr const char* kExperienceKey = "experience";
    static constexpr const char* kMaxIdKey = "MaxID";
    static constexpr const char* kNumCoinKey = "numCoin";
    // A stored balance that could not be read, kept as it was for support to recover.
    static constexpr const char* kUnreadableNumCoinKey = "numCoin_unreadable";
    // The level of a free offer's box the player has earned while the board was full; it drops
    // on the next free point, also after a restart.
    static constexpr const char* kPendingFreeBoxKey = "pendingFreeBox";
    // Milliseconds of a running boost still to come: a restart resumes the boost from there.
    static constexpr const char* kBoostLeftKey = "boostLeftMs";
    static constexpr int kFirstLevel = 7;
    static constexpr int kHighestSpinnerLevel = 39;
    // No player gets further: the level's experience need is then some 167 million, 4 million
    // merges of the highest spinners. A stored level above it is no level play could reach.
    static constexpr int kHighestLevel = 999;
    // Steps 0 to 6 each mean something; closing a help panel may count one further.
    static constexpr int kLastTutorialStep = 7;

    void LoadData();
    void SaveData();
    // Payments: the balance grows and its label pops.
    void AddCoin(const CoinAmount& n);
    // The balance label shows the balance as it is now, without the pop.
    void ShowBalance();
    void UpdateText(const CoinAmount& _coin, widgets::Label& _uiLabel);
    void StopTextAnim();
    void TestAddPoints();

    // The board.
    void AddPoints(int id);
    PointItem* GetRandmPoint();
    // Whether GetRandmPoint would find a point, without drawing one.
    bool HasFreePoint() const;
    // The point at that board-list position when it is empty, else a random free one, else
    // none: a box dropped on a taken point would lose what lies there.
    PointItem* FreePointPreferring(std::size_t position);

    // Levels and the views that greet new spinner levels.
    void UpdateLevelBay();
    void AddExperience(int _e);
    // Greets the spinner level `_id` just reached.
    void OpenNewtopView(int _id);
    void OpenSorryView();
    void OpenCollectView(int _id);

    // The store.
    void OpenStore();
    void CloseStore();
    void BuyGoods(int _id);
    // With a full board the box waits and drops onto the next point that frees.
    void FreeGoods(int _id);
    // Why a store action cannot be done, in the sorry view's own words.
    static constexpr const char* kSorryNoCoins = "金币不足";
    static constexpr const char* kSorryNoPoint = "没有空位了";
    // A store action that cannot be done: the sorry view, saying why, over the closed window.
    void OpenSorryInsteadOfStore(const char* reason);
    void OpenGoodsAD();
    // Seconds after a free delivery before another free offer may be chosen.
    static constexpr float kFreeOfferPause = 180;

    // The earnings boost: a rewarded video multiplies every payment (by the balance's factor,
    // 2) for AdditionTime seconds.
    void Addition();
    void ADCallBack();
    // Seconds of the running boost still to come; 0 while none runs.
    float boostSecondsLeft() const { return boostLeft_; }

    int level() const { return level_; }
    int experience() const { return experience_; }
    BoxCtrl* boxCtrl() const { return boxCtrl_.get(); }
    engine::SceneObject* landingPoints() const;
    // Enables the board's grid, which lays the points out again.
    void relayOutBoard();
    // The help view's panel "View_N", when the scene has one.
    engine::SceneObject* helpPanel(int number) const;
    engine::SceneObject* helpHand() const;

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override;
    void onAppPause(bool paused) override;

private:
    engine::Routine RandomSpinner();
    engine::Routine ShowAdditionTime();
    engine::SceneObject* videoButton() const;
    // Doubles the payments for `seconds` and shows the cover counting them down.
    void runBoost(float seconds);
    void showBoostCover(bool shown);
    // A boost that was running when the game was last closed goes on from where it stood.
    void resumeStoredBoost();
    void hideStore();
    PointItem& makePoint(int id);
    void showBoardPosition(std::size_t position);
    void growBoard(const BoardGrowth::Step& step, int scheduleNumber, float S);

    engine::Ref<BoxCtrl> boxCtrl_;
    int level_ = 1;
    int experience_ = 0;
    int testI = 1;
    engine::Ref<widgets::Label> tempUIlabel;
    engine::Ref<engine::SceneObject> objStore;
    engine::Ref<engine::SceneObject> objCollectan;
    engine::Ref<engine::SceneObject> objNewtop;
    engine::Ref<engine::SceneObject> objSorry;
    engine::Ref<engine::SceneObject> helpView;
    float scF = 0.75f;
    int OpenCollectView_id = 0;
    // Game seconds since the progress was last saved for the earnings (see onFrame).
    static constexpr float kEarningsSaveSeconds = 10;
    float sinceSave_ = 0;
    // The level check waits until the board exists (see LoadData).
    bool boardBuilt_ = false;
    std::vector<PointItem*> freePoints_;   // reused: the dropper asks every frame
    int pendingFreeBox_ = 0;               // level of a free offer's box still to drop; 0: none
    float boostLeft_ = 0;                  // seconds of the running boost still to come
    bool boostCounting_ = false;           // the countdown sequence runs
};

#pragma once
#include <optional>

#include "platform/core/Vec.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace widgets {
class Label;
class Slider;
class Sprite;
}

class GameCtrl;
class PointItem;
struct StoredBox;

// The box dropper: fills over timeSize seconds and drops a level-1 box on a random free
// point each time it is full, a gift box every eleventh fill; taps speed it up.
class BoxCtrl : public engine::Component {
public:
    engine::Ref<widgets::Slider> slider;
    engine::Ref<widgets::Label> num;
    float timeSize = 10;
    int LuckyNumber = 10;
    int CreateNumber = 0;
    engine::Ref<widgets::Sprite> hand;
    int adNum = 0;
    float t = 0;

    // The board is full: nothing drops until a point frees.
    static constexpr const char* kFullText = "棋盘满了";
    // Seconds a full board without a merge or a box to open waits before the hint shows the trash.
    static constexpr float kStuckHintSeconds = 5;

    void Init();
    void SubTime();
    static void CreateBox(int _sl, PointItem& _point);
    static void CreateGiftBox(int _sl, PointItem& _point);
    // Brings back a box the point kept across a restart, as it was: a gift's level was
    // raised when it was first made and is not raised again.
    static void PlaceStoredBox(const StoredBox& box, PointItem& point);

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onCreate() override;
    void onFrame() override;

private:
    engine::Routine CreateBoxCtrl();
    void showSeconds(float seconds);
    void giftFill();
    static void placeBox(const char* templateName, int level, PointItem& point);

    // Whether the board is full with nothing left to merge or open: only the trash frees a point.
    bool boardStuck(const GameCtrl& game) const;
    // The hint hand's place: its own beside the dropper, or the same beside the trash.
    void placeHint(bool atTrash);
    bool tutorialHandShows() const;

    std::optional<float> shownSeconds_;   // what the label reads now; none while it says it is full
    engine::Ref<widgets::Sprite> tutorialHand_;
    engine::Ref<engine::SceneObject> trash_;
    engine::Vec3 hintHome_;                // the hint hand's local position beside the dropper
    float stuckFor_ = 0;                   // seconds the board has been stuck
    bool hintAtTrash_ = false;
};

#pragma once
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace widgets {
class Label;
class Slider;
class Sprite;
}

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

    static constexpr const char* kFullText = "满了";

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

    std::optional<float> shownSeconds_;   // what the label reads now; none while it says "满了"
};

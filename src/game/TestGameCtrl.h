#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class BoxCtrl;
class PointItem;

// A reduced game controller for a test scene: its points and a dropper, without the balance,
// the levels or the store. The dropper works against the game controller, which this scene
// has not: it stands still there (taps fill its bar; nothing drops).
class TestGameCtrl : public engine::Component {
public:
    // The engine's test controller, or nullptr.
    static TestGameCtrl* find(const engine::Engine& engine);

    engine::Ref<BoxCtrl> boxCtrl;
    std::vector<engine::Ref<PointItem>> points;
    std::vector<engine::Ref<PointItem>> pointsCtrl;

    // A random empty point, whether its object is shown or not; none when all are taken.
    PointItem* GetRandmPoint();

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    std::vector<PointItem*> free_;
};

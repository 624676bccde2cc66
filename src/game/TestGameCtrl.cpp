#include "game/TestGameCtrl.h"

#include <nlohmann/json.hpp>

#include "game/BoxCtrl.h"
#include "game/PointItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LiveInstance.h"

TestGameCtrl* TestGameCtrl::find(const engine::Engine& engine) { return engine::LiveInstance<TestGameCtrl>::find(engine); }

void TestGameCtrl::onCreate() {
    engine::LiveInstance<TestGameCtrl>::set(*this);
    std::vector<PointItem*> found;
    if (engine::SceneObject* landing = object().child("LandingPoints")) landing->getComponentsInChildren<PointItem>(found);
    points.assign(found.begin(), found.end());
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i]->Init(static_cast<int>(i) + 1);
        pointsCtrl.push_back(points[i]);
    }
    if (engine::SceneObject* dropper = object().child("boxCtrl")) boxCtrl = dropper->getComponent<BoxCtrl>();
}

void TestGameCtrl::onStart() {
    if (BoxCtrl* dropper = boxCtrl.get()) dropper->Init();
}

void TestGameCtrl::onDestroy() { engine::LiveInstance<TestGameCtrl>::clear(*this); }

PointItem* TestGameCtrl::GetRandmPoint() {
    free_.clear();
    for (const auto& ref : pointsCtrl)
        if (PointItem* p = ref.get(); p && p->isHaveItem == PointItem::kEmpty) free_.push_back(p);
    if (free_.empty()) return nullptr;
    return free_[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(free_.size())))];
}

void TestGameCtrl::dumpFields(nlohmann::json& fields) const { fields["pointsCtrl"] = pointsCtrl.size(); }

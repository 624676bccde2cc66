#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class PointItem;
struct StoredBox;

// A box on a point: it falls in, and a tap opens it into a spinner of its level.
class BoxItem : public engine::Component {
public:
    engine::Ref<PointItem> point;
    int spinnerLevel = 1;

    void Init(int _sl, PointItem& _point);
    void OpenBox(engine::SceneObject& go);
    // What the point keeps of this box across a restart.
    StoredBox stored() const;

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onCreate() override;

private:
    engine::Routine OpenBoxAnim();
    // The fall is over: the box lands with a thud.
    void Landed();
};

#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class BoxItem;
class SpinnerItem;

// One slot of the board: empty (-1), holding a box (0) or a spinner of level n (n >= 1).
// It keeps its state under "Point_" + ID, and a box's kind and level under "PointBox_" + ID,
// so the board comes back as it was.
class PointItem : public engine::Component {
public:
    static constexpr int kEmpty = -1;
    static constexpr int kBox = 0;
    // The slot picture's size at full scale: the art draws it so, the template sizes the
    // sprite so, and board growth scales from it.
    static constexpr int kSlotWidth = 160;
    static constexpr int kSlotHeight = 165;

    int ID = 0;
    int isHaveItem = 0;
    int width = kSlotWidth;
    int height = kSlotHeight;
    engine::Ref<SpinnerItem> spinner;
    engine::Ref<BoxItem> box;   // the box on the point while its state is kBox

    void Init(int _id);
    void UpdateShow();
    void SetPointState(int _state);
    void SetPointState(int _state, SpinnerItem& _spinner);

    // The slot picture: "3" at rest, "3_1" while a matching spinner is dragged.
    void setSpriteName(const char* name);
    void setSpriteSize(int spriteWidth, int spriteHeight);

    static std::string StoredKey(int id) { return "Point_" + std::to_string(id); }
    static std::string BoxKey(int id) { return "PointBox_" + std::to_string(id); }
    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onDisable() override;
    void onAppPause(bool paused) override;

private:
    void store() const;
    // The box this point held when the game was last closed; a level-1 box for files from
    // before boxes kept their level, or for a text no game wrote (one log line).
    void restoreBox();
};

#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace widgets {
class Label;
class Sprite;
}

// The small chip with a spinner's level number next to its picture. It follows the picture:
// whenever the picture becomes another "Spinner_" + level, the number changes with it, and
// while the picture shows no spinner (a silhouette, a locked row) the chip is hidden.
class LevelBadge : public engine::Component {
public:
    engine::Ref<widgets::Sprite> picture;   // the spinner picture it numbers
    engine::Ref<widgets::Sprite> chip;
    engine::Ref<widgets::Label> number;

    // The level a sprite name shows: N for "Spinner_N", 0 for anything else.
    static int levelOf(const std::string& spriteName);

    void dumpFields(nlohmann::json& fields) const override;

protected:
    void onFrame() override;

private:
    int shownSprite_ = -2;   // the picture's sprite id the chip was last set for
    int level_ = 0;
};

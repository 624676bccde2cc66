#include "content/ContentKit.h"

#include "game/SoundCtrl.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace content::kit {

engine::SceneObject& child(engine::SceneObject& parent, std::string name, float x, float y) {
    engine::SceneObject& made = parent.addChild(std::move(name));
    made.transform().setLocalPosition({x, y, 0});
    return made;
}

widgets::Sprite& sprite(engine::SceneObject& object, std::string_view name, int depth, int width, int height) {
    auto& picture = object.addComponent<widgets::Sprite>();
    picture.setSpriteName(name);
    picture.makePixelPerfect();
    if (width > 0 && height > 0) picture.setSize(width, height);
    picture.setDepth(depth);
    return picture;
}

widgets::Label& label(engine::SceneObject& object, std::string_view text, float fontSize, render::Color color, int depth,
                      int width, int height) {
    auto& words = object.addComponent<widgets::Label>();
    words.setText(text);
    words.setFontSize(fontSize);
    words.setColor(color);
    words.setDepth(depth);
    words.setSize(width, height);
    return words;
}

void onTap(engine::SceneObject& object, int width, int height, std::function<void()> action) {
    object.addComponent<physics::BoxCollider2D>().size = {static_cast<float>(width), static_cast<float>(height)};
    auto& button = object.addComponent<widgets::Button>();
    engine::Ref<widgets::Button> self(button);
    button.onClick.connect([self, action = std::move(action)] {
        if (const widgets::Button* b = self.get()) SoundCtrl::Play(b->engine(), "Click");
        action();
    });
}

} // namespace content::kit

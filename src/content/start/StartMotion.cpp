#include "content/start/StartMotion.h"

#include "content/ContentKit.h"
#include "content/art/SpriteNames.h"
#include "content/start/Turner.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"

namespace content {
namespace {

using namespace kit;

constexpr int kSunburstDepth = -19;
constexpr int kHeroDepth = -18;
constexpr int kTwinkleDepth = -17;
constexpr float kHeroY = 120;   // the big spinner's centre, where the sunburst turns about

template <class T>
T& pingPong(engine::SceneObject& object, float seconds, float delay) {
    auto& tween = object.addComponent<T>();
    tween.duration = seconds;
    tween.delay = delay;
    tween.style = widgets::Tween::Style::PingPong;
    return tween;
}

void addHero(engine::SceneObject& root, const char* name, int level, float x, float y, int size, float speed,
             float bobSeconds) {
    engine::SceneObject& holder = child(root, name, x, y);
    // The holder floats up and down; the picture below it turns.
    auto& bob = pingPong<widgets::TweenPosition>(holder, bobSeconds, 0);
    bob.from = {x, y - 10, 0};
    bob.to = {x, y + 10, 0};
    engine::SceneObject& picture = child(holder, "Picture");
    sprite(picture, "Spinner_" + std::to_string(level), kHeroDepth, size, size);
    picture.addComponent<Turner>().degreesPerSecond = speed;
}

// The title breathes: it swells a little and settles, over and over.
void breathe(engine::SceneObject& title) {
    auto& swell = pingPong<widgets::TweenScale>(title, 1.2f, 0);
    swell.from = {1, 1, 1};
    swell.to = {1.05f, 1.05f, 1};
}

} // namespace

void addStartMotion(engine::SceneObject& root, engine::SceneObject& title) {
    breathe(title);
    engine::SceneObject& sunburst = child(root, "Sunburst", 0, kHeroY);
    // The rays stand still behind the turning spinners and the twinkles: turning or fading a
    // picture larger than the screen every frame costs a computer without a GPU most of a core,
    // while a still one is drawn once into the window's static layer.
    sprite(sunburst, sprites::kRays, kSunburstDepth, 1600, 1600).setAlpha(0.35f);

    addHero(root, "HeroBig", 39, 0, kHeroY, 330, -40, 2.4f);
    addHero(root, "HeroLeft", 12, -210, -180, 150, 70, 1.9f);
    addHero(root, "HeroRight", 20, 210, -220, 150, -60, 2.1f);

    // Twinkles that come and go out of step with each other.
    struct Spot {
        float x, y, seconds;
    };
    constexpr Spot kSpots[] = {{-280, 470, 1.3f}, {250, 520, 1.7f}, {-150, 330, 2.0f},
                               {300, 160, 1.5f},  {-300, -40, 1.8f}, {120, -420, 1.4f}};
    int n = 0;
    for (const Spot& spot : kSpots) {
        engine::SceneObject& twinkle = child(root, "Twinkle" + std::to_string(++n), spot.x, spot.y);
        sprite(twinkle, sprites::kSparkle, kTwinkleDepth, 40, 40);
        auto& fade = pingPong<widgets::TweenAlpha>(twinkle, spot.seconds, 0.2f * static_cast<float>(n));
        fade.from = 0.1f;
        fade.to = 1.0f;
    }
}

} // namespace content

#pragma once

namespace engine {
class SceneObject;
}
namespace widgets {
class Sprite;
}

namespace content {

// The windows of the game scene: a shade that takes every tap below it, a panel, a title,
// and a close control bound to CloseParent.
engine::SceneObject& buildWindow(engine::SceneObject& view, const char* title, int width, int height);
void addCloseButton(engine::SceneObject& view, const char* caption, float y, bool destroyView);

// The level chip "Badge" at (x, y) below `parent`, numbering the spinner `picture` shows.
void addLevelBadge(engine::SceneObject& parent, widgets::Sprite& picture, float x, float y, int depth);

void buildNewtopView(engine::SceneObject& view);
void buildSorryView(engine::SceneObject& view);
void buildCollectanView(engine::SceneObject& view);
// The box dropper "boxCtrl": its button "DropBtn", the bar "bg" with the countdown, the hint
// hand "Hand".
void buildDropper(engine::SceneObject& dropper);
// The tutorial: the pointing hand, and the help view whose first panel gives the first box.
void buildHelpHand(engine::SceneObject& hand);
void buildHelpView(engine::SceneObject& view, engine::SceneObject& hand);

} // namespace content

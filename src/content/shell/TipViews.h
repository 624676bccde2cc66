#pragma once

namespace engine {
class Engine;
}
class Orv_PausePanelManager;
class TipTimer;

// The shell's tips, as the scenes place them.
namespace content {

// The pause and health-tip canvas "Orv_PausePanelManager" with the promotional pictures, in
// the game's look; its tip panel and pause panel hold other timed tips back. The caller
// sets its pacing.
Orv_PausePanelManager& buildPausePanelManager(engine::Engine& engine);
// The plain timed tip "TipTimer", a card high on the screen; it holds other tips back while up.
TipTimer& buildTipTimer(engine::Engine& engine);

} // namespace content

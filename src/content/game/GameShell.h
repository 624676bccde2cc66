#pragma once

namespace engine {
class Engine;
}

namespace content {

// The shell's part of the game scene: the gear button "SettingBtn" at the top with its
// settings view "SettingView" (music, account and information buttons) and the pause and
// health-tip canvas "Orv_PausePanelManager", whose first tip comes after half an hour of play.
void buildGameShell(engine::Engine& engine);

} // namespace content

#pragma once
// The option hub's and the settings' test-bed scenes: "options" (the hub over the menu's place),
// "settings", "settings-fps" (the frame-rate confirmation), "rename" and "help".
void registerOptionScenarios();

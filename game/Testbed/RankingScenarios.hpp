#pragma once
// The ranking panel's test-bed scenes: "ranking" (the panel over the desktop stand-in's local
// board), "ranking-message", "ranking-help" and "ranking-wait" (its three small dialogs).
void registerRankingScenarios();

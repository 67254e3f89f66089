#pragma once
// The run action: the only way into the race scene, taken by the main menu's buttons (and, until
// the main menu takes it over, by its stand-in and the race's test bed).
//
// With at least one life: stops the music of the current slot, asks the ranking service for the
// display name (so the result screen knows whether it may submit the race's score), resets the
// per-race record (GameData::init), stores the stage type when one is given ("nomal" from the
// stage map; none from the tutorial), and changes to the race scene. The race takes the life;
// this action does not change the lives. Without a life it refuses with a toast and returns false.
#include <optional>
#include <string>

class Session;

namespace RunAction {

inline constexpr const char* NO_LIFE_TEXT = "体力がありません";

bool start(Session& session, const std::optional<std::string>& stageType = std::nullopt);

}  // namespace RunAction

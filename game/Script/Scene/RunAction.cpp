/*
 * Checks for a life, prepares the session for a race and changes scene. The check comes first, so
 * a refusal leaves the music and the per-race record untouched.
 */
#include "Script/Scene/RunAction.hpp"

#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/Online/OnlineServices.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "Script/Session.hpp"
#include "Script/Util/Toast.hpp"

namespace RunAction {

bool start(Session& session, const std::optional<std::string>& stageType) {
    if (session.saveData().getLife() < 1) {
        Toast::show(NO_LIFE_TEXT);
        return false;
    }
    session.audio().stopBGM(session.audio().getCurentBGMTrack());
    (void)session.online().ranking().getDisplayName();
    session.gameData().init();
    // Must follow init(), whose reset would otherwise wipe the stage type.
    if (stageType) session.gameData().stageType = *stageType;
    return session.runtime().scenes().gotoScene(Game::SCENE_NAME);
}

}  // namespace RunAction

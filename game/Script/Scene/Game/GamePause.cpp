// The race's pause routine (the pause button, and the application's resume while a race runs)
// and the resume when the pause screen has closed. Only the player rider is paused; the computer
// riders stand still with the physics world.
#include "Script/Manager/AudioManager.hpp"
#include "Script/Session.hpp"
#include "Script/Scene/Game/Game.hpp"
#include "engine/physics/Physics.hpp"

namespace Game {

void RaceScene::pauseRace() {
    if (m_paused || m_crashed) return;
    m_paused = true;
    m_session.audio().puaseAllSE();
    m_session.audio().pauseBGM(m_session.audio().getCurentBGMTrack());
    m_resumeSlot.reset();
    m_timers.pauseAll();
    m_transitions.pauseAll();
    m_loops.pauseAll();
    m_course->pause();
    m_player->pause();
    m_rt.physics().pause();
    m_env.dialogs->openPause(m_dialogLayer, guarded([this] { resumeRace(); }));
}

void RaceScene::resumeRace() {
    if (!m_paused) return;
    m_paused = false;
    m_session.audio().resumeAllSE();
    m_session.audio().resumeBGM(m_session.audio().getCurentBGMTrack());
    m_resumeSlot = m_session.resumeEventListener().install(guarded([this] { pauseRace(); }));
    m_timers.resumeAll();
    m_transitions.resumeAll();
    m_loops.resumeAll();
    m_course->resume();
    m_player->resume();
    m_rt.physics().start();
}

}  // namespace Game

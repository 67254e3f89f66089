#pragma once
// RaceProgress: how far the race has come and what it has earned. Every frame it turns the
// player's distance into metres of the race record, pays the metres not paid yet, fires the
// 100 m milestones, and walks the challenge row: ghosts of the row's rivals are sent a little
// before their targets, and a rival whose target the score passes is beaten (saved at once).
// Gems add their points through addGemPoints.
#include <functional>

#include "Script/Manager/Course/CourseRunState.hpp"
#include "Script/Scene/Game/RaceHud.hpp"
#include "Script/Scene/Game/RaceSetup.hpp"

namespace Game {

// Where the race's toasts stand (content y).
inline constexpr double TOAST_Y = 230;

struct ProgressState {
    long long score = 0;
    double lastAwarded = 0;   // the metre mark paid up to (only grows)
    double lastMilestone = 0;
    int nextGhost = 1;        // the next row entry to send a ghost of
    int nextBeat = 1;         // the next row entry to beat
};

class RaceProgress {
public:
    // `sendGhost(entry)` sends the ghost of row entry `entry` (the scene's riders).
    // `run`: the run experience the milestones add to, the fever flag the metres pay more in.
    RaceProgress(const RaceSetup& setup, CourseRunState& run, RaceHud& hud, std::function<void(int)> sendGhost);

    [[nodiscard]] const ProgressState& state() const { return m_s; }

    // One frame at the player's distance `d` (whole metres).
    void step(double d);
    // A gem pickup worth `getDropNum`, at excitement `excite` and landing chain `landingCount`.
    void addGemPoints(int getDropNum, int excite, int landingCount);

private:
    void awardMetres();
    void checkChallengeRow();

    const RaceSetup& m_setup;
    CourseRunState& m_run;
    RaceHud& m_hud;
    std::function<void(int)> m_sendGhost;
    ProgressState m_s;
};

}  // namespace Game

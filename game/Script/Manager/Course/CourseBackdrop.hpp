#pragma once
// CourseBackdrop: the pictures around the world group — the backgrounds behind it (sky, a random
// picture, the spinning sun, the parked sea backdrop) and the fever overlays of the clay-pot mode
// on the top layer with the continue badge.
//
// Ownership: owned by its CourseManager. Everything it draws goes into groups the caller owns
// (the background group, the top layer) and is removed with them. Its per-frame functions and
// tweens run on the course's registries, so they pause, resume and end with the course. The sea
// backdrop of the latest createBG is the run's (CourseRunState; the sea item and outSea move it); its handle
// names its own runtime, so once that runtime is gone every move of it does nothing.
#include "Script/Manager/Course/CourseRunState.hpp"
#include "Script/Util/LoopManager.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

class CourseBackdrop {
public:
    // isTitle picks the background set; topLayer (may be empty) receives the fever overlays;
    // createBG keeps the sea backdrop in `run`.
    CourseBackdrop(engine::Runtime& rt, CourseRunState& run, bool isTitle, engine::DisplayObject topLayer,
                   LoopManager& loops, TransitionManager& transitions);
    CourseBackdrop(const CourseBackdrop&) = delete;
    CourseBackdrop& operator=(const CourseBackdrop&) = delete;

    void createBG(engine::DisplayObject bgGroup);
    // One more shade in the fever group, the two stars faded in and drifting.
    void createFeverBG(engine::DisplayObject bgGroup);
    void deleteFeverBG();
    // The continue badge grows in, then shrinks away (continueEndFeverBG).
    void continueFeverBG();
    void continueEndFeverBG();

    // The sea backdrop: raised into view (the sea item, 1500 ms) or lowered away 10 ms later
    // (outSea, 1500 ms, its timer on `rt`), both linear plain engine tweens that no course pauses.
    static void raiseSea(const CourseRunState& run);
    static void outSea(CourseRunState& run, engine::Runtime& rt);

private:
    // The picture named `name` on the top layer, made when `slot` holds none, with its anchor,
    // position and scale; fully transparent.
    engine::DisplayObject ensureOverlay(engine::DisplayObject& slot, const char* name, double anchorX, double anchorY,
                                        double x, double y, double scale);

    engine::Runtime& m_rt;
    CourseRunState& m_run;
    bool m_isTitle;
    engine::DisplayObject m_topLayer;
    LoopManager& m_loops;
    TransitionManager& m_transitions;
    engine::DisplayObject m_feverGroup;
    engine::DisplayObject m_feverStar1, m_feverStar2;
    engine::DisplayObject m_continueBadge;
    LoopHandle m_feverStarHeadLoop, m_feverStarFoootLoop;  // "Fooot": the module's name, kept
};

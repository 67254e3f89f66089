/*
 * Makes a picture that turns a little each frame, and runs a three-step spin on a card's group.
 * The spin is put together from its end: the last step is moved into the middle one and that into
 * the first, so one tween runs at a time and its completion starts the next.
 */
#include "Script/Scene/Dialog/RewardCard.hpp"

#include <cmath>
#include <utility>

#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/tween/Easing.hpp"

using engine::DisplayObject;
using engine::display::Prop;

namespace RewardCard {
namespace {

constexpr double START = 0.25;
constexpr double GROWN = 2;
constexpr double TURN = 360;

}  // namespace

DisplayObject newShine(DisplayObject parent, double x, double y, LoopManager& loops) {
    const DisplayObject shine = DrawUtility::newImage(parent, SHINE_IMAGE, x, y, SHINE_SCALE, SHINE_SCALE);
    shine.setName("shine");
    // Worked out once, when the shine is made: factor 1 gives 2 degrees a frame, factor 2 gives 1.
    const double step = shineStep(SystemUtility::FPS_C());
    loops.add([shine, step](const engine::FrameEvent&) {
        // The remainder keeps the angle below 360: 359 + 2 is stored as 1.
        shine.setRotation(std::fmod(shine.rotation() + step, 360.0));
    });
    return shine;
}

void spinIn(DisplayObject group, TransitionManager& transitions, double stepMs, std::function<void()> onDone) {
    // The turn tween names rotation alone, so these values hold until later steps change them;
    // opacity rises in the last step.
    group.setScale(START, START);
    group.setAlpha(START);
    group.setRotation(0);
    // Each step starts the next from its completion; the registry's cancel stops the chain.
    TransitionManager* registry = &transitions;
    // Mutable because the call moves `onDone` out, so this step can run once.
    auto last = [group, registry, stepMs, onDone = std::move(onDone)](engine::NodeId) mutable {
        engine::TweenParams back;
        back.timeMs = stepMs;
        back.easing = engine::easing::outExpo;
        back.to = {{Prop::XScale, 1}, {Prop::YScale, 1}, {Prop::Alpha, 1}};
        back.onComplete = [onDone = std::move(onDone)](engine::NodeId) {
            if (onDone) onDone();
        };
        registry->to(group, std::move(back));
    };
    auto grow = [group, registry, stepMs, last = std::move(last)](engine::NodeId) mutable {
        engine::TweenParams params;
        params.timeMs = stepMs;
        params.to = {{Prop::XScale, GROWN}, {Prop::YScale, GROWN}};
        params.onComplete = std::move(last);
        registry->to(group, std::move(params));
    };
    engine::TweenParams turn;
    turn.timeMs = stepMs;
    turn.to = {{Prop::Rotation, TURN}};
    turn.onComplete = std::move(grow);
    transitions.to(group, std::move(turn));
}

}  // namespace RewardCard

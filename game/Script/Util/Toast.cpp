#include "Script/Util/Toast.hpp"

#include <memory>

#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "Script/Util/TransitionManager.hpp"
#include "engine/core/Assert.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

namespace Toast {
namespace {
constexpr double OPEN_MS = 1000;
constexpr double HOLD_UNTIL_MS = 1300;  // from show() to the start of the leaving tween
constexpr double LEAVE_MS = 500;
constexpr double LEAVE_Y = -50;         // above the top edge
constexpr double START_SCALE = 0.1;
constexpr double FRAME_WIDTH = 500;
constexpr double FRAME_ONE_LINE_HEIGHT = 63;
constexpr double LINE_HEIGHT = 30;
constexpr double FONT_SIZE = 30;
constexpr double CORNER_RADIUS = 15;

struct State {
    engine::DisplayObject layer;
    std::unique_ptr<TransitionManager> transitions;
};
// One per run. A state left from a runtime that no longer exists is never used: its registry
// only drops its list when it is replaced (the engine refuses the dead runtime's ids).
State s_state;

// The toast registry when it was made for `rt`.
TransitionManager* transitionsOn(const engine::Runtime& rt) {
    return s_state.transitions && s_state.transitions->isOn(rt) ? s_state.transitions.get() : nullptr;
}
}  // namespace

void createLayer() {
    engine::Runtime& rt = engine::Runtime::active();
    s_state.transitions.reset();
    if (s_state.layer.belongsTo(rt)) s_state.layer.removeSelf();  // a second call on the same runtime
    s_state.layer = engine::display::newGroup();
    s_state.layer.setName("toastLayer");
    s_state.transitions = std::make_unique<TransitionManager>(rt);
}

bool hasLayer() {
    engine::Runtime* rt = engine::Runtime::activeOrNull();
    return rt && hasLayer(*rt);
}

bool hasLayer(const engine::Runtime& rt) { return transitionsOn(rt) != nullptr; }

void show(const std::string& text, double y) { show(engine::Runtime::active(), text, y); }

void show(engine::Runtime& rt, const std::string& text, double y) {
    TransitionManager* transitions = transitionsOn(rt);
    ENGINE_ASSERT(transitions != nullptr, "Toast::show needs Toast::createLayer on its runtime first");

    engine::DisplayObject group = engine::display::newGroup(s_state.layer);
    group.setPosition(rt.screen().contentWidth / 2, y);
    group.setScale(START_SCALE, START_SCALE);

    const int lines = SystemUtility::lineNum(text, "\n");
    DrawUtility::newRoudRectDouble(group, 0, 0, FRAME_WIDTH, FRAME_ONE_LINE_HEIGHT + (lines - 1) * LINE_HEIGHT,
                                   CORNER_RADIUS);
    DrawUtility::newTextLine(group, text, 0, 0, FONT_SIZE, LINE_HEIGHT, {.isShadow = true}).setFillColor(1, 0, 0);

    engine::TweenParams open;
    open.timeMs = OPEN_MS;
    open.easing = engine::easing::outElastic;
    open.to = {{engine::display::Prop::XScale, 1}, {engine::display::Prop::YScale, 1}};
    transitions->to(group, open);

    // The hold timer runs on the engine directly, outside any registry; it belongs to the group,
    // so it ends silently should the group be removed first.
    rt.timers().start(
        HOLD_UNTIL_MS,
        [group](const engine::TimerEvent&) {
            engine::Runtime* own = engine::Runtime::issuerOf(group.id());
            TransitionManager* tm = own ? transitionsOn(*own) : nullptr;
            if (!tm || !group.isValid()) return;
            engine::TweenParams leave;
            leave.timeMs = LEAVE_MS;
            leave.easing = engine::easing::outExpo;
            leave.to = {{engine::display::Prop::Y, LEAVE_Y}};
            leave.onComplete = [group](engine::NodeId) { group.removeSelf(); };
            tm->to(group, leave);
        },
        1, group.id());
}

}  // namespace Toast

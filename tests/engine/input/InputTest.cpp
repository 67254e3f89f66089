// Touch input: top-down hit testing, pass-through, hidden but hit-testable objects, focus, and a
// handler that removes its own object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

#include "../../support/RuntimeFixtures.hpp"

using namespace engine;

namespace {
// Posts one synthetic touch at a time and steps the runtime so that it is delivered. Handlers
// append their names to the shared `log`, whose order shows who was asked and where the touch
// stopped. A handler returning true consumes the touch; false lets it go on to the object beneath.
// Each call to `touch` uses id 1, so successive phases belong to one and the same touch.
struct InputTest : test_support::LoggedRuntimeTest {
    void touch(TouchPhase phase, double x, double y) {
        rt.post(QueuedTouch{phase, x, y, 1});
        rt.step();
    }
};
}  // namespace

TEST_F(InputTest, HitTestingRunsTopDownWithConsumeAndPassThrough) {
    auto bottom = display::newRect({}, 100, 100, 100, 100);
    auto middle = display::newRect({}, 100, 100, 100, 100);
    auto top = display::newRect({}, 100, 100, 100, 100);
    // Captured by reference, so flipping it later changes what `middle` returns without setting a
    // new handler.
    bool middleConsumes = true;
    bottom.setTouchHandler([&](const TouchEvent&) { log.push_back("bottom"); return true; });
    middle.setTouchHandler([&](const TouchEvent&) { log.push_back("middle"); return middleConsumes; });
    top.setTouchHandler([&](const TouchEvent&) { log.push_back("top"); return false; });
    rt.input().addGlobalListener([&](const TouchEvent&) { log.push_back("global"); return true; });

    touch(TouchPhase::Began, 120, 120);
    // `top` returns false and `middle` true, so the touch stops there: neither `bottom` nor the
    // global listener hears of it.
    EXPECT_EQ(log, (std::vector<std::string>{"top", "middle"}));
    log.clear();
    middleConsumes = false;
    touch(TouchPhase::Began, 120, 120);
    EXPECT_EQ(log, (std::vector<std::string>{"top", "middle", "bottom"}));
    log.clear();
    touch(TouchPhase::Began, 400, 400);  // nothing there: the global listener gets it
    EXPECT_EQ(log, (std::vector<std::string>{"global"}));
}

TEST_F(InputTest, HiddenObjectsAreSkippedUnlessHitTestable) {
    auto below = display::newRect({}, 50, 50, 100, 100);
    auto blocker = display::newRect({}, 50, 50, 100, 100);
    below.setTouchHandler([&](const TouchEvent&) { log.push_back("below"); return true; });
    blocker.setTouchHandler([&](const TouchEvent&) { log.push_back("blocker"); return true; });
    blocker.setAlpha(0);
    // With alpha 0 and no hit-testable flag `blocker` is passed over, and `below` gets this touch.
    touch(TouchPhase::Began, 50, 50);
    blocker.setHitTestable(true);  // a transparent blocker still swallows touches
    touch(TouchPhase::Began, 50, 50);
    // The hit-testable flag is still set, so it outweighs visibility as well as alpha; this gives
    // the second "blocker" in the log.
    blocker.setVisible(false);
    touch(TouchPhase::Began, 50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"below", "blocker", "blocker"}));
}

TEST_F(InputTest, FocusSendsTheWholeTouchToOneObject) {
    auto button = display::newRect({}, 100, 100, 50, 50);
    auto other = display::newRect({}, 300, 300, 50, 50);
    std::vector<TouchPhase> phases;
    button.setTouchHandler([&](const TouchEvent& e) {
        phases.push_back(e.phase);
        // Focus is tied to the touch id, so it must be set while that touch is under way, here
        // from its Began.
        if (e.phase == TouchPhase::Began) rt.input().setFocus(button.id(), e.id);
        return true;
    });
    other.setTouchHandler([&](const TouchEvent&) { log.push_back("other"); return true; });
    touch(TouchPhase::Began, 100, 100);
    touch(TouchPhase::Moved, 300, 300);  // over `other`, but the focus holds
    touch(TouchPhase::Ended, 300, 300);
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_TRUE(log.empty());
    // The focus ends with the touch.
    touch(TouchPhase::Began, 300, 300);
    // The id is again 1, so `other` could not have received this Began if the focus had outlived
    // Ended.
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));
}

TEST_F(InputTest, AHandlerMayRemoveItsOwnObject) {
    auto box = display::newRect({}, 10, 10, 20, 20);
    auto under = display::newRect({}, 10, 10, 20, 20);
    // `under` was created later and so lies above `box`. Without this call it would consume the
    // touch, and the removing handler would never run.
    box.toFront();
    box.setTouchHandler([&](const TouchEvent&) {
        box.removeSelf();
        log.push_back("removed");
        return false;  // passes on: the object below still gets it
    });
    under.setTouchHandler([&](const TouchEvent&) { log.push_back("under"); return true; });
    touch(TouchPhase::Began, 10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"removed", "under"}));
    // The handle outlives the object it names and reports that it is gone.
    EXPECT_FALSE(box.isValid());
}

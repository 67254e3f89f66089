/*
 * Drives a bare engine runtime through its public queue and checks who is called, and in which
 * order. Each test sets up display objects, scenes or listeners that append a word to one shared
 * log, posts input or asks for a scene change, runs step() to have it carried out, and compares
 * the log with the expected sequence. Touch tests cover stacking, hidden objects, focus and
 * removal during a handler; scene tests cover the create, show, hide and destroy order with and
 * without recycling. The last tests look at layer order and at system, key and named runtime
 * events. Nothing posted is delivered before the next step(), so the checks follow it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.hpp"
#include "engine/display/Object.hpp"

using namespace engine;

namespace {
struct SceneInputTest : ::testing::Test {
    // Declared first so it outlives the runtime, whose destructor destroys the scenes that log.
    std::vector<std::string> log;
    Runtime rt{RuntimeConfig{}};
    // Declared after rt because it refers to it; members are destroyed in reverse order, so the
    // scope ends while the runtime still exists.
    Runtime::Scope scope{rt};

    // Posts one touch and runs the step that delivers it. The last value, the touch's id, is the
    // same 1 in each call, so Began, Moved and Ended calls in a row belong to one touch.
    void touch(TouchPhase phase, double x, double y) {
        rt.post(QueuedTouch{phase, x, y, 1});
        rt.step();
    }
};

// A scene that does nothing but write its life cycle into the test's log, as name and event
// ("A.show.will"). It keeps a reference to the log, so the log must outlive the scene.
class LoggingScene : public Scene {
public:
    LoggingScene(std::vector<std::string>& log, std::function<void(LoggingScene&)> onCreate = nullptr)
        : m_log(log), m_onCreate(std::move(onCreate)) {}
    void create(const nlohmann::json&) override {
        m_log.push_back(name() + ".create");
        // Runs after the create entry is written, so whatever the hook sets off is logged behind
        // it. An empty function is skipped, as calling one would throw.
        if (m_onCreate) m_onCreate(*this);
    }
    void show(ScenePhase p, const nlohmann::json&) override {
        m_log.push_back(name() + (p == ScenePhase::Will ? ".show.will" : ".show.did"));
    }
    void hide(ScenePhase p) override { m_log.push_back(name() + (p == ScenePhase::Will ? ".hide.will" : ".hide.did")); }
    void destroy() override { m_log.push_back(name() + ".destroy"); }

private:
    std::vector<std::string>& m_log;
    std::function<void(LoggingScene&)> m_onCreate;
};
}  // namespace

// The object made last lies on top. A handler that returns true consumes the touch and ends the
// walk; false hands it to the next object below.
TEST_F(SceneInputTest, HitTestingRunsTopDownWithConsumeAndPassThrough) {
    auto bottom = display::newRect({}, 100, 100, 100, 100);
    auto middle = display::newRect({}, 100, 100, 100, 100);
    auto top = display::newRect({}, 100, 100, 100, 100);
    // Captured by reference, so changing it later alters what the installed handler returns.
    bool middleConsumes = true;
    bottom.setTouchHandler([&](const TouchEvent&) { log.push_back("bottom"); return true; });
    middle.setTouchHandler([&](const TouchEvent&) { log.push_back("middle"); return middleConsumes; });
    top.setTouchHandler([&](const TouchEvent&) { log.push_back("top"); return false; });
    rt.input().addGlobalListener([&](const TouchEvent&) { log.push_back("global"); return true; });

    touch(TouchPhase::Began, 120, 120);
    // The middle object consumed the touch, so neither the bottom one nor the global listener
    // heard of it.
    EXPECT_EQ(log, (std::vector<std::string>{"top", "middle"}));
    log.clear();
    middleConsumes = false;
    touch(TouchPhase::Began, 120, 120);
    // Now the bottom object consumes it, so the global listener is still left out.
    EXPECT_EQ(log, (std::vector<std::string>{"top", "middle", "bottom"}));
    log.clear();
    touch(TouchPhase::Began, 400, 400);  // nothing there: the global listener gets it
    EXPECT_EQ(log, (std::vector<std::string>{"global"}));
}

TEST_F(SceneInputTest, HiddenObjectsAreSkippedUnlessHitTestable) {
    auto below = display::newRect({}, 50, 50, 100, 100);
    auto blocker = display::newRect({}, 50, 50, 100, 100);
    below.setTouchHandler([&](const TouchEvent&) { log.push_back("below"); return true; });
    blocker.setTouchHandler([&](const TouchEvent&) { log.push_back("blocker"); return true; });
    blocker.setAlpha(0);
    touch(TouchPhase::Began, 50, 50);
    blocker.setHitTestable(true);  // a transparent blocker still swallows touches
    touch(TouchPhase::Began, 50, 50);
    // The hit-testable flag outweighs invisibility as well as zero alpha: the third touch goes to
    // the blocker again.
    blocker.setVisible(false);
    touch(TouchPhase::Began, 50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"below", "blocker", "blocker"}));
}

TEST_F(SceneInputTest, FocusSendsTheWholeTouchToOneObject) {
    auto button = display::newRect({}, 100, 100, 50, 50);
    auto other = display::newRect({}, 300, 300, 50, 50);
    std::vector<TouchPhase> phases;
    button.setTouchHandler([&](const TouchEvent& e) {
        phases.push_back(e.phase);
        // Ties this touch's id to the button from inside the Began handler; from here on the
        // position no longer decides who receives the touch.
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
    // This touch has the same id 1 as the focused one, so it could not reach the other object if
    // Ended had left the focus in place.
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));
}

TEST_F(SceneInputTest, AHandlerMayRemoveItsOwnObject) {
    auto box = display::newRect({}, 10, 10, 20, 20);
    auto under = display::newRect({}, 10, 10, 20, 20);
    // The box was made first and so lies under the other object; without this the other would
    // consume the touch and the box would never be asked.
    box.toFront();
    box.setTouchHandler([&](const TouchEvent&) {
        // Removes the object while the touch is being handed down the stack, so delivery must not
        // depend on the box still existing once its handler returns.
        box.removeSelf();
        log.push_back("removed");
        return false;  // passes on: the object below still gets it
    });
    under.setTouchHandler([&](const TouchEvent&) { log.push_back("under"); return true; });
    touch(TouchPhase::Began, 10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"removed", "under"}));
    EXPECT_FALSE(box.isValid());
}

TEST_F(SceneInputTest, SceneChangeOrderWithRecycling) {
    rt.scenes().registerScene("A", [&] { return std::make_unique<LoggingScene>(log); });
    rt.scenes().registerScene("B", [&] { return std::make_unique<LoggingScene>(log); });
    rt.scenes().setRecycleOnSceneChange(true);
    rt.scenes().gotoScene("A");
    rt.step();
    rt.scenes().gotoScene("B");
    rt.step();
    // The new scene is created before the old one starts to hide, the will phases of both come
    // before the did phases, and the old scene is destroyed last, when the new one is fully shown.
    // All of it happens within one step.
    EXPECT_EQ(log, (std::vector<std::string>{"A.create", "A.show.will", "A.show.did", "B.create", "A.hide.will",
                                             "B.show.will", "A.hide.did", "B.show.did", "A.destroy"}));
    EXPECT_EQ(rt.scenes().currentSceneName(), "B");
    EXPECT_EQ(rt.scenes().findScene("A"), nullptr);
    // Going back builds a fresh A.
    log.clear();
    rt.scenes().gotoScene("A");
    rt.step();
    // A create entry at the front shows that a new object was built; a kept scene would begin with
    // the other scene's hide.
    EXPECT_EQ(log.front(), "A.create");
}

TEST_F(SceneInputTest, WithoutRecyclingAHiddenSceneIsKeptAndCanBeRemoved) {
    rt.scenes().registerScene("A", [&] { return std::make_unique<LoggingScene>(log); });
    rt.scenes().registerScene("B", [&] { return std::make_unique<LoggingScene>(log); });
    rt.scenes().gotoScene("A");
    rt.step();
    // The id is taken while A is shown, so that the checks below can ask about the same view after
    // the change.
    NodeId viewA = rt.scenes().findScene("A")->view();
    rt.scenes().gotoScene("B");
    rt.step();
    EXPECT_TRUE(rt.display().isValid(viewA));
    EXPECT_FALSE(rt.display().get(viewA)->isVisible);
    log.clear();
    rt.scenes().gotoScene("A");
    rt.step();
    // There is no A.create: the kept scene is shown again as it was, and B is hidden without being
    // destroyed.
    EXPECT_EQ(log, (std::vector<std::string>{"B.hide.will", "A.show.will", "B.hide.did", "A.show.did"}));
    rt.scenes().removeScene("B");
    // Checked without a step in between: removing a scene that is not shown destroys it at once.
    EXPECT_EQ(log.back(), "B.destroy");
    rt.scenes().removeScene("A");  // the shown scene is never removed
    EXPECT_NE(rt.scenes().findScene("A"), nullptr);
}

TEST_F(SceneInputTest, ChangesRequestedInsideCallbacksAreQueued) {
    rt.scenes().setRecycleOnSceneChange(true);
    // A scene that moves on from its own create: the change waits for the current one to finish.
    rt.scenes().registerScene("Splash", [&] {
        return std::make_unique<LoggingScene>(log, [&](LoggingScene&) { rt.scenes().gotoScene("Menu"); });
    });
    rt.scenes().registerScene("Menu", [&] { return std::make_unique<LoggingScene>(log); });
    // A timer with no delay fires within the step, so the first change is requested from inside a
    // callback too.
    rt.timers().start(0, [&](const TimerEvent&) { rt.scenes().gotoScene("Splash"); });
    rt.step();
    // Splash goes through its whole show sequence before Menu.create, although it asked for Menu
    // during its own create. A single step carries out both changes.
    EXPECT_EQ(log, (std::vector<std::string>{"Splash.create", "Splash.show.will", "Splash.show.did", "Menu.create",
                                             "Splash.hide.will", "Menu.show.will", "Splash.hide.did", "Menu.show.did",
                                             "Splash.destroy"}));
    // An unregistered name is refused with false.
    EXPECT_FALSE(rt.scenes().gotoScene("Nowhere"));
}

TEST_F(SceneInputTest, LayersMadeAfterTheStageStayAboveEveryScene) {
    rt.scenes().registerScene("A", [&] { return std::make_unique<LoggingScene>(log); });
    // Made before any scene is shown, yet it stays above them: scene views go into the stage,
    // which is already a child of the root, and not into the root itself.
    auto toastLayer = display::newGroup();
    rt.scenes().gotoScene("A");
    rt.step();
    const auto& rootChildren = rt.display().get(rt.display().root())->children;
    // Children are listed from bottom to top, so front is the lowest layer and back the highest.
    EXPECT_EQ(rootChildren.front(), rt.scenes().stage());
    EXPECT_EQ(rootChildren.back(), toastLayer.id());
}

TEST_F(SceneInputTest, SystemAndKeyListenersRunInInstallationOrder) {
    rt.events().addSystemListener([&](const SystemEvent&) { log.push_back("main"); });
    auto second = rt.events().addSystemListener([&](const SystemEvent&) { log.push_back("mixing"); });
    rt.events().addKeyListener([&](const KeyEvent& k) {
        log.push_back(k.keyName + (k.phase == KeyPhase::Down ? ".down" : ".up"));
        return true;
    });
    rt.post(QueuedSystem{SystemEvent{SystemEventType::ApplicationSuspend, {}}});
    rt.post(QueuedKey{KeyEvent{"back", KeyPhase::Down}});
    rt.step();
    // Takes out just the second listener by its handle; the resume below then logs a single
    // "main".
    rt.events().removeListener(second);
    rt.post(QueuedSystem{SystemEvent{SystemEventType::ApplicationResume, {}}});
    rt.step();
    EXPECT_EQ(log, (std::vector<std::string>{"main", "mixing", "back.down", "main"}));
    bool seen = false;
    rt.events().addRuntimeListener("preparedAdVideo", [&](const RuntimeEvent&) { seen = true; });
    // A runtime event reaches listeners by its exact name, so this one must leave the flag
    // untouched.
    rt.post(QueuedRuntime{RuntimeEvent{"notPrepardAdVideo", {}}});
    rt.step();
    EXPECT_FALSE(seen);
    rt.post(QueuedRuntime{RuntimeEvent{"preparedAdVideo", {}}});
    rt.step();
    EXPECT_TRUE(seen);
}

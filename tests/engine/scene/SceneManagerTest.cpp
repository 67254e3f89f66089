// The scene manager: the order of a change with and without recycling, changes asked for inside
// callbacks, and layers made after the stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

#include "../../support/RuntimeFixtures.hpp"

using namespace engine;

namespace {
struct SceneManagerTest : test_support::LoggedRuntimeTest {};

// Writes one entry per lifecycle callback, scene name first, into a log that all scenes of a test
// share. Because entries of two scenes interleave in one vector, a single comparison checks the
// order across both.
class LoggingScene : public Scene {
public:
    LoggingScene(std::vector<std::string>& log, std::function<void(LoggingScene&)> onCreate = nullptr)
        : m_log(log), m_onCreate(std::move(onCreate)) {}
    // The entry is written before the hook runs, so a scene's own create stands ahead of anything
    // the hook sets off. The hook is empty by default, and calling an empty std::function throws,
    // hence the test.
    void create(const nlohmann::json&) override {
        m_log.push_back(name() + ".create");
        if (m_onCreate) m_onCreate(*this);
    }
    void show(ScenePhase p, const nlohmann::json&) override {
        m_log.push_back(name() + (p == ScenePhase::Will ? ".show.will" : ".show.did"));
    }
    void hide(ScenePhase p) override { m_log.push_back(name() + (p == ScenePhase::Will ? ".hide.will" : ".hide.did")); }
    void destroy() override { m_log.push_back(name() + ".destroy"); }

private:
    // Held by reference, so the vector must outlive every scene that may still write to it,
    // destroy included.
    std::vector<std::string>& m_log;
    std::function<void(LoggingScene&)> m_onCreate;
};
}  // namespace

TEST_F(SceneManagerTest, SceneChangeOrderWithRecycling) {
    rt.scenes().registerScene("A", [&] { return std::make_unique<LoggingScene>(log); });
    rt.scenes().registerScene("B", [&] { return std::make_unique<LoggingScene>(log); });
    rt.scenes().setRecycleOnSceneChange(true);
    rt.scenes().gotoScene("A");
    rt.step();
    rt.scenes().gotoScene("B");
    rt.step();
    // The incoming scene is created before the outgoing one starts to hide, and the outgoing one
    // is destroyed only after the incoming one has fully shown.
    EXPECT_EQ(log, (std::vector<std::string>{"A.create", "A.show.will", "A.show.did", "B.create", "A.hide.will",
                                             "B.show.will", "A.hide.did", "B.show.did", "A.destroy"}));
    EXPECT_EQ(rt.scenes().currentSceneName(), "B");
    EXPECT_EQ(rt.scenes().findScene("A"), nullptr);
    // Going back builds a fresh A.
    log.clear();
    rt.scenes().gotoScene("A");
    rt.step();
    // A reused A would log no create, and the first entry would be B.hide.will instead.
    EXPECT_EQ(log.front(), "A.create");
}

TEST_F(SceneManagerTest, WithoutRecyclingAHiddenSceneIsKeptAndCanBeRemoved) {
    rt.scenes().registerScene("A", [&] { return std::make_unique<LoggingScene>(log); });
    rt.scenes().registerScene("B", [&] { return std::make_unique<LoggingScene>(log); });
    rt.scenes().gotoScene("A");
    rt.step();
    // Keeps the id rather than a pointer, so that after the change the display can be asked
    // whether the view still exists.
    NodeId viewA = rt.scenes().findScene("A")->view();
    rt.scenes().gotoScene("B");
    rt.step();
    EXPECT_TRUE(rt.display().isValid(viewA));
    EXPECT_FALSE(rt.display().get(viewA)->isVisible);
    log.clear();
    rt.scenes().gotoScene("A");
    rt.step();
    // No A.create and no B.destroy: the kept A is shown again and B is only hidden.
    EXPECT_EQ(log, (std::vector<std::string>{"B.hide.will", "A.show.will", "B.hide.did", "A.show.did"}));
    rt.scenes().removeScene("B");
    // Checked with no step in between, so removal must call destroy before it returns.
    EXPECT_EQ(log.back(), "B.destroy");
    rt.scenes().removeScene("A");  // the shown scene is never removed
    EXPECT_NE(rt.scenes().findScene("A"), nullptr);
}

TEST_F(SceneManagerTest, ChangesRequestedInsideCallbacksAreQueued) {
    rt.scenes().setRecycleOnSceneChange(true);
    // A scene that moves on from its own create: the change waits for the current one to finish.
    rt.scenes().registerScene("Splash", [&] {
        return std::make_unique<LoggingScene>(log, [&](LoggingScene&) { rt.scenes().gotoScene("Menu"); });
    });
    rt.scenes().registerScene("Menu", [&] { return std::make_unique<LoggingScene>(log); });
    // Starts the first change from a timer callback; the single step below must fire it and finish
    // both changes.
    rt.timers().start(0, [&](const TimerEvent&) { rt.scenes().gotoScene("Splash"); });
    rt.step();
    // Splash asks for Menu during create, yet still reaches show.did before Menu.create.
    EXPECT_EQ(log, (std::vector<std::string>{"Splash.create", "Splash.show.will", "Splash.show.did", "Menu.create",
                                             "Splash.hide.will", "Menu.show.will", "Splash.hide.did", "Menu.show.did",
                                             "Splash.destroy"}));
    // A name that was never registered is refused through the return value.
    EXPECT_FALSE(rt.scenes().gotoScene("Nowhere"));
}

TEST_F(SceneManagerTest, LayersMadeAfterTheStageStayAboveEveryScene) {
    rt.scenes().registerScene("A", [&] { return std::make_unique<LoggingScene>(log); });
    // Made before A is shown, so a scene view appended directly to the root would land after it
    // and fail the last check.
    auto toastLayer = display::newGroup();
    rt.scenes().gotoScene("A");
    rt.step();
    const auto& rootChildren = rt.display().get(rt.display().root())->children;
    EXPECT_EQ(rootChildren.front(), rt.scenes().stage());
    EXPECT_EQ(rootChildren.back(), toastLayer.id());
}

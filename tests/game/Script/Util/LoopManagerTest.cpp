// LoopManager: pause and resume keep the list order and each listener's state, remove takes only
// its own listener, and listeners may change their registry during the frame.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RegistryTestSupport.hpp"
#include "Script/Util/LoopManager.hpp"

using registry_test::RegistryTest;
using registry_test::at30fps;
using registry_test::moveX;
using engine::display::Prop;

namespace {
class LoopManagerTest : public RegistryTest {};
}  // namespace

TEST_F(LoopManagerTest, PauseAllStopsEveryListenerAndResumeAllKeepsTheListOrder) {
    LoopManager lm;
    for (const char* name : {"a", "b", "c"}) lm.add([this, name](const engine::FrameEvent&) { log.push_back(name); });
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    lm.pauseAll();
    log.clear();
    steps(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(lm.size(), 3u);
    lm.resumeAll();
    steps(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
}

TEST_F(LoopManagerTest, AListenerKeepsItsOwnStateAcrossPauseAndResume) {
    LoopManager lm;
    int last = 0;
    lm.add([&last, n = 0](const engine::FrameEvent&) mutable { last = ++n; });
    steps(2);
    lm.pauseAll();
    lm.resumeAll();
    steps(1);
    EXPECT_EQ(last, 3);
}

TEST_F(LoopManagerTest, RemoveTakesOnlyItsOwnListener) {
    LoopManager lm;
    LoopManager other;
    LoopHandle a = lm.add([&](const engine::FrameEvent&) { log.push_back("a"); });
    LoopHandle b = lm.add([&](const engine::FrameEvent&) { log.push_back("b"); });
    LoopHandle o = other.add([&](const engine::FrameEvent&) { log.push_back("o"); });
    lm.remove(b);
    lm.remove(b);  // not in the list any more
    lm.remove(o);  // another registry's
    EXPECT_FALSE(b.isLive());
    EXPECT_TRUE(o.isLive());
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "o"}));
    EXPECT_TRUE(a.isLive());
}

TEST_F(LoopManagerTest, ListenersMayRemoveAddAndClearDuringTheFrame) {
    LoopManager lm;
    LoopHandle self, later;
    self = lm.add([&](const engine::FrameEvent&) {
        log.push_back("self");
        lm.remove(self);
        lm.remove(later);
        lm.add([&](const engine::FrameEvent&) { log.push_back("added"); });
    });
    later = lm.add([&](const engine::FrameEvent&) { log.push_back("later"); });
    steps(1);
    EXPECT_EQ(log, std::vector<std::string>{"self"});  // the added one waits for the next frame
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "added"}));

    // clearAll from inside a listener: nothing more of this registry runs, this frame or later.
    lm.clearAll();
    log.clear();
    lm.add([&](const engine::FrameEvent&) { log.push_back("x"); lm.clearAll(); });
    lm.add([&](const engine::FrameEvent&) { log.push_back("y"); });
    steps(3);
    EXPECT_EQ(log, std::vector<std::string>{"x"});
    EXPECT_EQ(lm.size(), 0u);
}

TEST_F(LoopManagerTest, DestroyingTheRegistryUnregistersItsListeners) {
    LoopHandle h;
    {
        LoopManager lm;
        h = lm.add([&](const engine::FrameEvent&) { log.push_back("never"); });
    }
    steps(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(h.isLive());
    EXPECT_EQ(rt.frames().count(), 0u);

    // A listener that disposes of its owner's registry mid-frame.
    auto owned = std::make_unique<LoopManager>();
    owned->add([&](const engine::FrameEvent&) { log.push_back("dispose"); owned.reset(); });
    owned->add([&](const engine::FrameEvent&) { log.push_back("never"); });
    steps(2);
    EXPECT_EQ(log, std::vector<std::string>{"dispose"});
}

TEST(LoopManagerRuntimes, ARegistryOutlivingItsRuntimeNeverTouchesALaterOne) {
    // The later runtime sits in the same storage and hands out the same listener ids but for the
    // runtime serial: the old registry's pause, clear and destruction reach nothing of the new one.
    std::optional<engine::Runtime> runtime;
    runtime.emplace(at30fps());
    auto lm = std::make_unique<LoopManager>(*runtime);
    lm->add([](const engine::FrameEvent&) {});
    runtime.reset();
    runtime.emplace(at30fps());
    int calls = 0;
    LoopManager fresh(*runtime);
    fresh.add([&](const engine::FrameEvent&) { ++calls; });
    EXPECT_FALSE(lm->isOn(*runtime));
    lm->pauseAll();
    lm->clearAll();
    lm.reset();
    runtime->step();
    runtime->step();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(runtime->frames().count(), 1u);
}

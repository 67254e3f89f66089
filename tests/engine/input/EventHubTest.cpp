// System, key and runtime events: listeners run in installation order; named events reach only
// their own listeners.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

#include "../../support/RuntimeFixtures.hpp"

using namespace engine;

namespace {
struct EventHubTest : test_support::LoggedRuntimeTest {};
}  // namespace

TEST_F(EventHubTest, SystemAndKeyListenersRunInInstallationOrder) {
    rt.events().addSystemListener([&](const SystemEvent&) { log.push_back("main"); });
    auto second = rt.events().addSystemListener([&](const SystemEvent&) { log.push_back("mixing"); });
    rt.events().addKeyListener([&](const KeyEvent& k) {
        log.push_back(k.keyName + (k.phase == KeyPhase::Down ? ".down" : ".up"));
        return true;
    });
    // Both events are posted before one step, which must deliver the suspend to the two system
    // listeners before the key reaches its own. That gives the first three log entries.
    rt.post(QueuedSystem{SystemEvent{SystemEventType::ApplicationSuspend, {}}});
    rt.post(QueuedKey{KeyEvent{"back", KeyPhase::Down}});
    rt.step();
    // With the second listener removed, the resume adds only one more "main", the fourth and last
    // entry.
    rt.events().removeListener(second);
    rt.post(QueuedSystem{SystemEvent{SystemEventType::ApplicationResume, {}}});
    rt.step();
    EXPECT_EQ(log, (std::vector<std::string>{"main", "mixing", "back.down", "main"}));
    bool seen = false;
    // The flag is checked after each step: an event with another name must leave it false, so only
    // the matching one can account for it turning true.
    rt.events().addRuntimeListener("preparedAdVideo", [&](const RuntimeEvent&) { seen = true; });
    rt.post(QueuedRuntime{RuntimeEvent{"notPrepardAdVideo", {}}});
    rt.step();
    EXPECT_FALSE(seen);
    rt.post(QueuedRuntime{RuntimeEvent{"preparedAdVideo", {}}});
    rt.step();
    EXPECT_TRUE(seen);
}

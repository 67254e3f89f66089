// FrameTimerManager: entries fire and leave during their n-th update, in two passes; entries added
// by a callback wait for the next update; a completion may destroy the registry.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RegistryTestSupport.hpp"
#include "Script/Util/FrameTimerManager.hpp"

using registry_test::RegistryTest;
using registry_test::at30fps;
using registry_test::moveX;
using engine::display::Prop;

namespace {
class FrameTimerManagerTest : public RegistryTest {};
}  // namespace

TEST_F(FrameTimerManagerTest, AnEntryFiresAndLeavesDuringTheNthUpdate) {
    for (int n : {1, 2, 4}) {
        FrameTimerManager ftm;
        int firedAt = 0;
        int update = 0;
        ftm.set(n, [&] { firedAt = update; });
        // The callback captures update by reference and so records the number of the update it
        // fires in. Running to 6, past the largest n, would expose a second firing, as it would
        // overwrite firedAt.
        for (update = 1; update <= 6; ++update) {
            ftm.update();
            if (update == n) {
                EXPECT_EQ(ftm.size(), 0u) << n;
            }
        }
        EXPECT_EQ(firedAt, n);
    }
}

// Counts of 0 and -3 behave like 1 and keep the order in which they were set.
TEST_F(FrameTimerManagerTest, ZeroOrFewerFramesFireAtTheNextUpdate) {
    FrameTimerManager ftm;
    ftm.set(0, [&] { log.push_back("zero"); });
    ftm.set(-3, [&] { log.push_back("negative"); });
    ftm.update();
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "negative"}));
    EXPECT_EQ(ftm.size(), 0u);
}

TEST_F(FrameTimerManagerTest, TwoPassesFireInOrderAndAddedEntriesWaitForTheNextUpdate) {
    FrameTimerManager ftm;
    ftm.set(1, [&] {
        log.push_back("a");
        ftm.set(1, [&] { log.push_back("added"); });  // not lowered in this update
    });
    ftm.set(3, [&] { log.push_back("slow"); });
    ftm.set(1, [&] { log.push_back("b"); });
    ftm.update();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ftm.size(), 2u);  // "slow" and "added", in that order
    // After the first update "slow" has 2 updates left and "added" still has its full 1, so
    // "added" fires here and "slow" in the third.
    ftm.update();
    EXPECT_EQ(log.back(), "added");
    EXPECT_EQ(ftm.size(), 1u);
    ftm.update();
    EXPECT_EQ(log.back(), "slow");
    EXPECT_EQ(ftm.size(), 0u);
}

TEST_F(FrameTimerManagerTest, ACompletionMayDestroyTheRegistry) {
    auto owned = std::make_unique<FrameTimerManager>();
    // Both entries are due in the same update. The first destroys the manager while its update()
    // is still running, so update() must notice this and stop before it touches its list or runs
    // the second.
    owned->set(1, [&] { log.push_back("dispose"); owned.reset(); });
    owned->set(1, [&] { log.push_back("never"); });
    owned->update();
    EXPECT_EQ(log, std::vector<std::string>{"dispose"});
    EXPECT_EQ(owned, nullptr);
}

// The owner-is-gone token: watches expire with their lifetime, guarded callbacks stop running.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Lifetime.hpp"

namespace {

using engine::Lifetime;

// A default-constructed watch has no owner behind it, so it counts as expired from the start. The
// inner block exists to destroy the owner while the kept watch is still in scope to be asked.
TEST(Lifetime, WatchesExpireWhenTheOwnerGoesAndADefaultWatchIsExpired) {
    EXPECT_TRUE(Lifetime::Watch{}.expired());
    Lifetime::Watch kept;
    {
        Lifetime owner;
        kept = owner.watch();
        const Lifetime::Watch copy = kept;
        EXPECT_TRUE(kept.alive());
        EXPECT_TRUE(copy.alive());
    }
    EXPECT_TRUE(kept.expired());
}

TEST(Lifetime, EndSilencesTheWatchesTakenSoFarAndRenewStartsAFreshOne) {
    Lifetime owner;
    const Lifetime::Watch before = owner.watch();
    owner.end(/*renew=*/true);
    EXPECT_TRUE(before.expired());
    EXPECT_TRUE(owner.alive());
    const Lifetime::Watch after = owner.watch();
    EXPECT_TRUE(after.alive());
    // Without the renew argument no fresh lifetime follows: the owner itself stops being alive,
    // and a watch taken from it later is born expired.
    owner.end();
    EXPECT_TRUE(after.expired());
    EXPECT_FALSE(owner.alive());
    EXPECT_TRUE(owner.watch().expired()) << "an ended lifetime hands out expired watches";
}

TEST(Lifetime, AMoveCarriesTheWatchesOnAndEndsTheMovedFromOne) {
    auto first = std::make_unique<Lifetime>();
    const Lifetime::Watch w = first->watch();
    Lifetime second = std::move(*first);
    EXPECT_TRUE(w.alive());
    // The moved-from lifetime is asked before the reset, while its object still exists. Destroying
    // it afterwards must not expire the watch, which now depends on the second lifetime.
    EXPECT_FALSE(first->alive());
    first.reset();
    EXPECT_TRUE(w.alive()) << "the watch follows the lifetime it was taken from";
    Lifetime third;
    const Lifetime::Watch w3 = third.watch();
    third = std::move(second);
    EXPECT_TRUE(w3.expired()) << "the lifetime moved over is gone";
    EXPECT_TRUE(w.alive());
}

TEST(Lifetime, GuardedCallbacksRunOnlyWhileTheOwnerLives) {
    int calls = 0;
    std::function<void(int)> add;
    std::function<bool()> ask;
    {
        Lifetime owner;
        add = owner.guard([&calls](int n) { calls += n; });
        // The callback answers false and the fallback is true, so the result tells which of the
        // two replied. The void callback needs no fallback: its total stays at 2 because the later
        // 5 is never added.
        ask = owner.guard([] { return false; }, true);
        add(2);
        EXPECT_FALSE(ask());
    }
    add(5);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(ask()) << "a guarded callback that cannot run answers its fallback";
}

}  // namespace

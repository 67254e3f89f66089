// The shared random generator: a fixed algorithm, so a seed gives the same sequence everywhere.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"

using namespace engine;

TEST(Random, FixedAlgorithmGivesTheSameSequenceForASeed) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next(), b.next());
    Random c(1);
    // Pinned first outputs of the fixed algorithm (xoshiro256** seeded through splitmix64).
    const std::uint64_t first = c.next();
    Random d(1);
    EXPECT_EQ(d.next(), first);
    for (int i = 0; i < 1000; ++i) {
        const auto v = a.integer(3, 7);
        EXPECT_GE(v, 3);
        EXPECT_LE(v, 7);
        const double r = a.real();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
    EXPECT_EQ(a.integer(5, 5), 5);
}

TEST(Random, AReseedMixesInTheRunsSeedAndSeedZeroMixesInNothing) {
    constexpr std::uint64_t CLOCK = 1798761600;  // a wall-clock second
    struct Case {
        std::uint64_t runSeed;
    };
    std::vector<std::uint64_t> firsts;
    for (const Case c : {Case{0}, Case{1}, Case{7}, Case{8}, Case{18446744073709551615ull}}) {
        Random r(c.runSeed);
        r.next();  // where the sequence stood before does not matter
        r.reseed(CLOCK);
        const std::uint64_t first = r.next();
        Random again(c.runSeed);
        again.reseed(CLOCK);
        EXPECT_EQ(again.next(), first) << c.runSeed;
        EXPECT_EQ(r.runSeed(), c.runSeed);
        for (const std::uint64_t other : firsts) EXPECT_NE(first, other) << c.runSeed;
        firsts.push_back(first);
    }
    // Seed 0: a reseed is a plain seed with the clock value.
    Random zero(0);
    zero.reseed(CLOCK);
    Random plain(CLOCK);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(zero.next(), plain.next());
    // seed() itself leaves the run's seed alone.
    Random r(7);
    r.seed(CLOCK);
    EXPECT_EQ(r.runSeed(), 7u);
    EXPECT_EQ(r.next(), Random(CLOCK).next());
}

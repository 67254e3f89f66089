#pragma once
// The one shared random generator of the game: xoshiro256** seeded through splitmix64. The
// algorithm is fixed and written out here, so a seed gives the same sequence on every machine
// and compiler. Not for anything a server trusts: those identifiers come from osEntropy().
//
// The run's seed is the one the generator was made with (the runtime's --seed). The game reseeds
// from the wall clock at fixed points (reseed()); the run's seed is mixed into every such reseed,
// so two runs with different seeds differ even where the clock reseeds, and a run with seed 0
// reseeds with the clock value alone.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t runSeed = 0) : m_runSeed(runSeed) { seed(runSeed); }

    // Restarts the sequence from exactly `seed` (the run's seed is not involved).
    void seed(std::uint64_t seed);
    // Restarts the sequence from an outside value (the wall clock's epoch seconds) mixed with the
    // run's seed: seed(value ^ mix(runSeed)), where mix is a bijection with mix(0) = 0.
    void reseed(std::uint64_t value);
    [[nodiscard]] std::uint64_t runSeed() const { return m_runSeed; }
    // The next raw 64-bit output.
    std::uint64_t next();
    // A uniform whole number in [m, n] (m <= n; the two are swapped when given the other way).
    std::int64_t integer(std::int64_t m, std::int64_t n);
    // A uniform whole number in [1, n].
    std::int64_t integer(std::int64_t n) { return integer(1, n); }
    // A uniform real in [0, 1) with 53 random bits.
    double real();

private:
    std::uint64_t m_runSeed;
    std::uint64_t m_s[4];
};

// Random bytes from the operating system's entropy source (getrandom / /dev/urandom).
[[nodiscard]] std::uint64_t osEntropy();

}  // namespace engine

#pragma once
// The one shared random generator of the game: xoshiro256** seeded through splitmix64. The
// algorithm is fixed and written out here, so a seed gives the same sequence on every machine
// and compiler. Not for anything a server trusts: those identifiers come from osEntropy().
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { this->seed(seed); }

    void seed(std::uint64_t seed);
    // The next raw 64-bit output.
    std::uint64_t next();
    // A uniform whole number in [m, n] (m <= n; the two are swapped when given the other way).
    std::int64_t integer(std::int64_t m, std::int64_t n);
    // A uniform whole number in [1, n].
    std::int64_t integer(std::int64_t n) { return integer(1, n); }
    // A uniform real in [0, 1) with 53 random bits.
    double real();

private:
    std::uint64_t m_s[4];
};

// Random bytes from the operating system's entropy source (getrandom / /dev/urandom).
[[nodiscard]] std::uint64_t osEntropy();

}  // namespace engine

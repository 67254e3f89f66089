#include "engine/time/Random.hpp"

#include <sys/random.h>

#include <cstdio>
#include <utility>

#include "engine/core/Assert.hpp"

namespace engine {
namespace {
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// splitmix64's output function alone: a bijection on 64 bits that keeps 0 at 0, so a run seed of 0
// leaves a reseed value unchanged and different run seeds always give different reseeds.
std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (auto& s : m_s) s = splitmix64(x);
}

void Random::reseed(std::uint64_t value) { seed(value ^ mix(m_runSeed)); }

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(m_s[1] * 5, 7) * 9;
    const std::uint64_t t = m_s[1] << 17;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = rotl(m_s[3], 45);
    return result;
}

std::int64_t Random::integer(std::int64_t m, std::int64_t n) {
    if (m > n) std::swap(m, n);
    const std::uint64_t range = static_cast<std::uint64_t>(n) - static_cast<std::uint64_t>(m) + 1;
    if (range == 0) return static_cast<std::int64_t>(next());  // the full 64-bit range
    // Rejection sampling keeps the draw exactly uniform.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t r;
    do {
        r = next();
    } while (r >= limit);
    return m + static_cast<std::int64_t>(r % range);
}

double Random::real() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

std::uint64_t osEntropy() {
    std::uint64_t v = 0;
    ssize_t got = getrandom(&v, sizeof v, 0);
    if (got == static_cast<ssize_t>(sizeof v)) return v;
    FILE* f = std::fopen("/dev/urandom", "rb");
    ENGINE_ASSERT(f != nullptr, "no entropy source: neither getrandom nor /dev/urandom answered");
    const size_t n = std::fread(&v, 1, sizeof v, f);
    std::fclose(f);
    ENGINE_ASSERT(n == sizeof v, "short read from /dev/urandom");
    return v;
}

}  // namespace engine

#pragma once
// CourseRandom: where the chooser, the realiser, the patterns and the gimmick segments draw
// their whole numbers from: the runtime's shared generator, or the hook the course was made with
// (a scripted sequence in tests). The ground builders and the gem spawner always draw from the
// shared generator.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/time/Random.hpp"

class CourseRandom {
public:
    // A uniform whole number from lo to hi.
    using Hook = std::function<std::int64_t(std::int64_t lo, std::int64_t hi)>;

    // `shared`: the runtime's shared generator, used while no hook is set.
    CourseRandom(engine::Random& shared, Hook hook) : m_shared(shared), m_hook(std::move(hook)) {}

    [[nodiscard]] std::int64_t draw(std::int64_t lo, std::int64_t hi) const {
        if (m_hook) return m_hook(lo, hi);
        return m_shared.integer(lo, hi);
    }

private:
    engine::Random& m_shared;
    Hook m_hook;
};

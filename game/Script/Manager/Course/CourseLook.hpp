#pragma once
// What several parts of the course share about how things look: the armed stage item (which
// swaps some pictures), the gem tint rows and the one colour cycle every gem of a course draws
// its colour from, and the picture maker of the course's objects.
#include <array>
#include <string>

#include "engine/display/Object.hpp"

namespace CourseLook {

// True when the stage item `id` (Skill::...) is armed for this race.
[[nodiscard]] bool isArmed(int id);

using Rgb = std::array<double, 3>;
// Gem tint rows 1..3 (blue, orange, brown) and big-gem rows 1..3 (blue, orange, gold); index =
// row − 1, the colour index of the cycle below.
inline constexpr std::array<Rgb, 3> GEM_COLORS{{{0, 0.52, 0.78}, {1, 0.4, 0}, {0.5, 0.3, 0}}};
inline constexpr std::array<Rgb, 3> BIG_GEM_COLORS{{{0, 0.52, 0.78}, {1, 0.4, 0}, {0.9, 0.7, 0.1}}};

// The colour cycle 0..2 of the course's gems: the gem spawner and the falling big gems of the
// rockfall both step it, so their colours follow one sequence.
class GemColorCycle {
public:
    // Steps to the next colour index and returns it.
    int next() {
        m_index = (m_index + 1) % 3;
        return m_index;
    }
    // Puts the cycle at `index` (0..2): a big gem's colour drawn by a rider or a stage item.
    void set(int index) { m_index = index; }
    [[nodiscard]] int index() const { return m_index; }

private:
    int m_index = 0;
};

// A picture of the image folder in `parent` at (x, y) with a uniform scale.
engine::DisplayObject newPicture(engine::DisplayObject parent, const std::string& name, double x, double y,
                                 double scale);

}  // namespace CourseLook

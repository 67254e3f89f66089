#pragma once
// CourseRealiser: turns a chunk list (the records the chooser wrote, CoursePiece.hpp) into world
// objects at the build cursor, in order — road pieces, gaps and gems through the ground builders,
// and here the item sign of the current stretch, jump ramps, cannons, corn spikes and the
// jointed bridges — with the two picture choices it uses (the pot sign and the bridge planks).
//
// Ownership: owned by its CourseManager (or a test fixture of the course's parts). Everything it
// builds lies in the course layer; signs, ramps, cannons and spikes enter the swept list and go
// with the road piece under them; planks enter the piece hash. It sets the item stretch's start
// and end metres and the last realised record of the schedule. Not allowed inside physics events.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Script/Manager/Course/CourseBuilders.hpp"
#include "Script/Manager/Course/CourseInterfaces.hpp"
#include "Script/Manager/Course/CourseMeters.hpp"
#include "Script/Manager/Course/CourseObjects.hpp"
#include "Script/Manager/Course/CourseRandom.hpp"
#include "Script/Manager/Course/CourseStretch.hpp"

class CourseRealiser {
public:
    struct Parts {
        engine::Runtime& rt;  // physics and the image table
        CourseRunState& run;  // the rider manager's grow state
        std::shared_ptr<WorldGroup> world;
        CourseStretch& stretch;
        const CourseMeters& meters;
        CourseBuilders& builders;
        CourseObjects& objects;
        const CourseRandom& random;
    };
    explicit CourseRealiser(const Parts& parts);
    CourseRealiser(const CourseRealiser&) = delete;
    CourseRealiser& operator=(const CourseRealiser&) = delete;

    // Realises a chunk list in order at the cursor (its last ordinary gem closes its gem line).
    void realizePieces(std::vector<CoursePiece> pieces);
    // The pot sign's picture by the colours of the held big gems (and the golden pot's progress).
    [[nodiscard]] std::string choosePotImage() const;
    // (fixed plank picture, breakable plank picture) by distance, or the cave's set.
    [[nodiscard]] std::pair<std::string, std::string> chooseBridgeImages() const;

private:
    [[nodiscard]] std::int64_t draw(std::int64_t lo, std::int64_t hi) const { return m_random.draw(lo, hi); }
    void itemSign(const CoursePiece& piece);
    void jumpRamp();
    void cannon(const CoursePiece& piece);
    void corn(const CoursePiece& piece, bool ninety);
    void bridge(const CoursePiece& piece);
    void scoreBridge(bool isLeft);

    engine::Runtime& m_rt;
    CourseRunState& m_run;
    std::shared_ptr<WorldGroup> m_world;
    CourseStretch& m_stretch;
    const CourseMeters& m_meters;
    CourseBuilders& m_builders;
    CourseObjects& m_objects;
    const CourseRandom& m_random;
};

#pragma once
// CourseBuilders: the lowest builders of the course — road pieces from the build cursor, their
// two shadows (the cave ceiling and the sea surface), holes, the cursor move and the gem spawner —
// with the lists of live pieces. A piece is an invisible static segment (length × 5 px) with a
// row of grass pictures and a black fill, all inside the piece's own group so that they go
// together when the piece goes; a hole is two vertical 10000-px pieces with a gap between them.
// Each builder removes the pieces of its list that the camera has passed.
//
// Ownership: owned by its CourseManager. What it builds goes into the world group's courseLayer
// (the caller's); gems and spikes also enter the swept list (CourseObjects), every piece the piece
// hash. It reads the stretch modes (a road piece in the sea or the cave gets its shadow) and ends
// the cave and sea stretches at their end metre. The player is a weak reference. Calls need an
// active runtime with a started physics world and are not allowed inside physics events.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Script/Manager/Course/CourseInterfaces.hpp"
#include "Script/Manager/Course/CourseLook.hpp"
#include "Script/Manager/Course/CourseObjects.hpp"
#include "Script/Manager/Course/CourseRunState.hpp"
#include "Script/Manager/Course/CourseStretch.hpp"
#include "Script/Manager/Course/CourseTypes.hpp"
#include "engine/app/Runtime.hpp"

class CourseBuilders {
public:
    // What the builders use of their course; every reference outlives the builders.
    struct Parts {
        engine::Runtime& rt;  // physics and the random generator
        CourseRunState& run;  // the rider manager's grow state
        std::shared_ptr<WorldGroup> world;
        bool isTitle = false;
        CourseStretch& stretch;
        CourseObjects& objects;
        CourseLook::GemColorCycle& gemColors;
        const std::weak_ptr<CoursePlayer>& player;
    };
    // Under the stage item DB_KIND_FIX, draws the two colours big gems take in this course.
    explicit CourseBuilders(const Parts& parts);
    CourseBuilders(const CourseBuilders&) = delete;
    CourseBuilders& operator=(const CourseBuilders&) = delete;

    // One road piece from the cursor to cursor + (dx, dy) (with its sea surface first and its
    // ceiling after while those stretches run); advances the cursor; returns a copy of the piece
    // record (its handles stay valid while the piece lives).
    GroundPiece createRoad(double dx, double dy);
    // A hole `width` px wide whose far edge lies dy px lower; moves the cursor by (width, dy).
    void createHole(double width, double dy);
    void moveCursor(double dx, double dy);
    // A gem, big gem or grow item at world (x, y), or nothing (title mode; the big-gem limit).
    std::optional<engine::DisplayObject> createGem(double x, double y, const GemOptions& options = {});
    std::optional<GroundPiece> createCeiling(double dx, double dy, const ShadowOptions& options = {});
    std::optional<GroundPiece> createSeaSurface(double dx, double dy, const ShadowOptions& options = {});
    // The next big gem never becomes a grow item (the propeller stretch).
    void blockGrow() { m_growBlock = true; }

    [[nodiscard]] engine::display::Vec2 cursor() const { return m_cursor; }
    // The cursor's storage, for the parts that read where the course is being built.
    [[nodiscard]] const engine::display::Vec2& cursorRef() const { return m_cursor; }
    [[nodiscard]] int nextPieceId() const { return m_pieceId; }
    [[nodiscard]] const std::vector<GroundPiece>& roadPieces() const { return m_roadPieces; }  // build order
    [[nodiscard]] const std::vector<GroundPiece>& ceilingPieces() const { return m_ceilingPieces; }
    [[nodiscard]] const std::vector<GroundPiece>& seaPieces() const { return m_seaPieces; }
    [[nodiscard]] bool growBlock() const { return m_growBlock; }
    [[nodiscard]] std::array<int, 2> kindFixColors() const { return m_kindFixColors; }
    // The live piece with this id (any list), or nullptr. Valid until the next build.
    [[nodiscard]] const GroundPiece* findPiece(int id) const;

private:
    std::optional<GroundPiece> shadow(PieceList kind, double dx, double dy, const ShadowOptions& options);
    void despawn(std::vector<GroundPiece>& list, double limitScreenX) const;

    engine::Runtime& m_rt;
    CourseRunState& m_run;
    std::shared_ptr<WorldGroup> m_world;
    bool m_isTitle;
    CourseStretch& m_stretch;
    CourseObjects& m_objects;
    CourseLook::GemColorCycle& m_gemColors;
    const std::weak_ptr<CoursePlayer>& m_player;
    engine::display::Vec2 m_cursor{0, 0};  // where the next road piece starts
    int m_pieceId = 0;                     // next id of a road, ceiling or sea-surface piece
    std::vector<GroundPiece> m_roadPieces;
    std::vector<GroundPiece> m_ceilingPieces;
    std::vector<GroundPiece> m_seaPieces;
    bool m_ceilingBuiltLast = false;  // the ceiling builder's vertical gate memory
    bool m_seaBuiltLast = false;      // the sea-surface builder's vertical gate memory
    bool m_growBlock = false;         // the next big gem never becomes a grow item
    std::array<int, 2> m_kindFixColors{0, 1};  // colour indices under DB_KIND_FIX
};

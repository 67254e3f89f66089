#pragma once
// CourseObjects: the list of what the per-frame sweep watches (gems, big gems, grow items, item
// signs, jump ramps, cannons, spikes, crows, fish, rocks, falling big gems, and bodiless pictures
// such as the sea's sign and end), and the piece hash of everything the course has built.
//
// Ownership: owned by its CourseManager; it removes what it sweeps (and the motions of swept
// crows from the course's per-frame registry). Entries whose picture went elsewhere (with its
// road piece's group, for instance) leave the list at the next sweep.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Script/Manager/Course/CourseTypes.hpp"
#include "Script/Util/LoopManager.hpp"
#include "engine/app/Runtime.hpp"

class CourseObjects {
public:
    CourseObjects(engine::Runtime& rt, LoopManager& loops) : m_rt(rt), m_loops(loops) {}
    CourseObjects(const CourseObjects&) = delete;
    CourseObjects& operator=(const CourseObjects&) = delete;

    // Appends to the list and adds the object to the piece hash. Every builder that puts an
    // object into the list goes through here.
    void add(CourseObject object);
    // A bodiless picture the sweep removes (it does not enter the piece hash).
    void addScenery(engine::DisplayObject picture) { m_scenery.push_back(picture); }
    // Adds a ground piece to the piece hash (the ground builders call it).
    void hashPiece(const GroundPiece& piece);
    // Mixes raw bytes into the piece hash (for objects built outside the list: planks).
    void hashBytes(const void* data, std::size_t size);

    // Removes or drops what the camera has passed (gems and signs at screen x 0, the rest at
    // −200), lets ceiling spikes fall as they come near, and ends the gem chain when an ordinary
    // gem is left behind by `player` (empty when the race has none).
    void sweep(engine::DisplayObject player);

    [[nodiscard]] const std::vector<CourseObject>& list() const { return m_objects; }
    // The live entry whose picture is `object`, or nullptr. Valid until the next build or sweep.
    [[nodiscard]] const CourseObject* find(engine::NodeId object) const;
    // A 64-bit FNV-1a hash (see CourseManager::pieceHash).
    [[nodiscard]] std::uint64_t hash() const { return m_hash; }

private:
    engine::Runtime& m_rt;
    LoopManager& m_loops;
    std::vector<CourseObject> m_objects;
    std::vector<engine::DisplayObject> m_scenery;
    std::uint64_t m_hash = 14695981039346656037ull;  // FNV-1a offset basis
};

/*
 * Keeps the list of objects the course has placed and one running hash of what was built, and
 * clears away what has scrolled off the left of the screen. The hash depends on order: pieces and
 * objects fold into the same value as they are built, so the same builds in another order give
 * another result. Sweeping shortens the lists but leaves the hash alone, so it still covers
 * objects already gone.
 */
#include "Script/Manager/Course/CourseObjects.hpp"
#include "Script/Session.hpp"

#include <cmath>
#include <utility>

#include "Script/Data/GameData.hpp"
#include "Script/Data/PhysicsConst.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/physics/Physics.hpp"

using engine::DisplayObject;

namespace {

// Positions enter the hash to 1/1000 px, so the value does not hang on the last bits of a
// computation while still telling any visible difference apart.
std::int64_t quantised(double v) { return static_cast<std::int64_t>(std::llround(v * 1000.0)); }

}  // namespace

void CourseObjects::hashBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        m_hash ^= bytes[i];
        m_hash *= 1099511628211ull;  // FNV-1a prime
    }
}

void CourseObjects::hashPiece(const GroundPiece& piece) {
    // Every field is widened to a 64-bit integer, so the array has no padding bytes that could
    // make equal pieces hash differently; an x1 of 12.3456 goes in as 12346.
    const std::int64_t values[] = {
        static_cast<std::int64_t>(piece.list), piece.id, static_cast<std::int64_t>(piece.attr),
        static_cast<std::int64_t>(piece.attr2), quantised(piece.x1), quantised(piece.y1),
        quantised(piece.x2), quantised(piece.y2), quantised(piece.x), quantised(piece.y)};
    hashBytes(values, sizeof values);
}

void CourseObjects::add(CourseObject object) {
    const std::int64_t values[] = {
        100,  // tells objects from pieces
        static_cast<std::int64_t>(object.attr), static_cast<std::int64_t>(object.attr2),
        static_cast<std::int64_t>(object.type), object.dropColor, quantised(object.object.x()),
        quantised(object.object.y())};
    hashBytes(values, sizeof values);
    // The item name has to be hashed before the move below, which may leave the string empty.
    hashBytes(object.item.data(), object.item.size());
    m_objects.push_back(std::move(object));
}

const CourseObject* CourseObjects::find(engine::NodeId object) const {
    for (const CourseObject& o : m_objects)
        if (o.object.id() == object) return &o;
    return nullptr;
}

void CourseObjects::sweep(DisplayObject playerObject) {
    // Bodiless pictures go at screen x −200, like the other passed objects.
    std::erase_if(m_scenery, [](const DisplayObject& p) {
        if (!p.isValid()) return true;  // removed with its layer
        if (p.contentBounds().xMax >= -200) return false;
        p.removeSelf();
        return true;
    });
    if (m_objects.empty()) return;
    // Survivors move down over the gaps in their old order: with entries 1 and 3 of five removed,
    // 2 goes to slot 1, 4 to slot 2, and the resize leaves three.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        CourseObject& o = m_objects[i];
        bool remove = false;
        if (!o.object.isValid()) {
            // Removed elsewhere (with its road piece's group, for instance): it can never be
            // swept, so it leaves the list now.
            remove = true;
            m_loops.remove(o.loop);
        } else {
            const double xMax = o.object.contentBounds().xMax;
            // While armed, a trap is tested only for its fall. Clearing isTrap makes the body swap
            // happen once and lets later sweeps reach the removal tests below.
            if (o.isTrap && o.attr2 == Attr2::Drop) {
                if (xMax < 550) {
                    o.isTrap = false;
                    engine::physics::BodyDef def;
                    def.type = engine::physics::BodyType::Dynamic;
                    def.fixtures.push_back(
                        engine::physics::FixtureDef::box(20, 30).with(0.5, 1, 0, PhysicsConst::NORMAL_FILTER));
                    o.body = m_rt.physics().replaceBody(o.body, def);
                }
            } else if (o.attr == Attr::ItemScore) {
                // With the player at x 300, a gem at 279 breaks the chain and one at 280 does not;
                // big, hidden and fully transparent gems do not count.
                if (playerObject && o.object.x() < playerObject.x() - 20 && o.attr2 != Attr2::Big &&
                    o.object.isVisible() && o.object.alpha() > 0 && GameData::active().itemConnectGetNum > 0)
                    GameData::active().itemConnectGetNum = 0;  // a gem left behind breaks the chain
                if (xMax < 0) {
                    o.object.removeSelf();
                    remove = true;
                }
            } else if (o.attr == Attr::Item) {
                if (xMax < 0) {
                    // Removing the whole group takes the sign's label along with its picture.
                    o.itemGroup.removeSelf();
                    remove = true;
                }
            } else if (xMax < -200) {
                if (o.attr2 == Attr2::Bird) m_loops.remove(o.loop);
                o.object.removeSelf();
                remove = true;
            }
        }
        if (!remove) {
            if (kept != i) m_objects[kept] = std::move(o);
            ++kept;
        }
    }
    m_objects.resize(kept);
}

#pragma once
// ContactKinds: the game's record of what a body is, for the bodies it touches to read. The
// course fills one when it builds an object and puts it on the body as its payload
// (engine::physics::BodyPayload); riders read the other body's record from every contact event
// (contactAttributes(event.otherPayload)). It holds no pointers: joints are named by the physics
// world's generational handles, which turn stale when the joint goes.
//
// The value sets of `attr` and `attr2` are closed, so they are enum classes; their text forms
// (the words the course data and the logs use) are byte-exact.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/physics/BodyPayload.hpp"
#include "engine/physics/PhysicsIds.hpp"

namespace engine::physics {
class Physics;
}

// The kind of a course object.
enum class Attr {
    None,       // no attr (corn spikes, riders, pictures)
    Ground,     // "ground": road, ceiling and sea-surface pieces, spikes, planks, hazards
    Cliff,      // "cliff": a side of a hole
    Wall,       // "wall": a step up
    WallDown,   // "walldown": a step down
    ItemScore,  // "item_score": gems, big gems, grow items
    Item,       // "item": an item sign
    JumpRamp,   // "jumpramp"
    Cannon,     // "cannon"
};

// The variant of a course object.
enum class Attr2 {
    None,       // no attr2
    Normal,     // "normal"
    First,      // "first": the far side of a hole
    Last,       // "last": the near side of a hole; the last gem of a line
    Big,        // "big": a big gem
    Bridge,     // "bridge": a fixed bridge plank
    BridgeBom,  // "bridgebom": a breakable bridge plank
    Bird,       // "bird": a crow
    Fish,       // "fish"
    KillFish,   // "killfish"
    Drop,       // "drop": a falling spike
    Rockfall,   // "rockfall": a falling rock
};

// Text forms. None reads "none"; parsing accepts exactly the words above (and "none").
[[nodiscard]] const char* toString(Attr attr);
[[nodiscard]] const char* toString(Attr2 attr2);
[[nodiscard]] std::optional<Attr> attrFromString(std::string_view text);
[[nodiscard]] std::optional<Attr2> attr2FromString(std::string_view text);

struct ContactAttributes {
    Attr attr = Attr::None;
    Attr2 attr2 = Attr2::None;
    int id = 0;          // piece number, unique among the pieces of one course
    std::string item;    // the item name on an item sign ("propeller", "motor", "db2", …)
    int dropColor = 0;   // 0 none, 1 blue, 2 orange, 3 gold (big gems and grow items)
    // joint1 … joint4 of a breakable bridge plank (null handles where the plank has none).
    std::array<engine::physics::JointId, 4> joints{};

    friend bool operator==(const ContactAttributes&, const ContactAttributes&) = default;
};

// A body payload holding `attributes`.
[[nodiscard]] engine::physics::BodyPayload contactPayload(ContactAttributes attributes);
// A body payload holding a record of this kind and variant (and piece id, drop colour).
[[nodiscard]] engine::physics::BodyPayload contactPayload(Attr attr, Attr2 attr2, int id = 0, int dropColor = 0);
// The record a payload holds; nullptr when it holds none (a body the course did not build).
// The record lives as long as any copy of the payload (the body's own included).
[[nodiscard]] ContactAttributes* contactAttributes(const engine::physics::BodyPayload& payload);
// The record on `body`, changeable in place; nullptr for a stale id or a body without one.
// Valid while the body lives.
[[nodiscard]] ContactAttributes* contactAttributes(const engine::physics::Physics& physics,
                                                   engine::physics::BodyId body);

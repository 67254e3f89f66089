/*
 * Converts the contact enums to and from their words and wraps contact records in physics
 * payloads. Both directions search the same two tables, so a word that toString finds there parses
 * back to the same value. contactPayload stores a record, and contactAttributes returns a pointer
 * to the stored record, so a write through it changes what later readers see.
 */
#include "Script/Model/ContactKinds.hpp"

#include <utility>

#include "engine/physics/Physics.hpp"

namespace {

struct AttrName {
    Attr value;
    const char* text;
};
// A new Attr needs a row here: without one toString answers "none" and no word parses to it.
constexpr AttrName kAttrNames[] = {
    {Attr::None, "none"},
    {Attr::Ground, "ground"},
    {Attr::Cliff, "cliff"},
    {Attr::Wall, "wall"},
    {Attr::WallDown, "walldown"},
    {Attr::ItemScore, "item_score"},
    {Attr::Item, "item"},
    {Attr::JumpRamp, "jumpramp"},
    {Attr::Cannon, "cannon"},
};

struct Attr2Name {
    Attr2 value;
    const char* text;
};
constexpr Attr2Name kAttr2Names[] = {
    {Attr2::None, "none"},
    {Attr2::Normal, "normal"},
    {Attr2::First, "first"},
    {Attr2::Last, "last"},
    {Attr2::Big, "big"},
    {Attr2::Bridge, "bridge"},
    {Attr2::BridgeBom, "bridgebom"},
    {Attr2::Bird, "bird"},
    {Attr2::Fish, "fish"},
    {Attr2::KillFish, "killfish"},
    {Attr2::Drop, "drop"},
    {Attr2::Rockfall, "rockfall"},
};

}  // namespace

const char* toString(Attr attr) {
    for (const auto& n : kAttrNames)
        if (n.value == attr) return n.text;
    return "none";
}

const char* toString(Attr2 attr2) {
    for (const auto& n : kAttr2Names)
        if (n.value == attr2) return n.text;
    return "none";
}

// The match is exact. An unknown word gives nothing, which is not the same as "none", which gives
// Attr::None.
std::optional<Attr> attrFromString(std::string_view text) {
    for (const auto& n : kAttrNames)
        if (text == n.text) return n.value;
    return std::nullopt;
}

std::optional<Attr2> attr2FromString(std::string_view text) {
    for (const auto& n : kAttr2Names)
        if (text == n.text) return n.value;
    return std::nullopt;
}

engine::physics::BodyPayload contactPayload(ContactAttributes attributes) {
    return engine::physics::BodyPayload::make<ContactAttributes>(std::move(attributes));
}

// The item name stays empty and the joints stay null; a caller that needs them passes a whole
// record or fills them in later.
engine::physics::BodyPayload contactPayload(Attr attr, Attr2 attr2, int id, int dropColor) {
    ContactAttributes attributes;
    attributes.attr = attr;
    attributes.attr2 = attr2;
    attributes.id = id;
    attributes.dropColor = dropColor;
    return contactPayload(std::move(attributes));
}

ContactAttributes* contactAttributes(const engine::physics::BodyPayload& payload) {
    return payload.get<ContactAttributes>();
}

ContactAttributes* contactAttributes(const engine::physics::Physics& physics, engine::physics::BodyId body) {
    // The body's record shares the value, so the pointer outlives the copy made here.
    return physics.payload(body).get<ContactAttributes>();
}

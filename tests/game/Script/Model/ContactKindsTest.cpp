/*
 * Checks the words that stand for contact kinds and the contact record that a physics body
 * carries. The first test takes pairs of value and word through both conversions and expects
 * unknown words to give nothing. The second puts a record into a body's payload, then finds it
 * again by body id and through the payload itself. Both routes must lead to the same record, so a
 * change made through one is seen through the other.
 */
#include <gtest/gtest.h>

#include <utility>

#include "Script/Model/ContactKinds.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/display/Object.hpp"
#include "engine/physics/Physics.hpp"

TEST(ContactKinds, TextFormsAreTheGamesWords) {
    const std::pair<Attr, const char*> attrs[] = {
        {Attr::Ground, "ground"}, {Attr::Cliff, "cliff"},   {Attr::Wall, "wall"},
        {Attr::WallDown, "walldown"}, {Attr::ItemScore, "item_score"}, {Attr::Item, "item"},
        {Attr::JumpRamp, "jumpramp"}, {Attr::Cannon, "cannon"}, {Attr::None, "none"},
    };
    for (const auto& [value, text] : attrs) {
        EXPECT_STREQ(toString(value), text);
        EXPECT_EQ(attrFromString(text), value) << text;
    }
    const std::pair<Attr2, const char*> attr2s[] = {
        {Attr2::Normal, "normal"}, {Attr2::First, "first"},         {Attr2::Last, "last"},
        {Attr2::Big, "big"},       {Attr2::Bridge, "bridge"},       {Attr2::BridgeBom, "bridgebom"},
        {Attr2::Bird, "bird"},     {Attr2::Fish, "fish"},           {Attr2::KillFish, "killfish"},
        {Attr2::Drop, "drop"},     {Attr2::Rockfall, "rockfall"},   {Attr2::None, "none"},
    };
    for (const auto& [value, text] : attr2s) {
        EXPECT_STREQ(toString(value), text);
        EXPECT_EQ(attr2FromString(text), value) << text;
    }
    // Matching is exact: a capital letter is enough to miss, and an empty text gives nothing, not
    // the None value, whose word is "none".
    EXPECT_EQ(attrFromString("Ground"), std::nullopt);
    EXPECT_EQ(attr2FromString(""), std::nullopt);
}

// The record rides on a body as its payload and is changeable in place through the body.
TEST(ContactKinds, TheRecordRidesOnTheBodyAndChangesInPlace) {
    engine::Runtime rt(engine::RuntimeConfig{});
    engine::Runtime::Scope scope(rt);
    engine::physics::Physics& ph = rt.physics();
    ph.start();
    engine::DisplayObject object = engine::display::newRect({}, 0, 0, 10, 10);
    engine::physics::BodyDef def;
    def.type = engine::physics::BodyType::Static;
    def.fixtures.push_back(engine::physics::FixtureDef::box(10, 10));
    ContactAttributes sign;
    sign.attr = Attr::Item;
    sign.item = "motor";
    def.payload = contactPayload(sign);
    const engine::physics::BodyId body = ph.addBody(object.id(), def);
    ContactAttributes* a = contactAttributes(ph, body);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->attr, Attr::Item);
    EXPECT_EQ(a->item, "motor");
    a->dropColor = 2;
    // The second lookup goes through the payload, so it sees the 2 only if the pointer above
    // refers to the body's own record and not to a copy.
    EXPECT_EQ(contactAttributes(ph.payload(body))->dropColor, 2);
    // A default body id and an empty payload both give null, so callers can test the pointer
    // before using it.
    EXPECT_EQ(contactAttributes(ph, engine::physics::BodyId{}), nullptr);
    EXPECT_EQ(contactAttributes(engine::physics::BodyPayload{}), nullptr);
}

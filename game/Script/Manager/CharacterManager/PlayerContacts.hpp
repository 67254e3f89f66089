#pragma once
// PlayerContacts: the player's contact table, keyed by the contact attributes the course puts on
// its objects. It decides what a contact means and does the course's side of it (a gem hidden
// and made a sensor, a taken sign or grow item removed, a bridge's joints cut is the rider's);
// what the contact asks of the player comes back as an outcome record that the rider applies
// (PlayerRider::apply), so the table writes none of the player's state.
//
// Gems are taken inside the pre-collision event (they only switch off the contact's response,
// turn into sensors and hide); everything else is queued and handled in the next per-frame step.
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "Script/Manager/CharacterManager/PlayerLinks.hpp"
#include "Script/Manager/CharacterManager/RiderContact.hpp"
#include "Script/Manager/StageTermCounters.hpp"
#include "engine/display/Object.hpp"
#include "engine/physics/ContactEvents.hpp"

namespace Riders {

// What a gem taken asks of the player: the record for the race, and the big-gem slot it filled.
struct GemOutcome {
    RiderEvent event;
    int bigGemSlot = 0;  // 1-3 when a big gem filled a slot
    int bigGemColour = 0;
};

// What a queued collision asks of the player, applied in this order.
struct ContactOutcome {
    enum class Move { None, Landing, Ramp, Cannon };
    // A ground contact ended on a piece that does not continue into the next: its id.
    std::optional<int> groundEnded;
    // The kinds of a contact that began (the speed rule reads the last).
    std::optional<std::pair<Attr, Attr2>> touched;
    std::string wear;          // an item sign taken: the model to put on
    bool bigPotTimer = false;  // ... the big clay pot's: the course's big-pot timer starts
    bool grow = false;         // a grow item taken
    std::optional<TermCounter> count;  // a big gem touched: its colour's counter
    Move move = Move::None;    // the ground, the ramp or the cannon the contact was with
    ContactRecord record;      // the record the move came from
};

// What a queued post-collision asks of the player.
struct AfterContactOutcome {
    bool smoke = false;                 // a hard ground contact
    std::shared_ptr<Rider> crashGhost;  // a ghost bike touched: it crashes
    std::shared_ptr<Rider> stomped;     // a rider stomped from above
};

class PlayerContacts {
public:
    explicit PlayerContacts(PlayerLinks links) : m_l(std::move(links)) {}

    // Pre-collision, at once: gems, big gems and grow items are taken here (nothing when the
    // player has crashed or the gem was taken already).
    std::optional<GemOutcome> preCollision(engine::physics::PreCollisionEvent& event);
    // A queued collision record, in the next per-frame step. `wearing`: the player wears a
    // model (an item sign is then left alone).
    ContactOutcome collision(const ContactRecord& record, bool wearing);
    // A queued post-collision record; `other` is the live rider whose body it was, if any.
    AfterContactOutcome postCollision(const ContactRecord& record, std::shared_ptr<Rider> other);

private:
    std::optional<GemOutcome> takeGem(engine::physics::PreCollisionEvent& event);

    PlayerLinks m_l;
    // The gems this player has taken (their `already`), by generational handle: a gem the
    // course has swept since still counts as taken for its line.
    std::unordered_set<engine::NodeId> m_takenGems;
};

}  // namespace Riders

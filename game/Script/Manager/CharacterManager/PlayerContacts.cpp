// The player's contact table, keyed by the contact attributes the course puts on its objects.
// Gems are taken inside the pre-collision event (they only switch off the contact's response,
// turn into sensors and hide); everything else is queued and handled in the next per-frame step.
#include "Script/Manager/CharacterManager/PlayerContacts.hpp"
#include "Script/Session.hpp"

#include "Script/Data/GameConst.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Manager/CharacterManager/Rider.hpp"
#include "Script/Manager/CharacterManager/RiderLinks.hpp"
#include "Script/Manager/Course/CourseManager.hpp"
#include "engine/physics/Physics.hpp"

namespace Riders {

namespace {

// The bonus of a fully taken line by its grade.
int linePoints(int grade) {
    // takeGem passes n / 10 + 1, so grade 5 and up, meaning a line of 40 gems or more, lands in
    // the default and pays 100.
    switch (grade) {
    case 1: return 1;
    case 2: return 5;
    case 3: return 15;
    case 4: return 30;
    default: return 100;
    }
}

// Only 1 and 2 are told apart; a colour outside them, 0 included, counts as gold.
TermCounter bigGemCounter(int colour) {
    switch (colour) {
    case 1: return TermCounter::DKGreen;
    case 2: return TermCounter::DKOrange;
    default: return TermCounter::DKGold;
    }
}

// The list decides which signs collision() may take. An item whose name is not in it keeps its
// sign and body in the course, and no model is put on.
bool isWornItem(const std::string& item) {
    static const char* const ITEMS[] = {"motor", "sea", "propeller", "rockfall", "cave", "db", "db2"};
    for (const char* known : ITEMS)
        if (item == known) return true;
    return false;
}

}  // namespace

// ---- pre-collision: gems ------------------------------------------------------------------------

std::optional<GemOutcome> PlayerContacts::preCollision(engine::physics::PreCollisionEvent& event) {
    // Returning before the response is switched off matters: contacts that are not gems, and those
    // of a crashed player, keep their normal physics.
    if (kindsOf(event.otherPayload).attr != Attr::ItemScore || m_l.body.isGameover()) return std::nullopt;
    // Switched off before takeGem looks at the gem, so one that was already taken does not push
    // the player either.
    event.isEnabled = false;
    return takeGem(event);
}

std::optional<GemOutcome> PlayerContacts::takeGem(engine::physics::PreCollisionEvent& event) {
    const engine::DisplayObject gem = event.other;
    if (!gem.isVisible()) return std::nullopt;  // taken already: the response stays off, nothing more
    const ContactAttributes& a = kindsOf(event.otherPayload);
    m_l.physics().setSensor(event.otherBody, true);
    // Visibility doubles as the taken mark: the check above turns a second pre-collision with this
    // gem away, so it pays once.
    gem.setVisible(false);
    // Must come before the line check below, which expects to find the gem just taken in the set
    // along with the earlier ones.
    m_takenGems.insert(gem.id());

    // The course may be gone by now. The gem still pays its own points then; only the meters, the
    // schedule and the colour lookup are skipped.
    std::shared_ptr<CourseManager> course = m_l.lockCourse();
    const CourseObject* record = course ? course->objects().find(gem.id()) : nullptr;

    GemOutcome out;
    RiderEvent& e = out.event;
    e.action = RiderAction::GetDrop;
    // The running count pays at each multiple of GEM_CONNECT_BONUS_LINE, and the pay rises with
    // it: the third multiple gives 3 * GEM_CONNECT_BONUS. It is added to getDropNum first, and the
    // branches below add the gem's own value on top.
    if (a.attr2 != Attr2::Big) {
        ++GameData::active().itemConnectGetNum;
        if (GameData::active().itemConnectGetNum % GameConst::GEM_CONNECT_BONUS_LINE == 0) {
            e.connectBonus = GameData::active().itemConnectGetNum / GameConst::GEM_CONNECT_BONUS_LINE;
            e.getDropNum += *e.connectBonus * GameConst::GEM_CONNECT_BONUS;
        }
    }
    if (a.attr2 == Attr2::Normal) {
        e.getDropNum += 1;
        m_l.run.terms.addTermsCount(TermCounter::BeeDama);
    } else if (a.attr2 == Attr2::Last) {
        e.getDropNum += 5;
        m_l.run.terms.addTermsCount(TermCounter::BeeDama);
        bool all = true;
        std::size_t n = 0;
        // One gem of the line missing from m_takenGems is enough to lose the bonus; the 5 points
        // of the last gem are paid either way.
        if (record) {
            n = record->scoreObjs.size();
            for (const engine::DisplayObject& other : record->scoreObjs)
                if (!m_takenGems.count(other.id())) all = false;
        }
        if (all) {
            e.isAllGet = true;
            // A line of 25 gems gives 25 / 10 + 1 = 3, which linePoints turns into 15, so
            // getDropNum rises by 5 + 15 = 20 for this last gem. Lines under 10 gems are grade 1
            // and pay 1.
            e.getNum = n >= 10 ? static_cast<int>(n / 10) + 1 : 1;
            e.getPoint = linePoints(e.getNum);
            e.getDropNum += e.getPoint;
            if (course) course->meters().exciteUp(e.getPoint);
        }
    } else if (isGrowItem(a)) {
        m_l.run.updateTolviExp(1);  // the growth itself comes with the collision
    } else {
        // Once every slot is full a further big gem fills none: bigGemSlot stays 0 and the 40
        // points are not paid, but the experience and superDropCnt below still go up.
        if (GameData::active().superDropNum < GameConst::MAX_BIG_GEM) {
            ++GameData::active().superDropNum;
            const int slot = GameData::active().superDropNum;
            // True just for the gem that fills the last slot, so the excitement and the gold start
            // are set off by that gem and not by later ones.
            if (slot == GameConst::MAX_BIG_GEM) {
                e.isMaxBigGem = true;
                if (course) {
                    course->meters().exciteUp(100);
                    course->schedule().dbAppearFlg = true;
                    course->meters().setDBGoldStartFlg(true);
                }
            }
            out.bigGemSlot = slot;
            out.bigGemColour = a.dropColor;
            if (course) {
                if (slot == 1) course->meters().setSuperDropNumColor(1, a.dropColor);
                else if (slot == 2) course->meters().setSuperDropNumColor(2, a.dropColor);
                else course->meters().setSuperDropNumColor(3, a.dropColor);
            }
            e.getDropNum += 40;
        }
        m_l.run.updateTolviExp(3);
        ++GameData::active().superDropCnt;
    }
    if (a.attr2 != Attr2::None) e.type = toString(a.attr2);
    if (record && record->color && a.attr2 != Attr2::None) e.color = record->color;
    return out;
}

// ---- queued collisions ------------------------------------------------------------------------

ContactOutcome PlayerContacts::collision(const ContactRecord& record, bool wearing) {
    ContactOutcome out;
    const ContactAttributes& a = record.attributes();
    // Ends are handled before the validity check below, so leaving a ground whose body has since
    // been removed still reports the lost footing.
    if (record.phase == engine::physics::ContactPhase::Ended) {
        if (a.attr != Attr::Ground) return out;
        std::shared_ptr<CourseManager> course = m_l.lockCourse();
        const GroundPiece* piece = course ? course->builders().findPiece(a.id) : nullptr;
        // A piece that cannot be looked up, also because the course is gone, counts as not
        // continuing, so the footing ends. A continuing piece reports nothing and the player stays
        // grounded across the seam.
        if (!(piece && piece->continueGround)) out.groundEnded = a.id;
        return out;
    }
    // A record whose object has gone since the event does nothing.
    if (!m_l.physics().isValid(record.otherBody)) return out;
    out.touched = std::make_pair(a.attr, a.attr2);
    const bool crashed = m_l.body.isGameover();

    if (a.attr == Attr::Item && !wearing && !crashed && isWornItem(a.item)) {
        if (std::shared_ptr<CourseManager> course = m_l.lockCourse()) {
            if (const CourseObject* sign = course->objects().find(record.other.id())) sign->itemGroup.setAlpha(0);
        }
        // The sign's picture is faded out through its course record, while the body goes here, so
        // the sign can no longer be touched. A player already wearing a model never gets this far
        // and leaves both in place.
        m_l.physics().removeBody(record.otherBody);
        out.wear = a.item;
        out.bigPotTimer = a.item == "db2";
    }
    if (isGrowItem(a)) {
        if (!crashed) {
            m_l.physics().removeBody(record.otherBody);
            out.grow = true;
        }
    } else if (isBigGem(a)) {
        out.count = bigGemCounter(a.dropColor);
    }

    // Set for a crashed player too; the ramp launch, for one, has its own stronger push for that
    // case.
    switch (a.attr) {
    case Attr::Ground: out.move = ContactOutcome::Move::Landing; break;
    case Attr::JumpRamp: out.move = ContactOutcome::Move::Ramp; break;
    case Attr::Cannon: out.move = ContactOutcome::Move::Cannon; break;
    default: break;
    }
    if (out.move != ContactOutcome::Move::None) out.record = record;
    return out;
}

// ---- queued post-collisions ---------------------------------------------------------------------

AfterContactOutcome PlayerContacts::postCollision(const ContactRecord& record, std::shared_ptr<Rider> other) {
    AfterContactOutcome out;
    if (m_l.body.isGameover()) return out;
    out.smoke = record.attributes().attr == Attr::Ground && record.force >= 1;
    if (!other || other.get() == &m_l.body) return out;
    // A ghost that has already crashed is ignored, so it is not reported twice.
    if (other->type() == "dokuro") {
        if (!other->isGameover()) out.crashGhost = std::move(other);
    } else if (other->type() == "rider" && record.force >= 1 && m_l.body.y() < other->y() - STOMP_HEIGHT) {
        // Since y grows downwards, the test asks for the player to be more than STOMP_HEIGHT above
        // the other rider; a side bump at the same height, however hard, is no stomp.
        out.stomped = std::move(other);
    }
    return out;
}

}  // namespace Riders

/*
 * Keeps the item choice's rules as functions of their arguments, with gems, lives and challenge
 * number passed in by the caller. The price lookup serves both the press and the payment, so the
 * two judge a slot alike. Selection remembers the choice, and pay tests it afresh without changing
 * any stored data.
 */
#include "Script/Scene/StageItem/StageItemSlots.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Script/Model/Challenge.hpp"
#include "Script/Util/SystemUtility.hpp"

namespace StageItemSlots {
namespace {
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text, so a replacement that contains the searched word
    // is not replaced again. The searched word must not be empty: it would match at every position
    // and the loop would not end.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}
}  // namespace

const Slot& slot(int i) { return SLOTS[static_cast<std::size_t>(std::clamp(i, 1, SLOT_COUNT) - 1)]; }

int price(int i, bool android) { return android ? slot(i).androidPrice : slot(i).otherPrice; }

std::string displayName(std::string name) {
    replaceAll(name, "グラサン", "でか玉");
    replaceAll(name, "おにぎり", "でか玉");
    return name;
}

Selection::Outcome Selection::press(int i, int gems, bool android) {
    // The price is tested before the toggle, and a price equal to the gems fits. If slot 2 (40) is
    // selected and the gems have since dropped to 30, pressing it again gives TooDear and leaves
    // it selected.
    if (price(i, android) > gems) return Outcome::TooDear;
    if (m_selected == i) {
        m_selected.reset();
        return Outcome::Cleared;
    }
    m_selected = i;
    return Outcome::Selected;
}

Payment pay(std::optional<int> selected, int gems, int lives, bool android) {
    Payment p;
    p.gemsAfter = gems;
    // Slot 5 on Android with 20 gems and a life costs 15: gemsAfter is 5 and the label "ID:5".
    // With 10 gems, paid stays false and gemsAfter stays 10.
    if (selected && lives > 0 && price(*selected, android) <= gems) {
        p.paid = true;
        p.gemsAfter = std::max(0, gems - price(*selected, android));
        p.skill = slot(*selected).skill;
        p.action = "Selected Item";
        p.label = "ID:" + std::to_string(*selected);
        return p;
    }
    p.action = "Not Selected Item";
    return p;
}

RivalText rivalText(int challengeNo, int lostRaces) {
    // Taken from the unclamped number, since t below can no longer show that the ladder is
    // finished.
    const bool cleared = challengeNo > Challenge::RIVAL_COUNT;
    const int t = std::clamp(challengeNo, 1, Challenge::RIVAL_COUNT);
    // t counts along the whole ladder, while m starts again at 1 on each lap.
    const int m = (t - 1) % Challenge::RIVALS_PER_LAP + 1;
    // Division rounded up: with six rivals to a group, rivals 1-6 give 1 and rival 7 gives (7 + 5)
    // / 6 = 2.
    const int prefecture = (m + Challenge::RIVALS_PER_GROUP - 1) / Challenge::RIVALS_PER_GROUP;
    // The name comes from the lap's row m and the target from the ladder's row t, so names repeat
    // on each lap while targets follow the whole ladder.
    const auto nameRow = Challenge::get(Challenge::RIVALS, m);
    const auto targetRow = Challenge::get(Challenge::RIVALS, t);
    const double target = SystemUtility::reScore(lostRaces, targetRow ? targetRow->score : 0);
    RivalText r;
    r.nextLine = "次は" + Challenge::get(Challenge::PREFECTURES, prefecture).value_or(" ");
    if (cleared) r.nextLine += "　クリア済み！もう一回挑戦！";
    r.rivalLine = "挑戦者「" + (nameRow ? nameRow->name : std::string()) + "」 目標スコア : " +
                  std::to_string(static_cast<long long>(std::floor(target))) + "点";
    return r;
}

}  // namespace StageItemSlots

/*
 * Grants at most one bonus per stored day: the day is compared first, then the reward is drawn,
 * credited and saved together.
 */
#include "Script/Scene/Title/LoginBonus.hpp"

#include "Script/Data/SaveData.hpp"
#include "Script/Session.hpp"

namespace LoginBonus {

std::optional<int> grantIfDue(Session& session) {
    engine::Runtime& rt = session.runtime();
    SaveData& save = session.saveData();
    const int day = rt.wallClock().local().day;
    const auto lastDay = save.isFQLoginBonus();
    if (lastDay && *lastDay == day) return std::nullopt;
    // A draw of 3 gives 3 * 10 = 30 gems.
    const int amount = static_cast<int>(rt.random().integer(1, AMOUNT_STEPS)) * AMOUNT_STEP;
    save.setFQLoginBonus(day);
    save.setLotGemNum(save.getLotGemNum() + amount);
    save.setGachaTicketNum(save.getGachaTicketNum() + 1);
    (void)save.save();
    return amount;
}

}  // namespace LoginBonus

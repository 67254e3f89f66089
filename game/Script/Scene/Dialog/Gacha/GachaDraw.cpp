/*
 * Turns a ticket into a rider in a fixed order: the tickets are counted, then the unowned riders
 * are listed, and the save is changed only when both leave something to draw.
 */
#include "Script/Scene/Dialog/Gacha/GachaDraw.hpp"

#include <algorithm>
#include <string>

#include "Script/Data/SaveData.hpp"
#include "Script/Model/RiderNumber.hpp"
#include "engine/core/Log.hpp"

namespace GachaDraw {

std::vector<int> candidates(SaveData& save) {
    std::vector<int> out;
    for (int k = 1; k <= RiderNumber::RIVALS_PER_LAP; ++k) {
        if (save.getTolviHaveNo(RiderNumber::RIVAL_BASE + k) <= 0) out.push_back(k);
    }
    return out;
}

Outcome draw(SaveData& save, const Pick& pick) {
    Outcome out;
    const int tickets = save.getGachaTicketNum();
    if (tickets <= 0) return out;
    const std::vector<int> list = candidates(save);
    if (list.empty()) {
        out.kind = Outcome::Kind::Complete;
        out.ticketsLeft = tickets;
        return out;
    }
    const auto count = static_cast<std::int64_t>(list.size());
    // The clamp keeps position - 1 a valid index. With the list {3, 7, 9} a pick of 2 reads index
    // 1, rival 7; an empty pick function takes the first entry.
    const std::int64_t position = std::clamp<std::int64_t>(pick ? pick(count) : 1, 1, count);
    out.kind = Outcome::Kind::Won;
    out.rival = list[static_cast<std::size_t>(position - 1)];
    out.ticketsLeft = std::max(0, tickets - 1);
    save.setTolviHaveNo(RiderNumber::RIVAL_BASE + out.rival, 1);
    save.setGachaTicketNum(out.ticketsLeft);
    // A failed write is only logged; the win is still returned.
    if (!save.save()) engine::log::print("GachaDraw: saving the draw of rival " + std::to_string(out.rival) + " failed");
    return out;
}

}  // namespace GachaDraw

#pragma once
// GachaDraw: one draw of the rider gacha, without the screens. A draw turns one ticket into one
// rival of the first lap that the player does not own yet, chosen uniformly among those: the
// candidates are every rival k (1-288) whose rider 1000 + k has no level, in increasing order,
// listed afresh at each draw; a position from 1 to their count is picked and the rival there is
// won. The won rival is stored at level 1, the ticket count lowered by one (never below 0), and
// both saved before anything is shown, so closing a screen never undoes a draw.
//
// Without a ticket nothing happens; with every rival owned the ticket is kept and nothing is
// stored. The total draw count of the save ("totalGachaCount") belongs to the big-gem lottery and
// is not changed here.
#include <cstdint>
#include <functional>
#include <vector>

class SaveData;

namespace GachaDraw {

// The rivals not owned yet, in increasing order.
[[nodiscard]] std::vector<int> candidates(SaveData& save);

// Picks a position from 1 to `count` (count ≥ 1); the game passes its shared random generator.
using Pick = std::function<std::int64_t(std::int64_t count)>;

struct Outcome {
    enum class Kind {
        NoTicket,  // no ticket: nothing happened
        Complete,  // every rival owned: the ticket is kept
        Won,       // `rival` won and stored, `ticketsLeft` saved
    };
    Kind kind = Kind::NoTicket;
    int rival = 0;
    int ticketsLeft = 0;
};

// One draw on the save (stored and saved when won). A pick outside 1..count counts as the
// nearest end, so a faulty picker can never win an owned rival.
Outcome draw(SaveData& save, const Pick& pick);

}  // namespace GachaDraw

#pragma once
// LotDraw: one draw of the big-gem lottery, without any display. A draw costs 10 big gems and
// either arms a stage item for the next race (a win 1-4, a miss 6-8 that only changes pictures),
// or, when lives are missing, may refill every life at once (item 5).
//
// The draw: r uniform in 1..10; above 7 (three chances in ten) a miss drawn uniformly from 6, 7
// and 8; otherwise a win drawn uniformly from 1-4 with every life held, from 1-5 with lives
// missing.
#include <functional>

class SaveData;

namespace LotDraw {

inline constexpr int COST = 10;  // GameConst::NEED_LOT_GEM_NUM

// A uniform whole number in [lo, hi].
using Uniform = std::function<int(int lo, int hi)>;

[[nodiscard]] int drawItem(int lives, const Uniform& uniform);

// Whether a draw may start: the gems and the draws since the last race allow it.
enum class Refusal { None, NoGem, Limit };
[[nodiscard]] Refusal refusal(int gems, int drawsSinceRace);

// Charges a drawn item to the save and saves: item 5 refills the lives (the lives timer's start
// becomes 0) and clears the armed item, any other item becomes the armed item; the draws since
// the last race grow by 1 and the gems shrink by 10. Returns the lives added (0 but for item 5).
int charge(SaveData& save, int item);
// After the card is built: the draws ever made grow by 1, saved.
void countDraw(SaveData& save);

}  // namespace LotDraw

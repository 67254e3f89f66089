#pragma once
// Bonus time: the hours 12:00-12:59 and 19:00-19:59 local time. The title scene reads the hour
// once, when it is created; in those hours it opens the bonus-time notice and refills the lives.
#include <string>

#include "engine/time/Clock.hpp"

class SaveData;

namespace BonusTime {

// The local hour as two-digit text ("09", "12") is "12" or "19".
[[nodiscard]] bool isBonusHour(const engine::time::Calendar& local);

// Lives below GameConst::MAX_LIFE_NUM: lives := 7, the lives clock := 0 (stopped), saved; true
// when it refilled. Full lives are left alone.
bool refillLives(SaveData& save);

}  // namespace BonusTime

#pragma once
// The life gift of the social ranking service: n hearts received from friends become lives up to
// the most lives (GameConst::MAX_LIFE_NUM), the rest bonus lives. The save is written; the hearts
// the menu should add are returned.
class SaveData;

namespace Ludara {

// For n > 0, with l lives and M the most lives:
//   l < M, l + n < M   lives l + n; the life clock stays; returns n
//   l < M, l + n >= M  bonus lives + (l + n − M), lives M, the life clock 0; returns M − l
//   l >= M             bonus lives + n; returns 0
// n <= 0 changes nothing and returns 0.
int applyLifeGift(SaveData& save, int n);

}  // namespace Ludara

#pragma once
// CharacterImage: the pictures of the riders the player can ride — the picture of the rider
// screens with its display scale, the rider-selection thumbnail and the race picture of the
// current rider. Stateless; levels and the current rider come from the save
// (SaveData::getTolviHaveNo, SaveData::getTolviCurrentNo). Picture names are relative to the
// image folder GameConst::IMAGE_DIR.
//
// Save-derived numbers are range-checked: a rider number that is none (see RiderNumber) reads as
// rider 1, and a level outside a rider's picture set (0 included) reads as level 1.
#include <string>

#include "engine/display/Object.hpp"
#include "engine/time/Random.hpp"

namespace CharacterImage {

// "trovanel/" + n + ".png" for riders 11 to 15, "zorbek/rival" + level + ".png" for rider 9,
// "player" + n + ".png" for any other rider.
[[nodiscard]] std::string GetImageDirectory(double riderNo);

// `scale` for riders 9 and 11 to 15, 2 × `scale` for any other rider.
[[nodiscard]] double GetImageScale(double riderNo, double scale);

// A new picture at (0, 0) in `group`: "player" + n + ".png" at scale 1; rider 9
// "zorbek/rival" + level + ".png" at 0.5; rider 10 "playerhatena.png" at 1; riders 11 to 15
// "trovanel/" + n + ".png" at 0.5; and "playerhatena.png" at 1 for any rider above 1 that is not
// owned (level 0). Needs an active runtime.
engine::DisplayObject CreateThumbnail(double riderNo, engine::DisplayObject group);

// A new, unscaled picture of the current rider at the origin of `group`: "trovanel/p" + n for
// riders 11 to 15, "rider_drenhal" + k (5), "rider_pelquin" + k (7), "rider_fumbrel" + k (8),
// "zorbek/rider_zorbek" + k (9), "rider_oskarel11" (6), "tolvi/tolvi" + (n − 1000) for the rivals'
// bicycles, "rider" + n for any other rider, each + ".png". k is drawn from `random`, uniformly
// from 1 to the rider's level, at every call.
engine::DisplayObject CreateCurrentRider(engine::DisplayObject group, engine::Random& random);
// The same with the random generator of the runtime `group` belongs to. A group whose runtime is
// gone (or a null group) gets nothing (an empty object).
engine::DisplayObject CreateCurrentRider(engine::DisplayObject group);

}  // namespace CharacterImage

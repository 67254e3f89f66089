/*
 * Maps a rider number, and for riders 5, 7, 8 and 9 also the level in the active save, to a
 * picture name; the Create functions then place that picture in a display group. The number goes
 * through RiderNumber::of first, so the branches compare plain whole numbers. Nothing is cached:
 * the save is read at each call, so a changed level shows in the next picture made.
 */
#include "Script/Model/CharacterImage.hpp"
#include "Script/Session.hpp"

#include <climits>
#include <cstdint>
#include <utility>

#include "Script/Data/SaveData.hpp"
#include "Script/Model/RiderNumber.hpp"
#include "Script/Model/RowIndex.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "engine/app/Runtime.hpp"

namespace CharacterImage {
namespace {

constexpr int ZORBEK = 9;
constexpr int HATENA_RIDER = 10;
constexpr int FIRST_TROVANEL = 11;
constexpr int LAST_TROVANEL = 15;

bool isTrovanel(int n) { return n >= FIRST_TROVANEL && n <= LAST_TROVANEL; }

// The highest level of the riders whose race picture changes with the level; 0 for the others.
int pictureLevels(int n) {
    switch (n) {
        case 5: return 20;
        case 7: return 10;
        case 8: return 10;
        case 9: return 8;
        default: return 0;
    }
}

// The rider's level as a picture number: its saved level when that lies within its picture
// set, else 1.
int pictureLevel(int n) {
    // For a rider with no picture set the range is 1 to 0, which no level fits, so the result is
    // 1. Rider 9 saved at level 12 is past its limit of 8 and also reads as 1.
    return RowIndex::of(SaveData::active().getTolviHaveNo(n), 1, pictureLevels(n)).value_or(1);
}

// Ownership ignores the picture limits: a whole level from 1 up counts, so rider 9 at level 12 is
// owned although its picture falls back to level 1.
bool isOwned(int n) { return RowIndex::of(SaveData::active().getTolviHaveNo(n), 1, INT_MAX).has_value(); }

std::string zorbekPicture() { return "zorbek/rival" + std::to_string(pictureLevel(ZORBEK)) + ".png"; }

// A picture variant 1..level of a rider, drawn at each call.
int drawVariant(int n, engine::Random& random) {
    // pictureLevel is at least 1, so the range drawn from is never empty.
    const int level = pictureLevel(n);
    return static_cast<int>(random.integer(1, level));
}

}  // namespace

std::string GetImageDirectory(double riderNo) {
    const int n = RiderNumber::of(riderNo);
    if (isTrovanel(n)) return "trovanel/" + std::to_string(n) + ".png";
    if (n == ZORBEK) return zorbekPicture();
    return "player" + std::to_string(n) + ".png";
}

double GetImageScale(double riderNo, double scale) {
    const int n = RiderNumber::of(riderNo);
    return n == ZORBEK || isTrovanel(n) ? scale : 2 * scale;
}

engine::DisplayObject CreateThumbnail(double riderNo, engine::DisplayObject group) {
    const int n = RiderNumber::of(riderNo);
    std::string name = "player" + std::to_string(n) + ".png";
    double scale = 1;
    if (n == ZORBEK) {
        name = zorbekPicture();
        scale = 0.5;
    } else if (n == HATENA_RIDER) {
        name = "playerhatena.png";
    } else if (isTrovanel(n)) {
        name = "trovanel/" + std::to_string(n) + ".png";
        scale = 0.5;
    }
    // This test comes last because it overrides both the name and the scale chosen above: rider 12
    // without a level goes from 0.5 back to 1. Rider 1 is exempt, whatever its saved level.
    if (n > 1 && !isOwned(n)) {
        name = "playerhatena.png";
        scale = 1;
    }
    return DrawUtility::newImage(group, name, 0, 0, scale, scale);
}

engine::DisplayObject CreateCurrentRider(engine::DisplayObject group) {
    engine::Runtime* rt = engine::Runtime::issuerOf(group.id());
    return rt ? CreateCurrentRider(std::move(group), rt->random()) : engine::DisplayObject{};
}

engine::DisplayObject CreateCurrentRider(engine::DisplayObject group, engine::Random& random) {
    const int n = RiderNumber::of(SaveData::active().getTolviCurrentNo());
    std::string name;
    if (isTrovanel(n)) {
        name = "trovanel/p" + std::to_string(n);
    } else if (n == 5) {
        name = "rider_drenhal" + std::to_string(drawVariant(n, random));
    } else if (n == 7) {
        name = "rider_pelquin" + std::to_string(drawVariant(n, random));
    } else if (n == 8) {
        name = "rider_fumbrel" + std::to_string(drawVariant(n, random));
    } else if (n == ZORBEK) {
        name = "zorbek/rider_zorbek" + std::to_string(drawVariant(n, random));
    } else if (n == 6) {
        name = "rider_oskarel11";
    } else if (n > RiderNumber::RIVAL_BASE) {
        // With a base of 1000, rider 1003 gives "tolvi/tolvi3".
        name = "tolvi/tolvi" + std::to_string(n - RiderNumber::RIVAL_BASE);
    } else {
        name = "rider" + std::to_string(n);
    }
    return DrawUtility::newImage(group, name + ".png", 0, 0);
}

}  // namespace CharacterImage

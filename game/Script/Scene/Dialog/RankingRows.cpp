/*
 * Turns ranking entries into rows of text and pictures. For each entry, drawing first derives the
 * texts, then picks a picture, and then places everything around the row's centre line. The choice
 * of picture and the wording are kept in functions that draw nothing, so their rules can be
 * changed without touching the layout.
 */
#include "Script/Scene/Dialog/RankingRows.hpp"

#include <cmath>

#include "Script/Data/GameConst.hpp"
#include "Script/Model/RiderNumber.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/display/Images.hpp"

namespace RankingRows {

namespace {
constexpr double RIDER_SCALE = 0.7;
constexpr double RIVAL_SCALE = 0.5;
constexpr double LINE_SCALE = 0.8;
constexpr double PLACE_X = 50, PICTURE_X = 125, NAME_X = 170;
constexpr double PLACE_SIZE = 30, NAME_SIZE = 26, SCORE_SIZE = 28;
}  // namespace

std::string placeText(double rank) {
    // The rank arrives as a double and is floored to a whole number, since a switch needs an
    // integer.
    const auto n = static_cast<long long>(std::floor(rank));
    switch (n) {
        case 0: return "__th";
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return std::to_string(n) + "th";
    }
}

Picture pictureFor(const engine::Runtime& rt, const Ludara::RankingEntry& entry) {
    if (const auto file = Ludara::friendPictureName(entry.friendId)) {
        // The size must be known and positive before it is used as a divisor; otherwise the option
        // decides the picture. Each axis is scaled by itself, so a 120 × 80 image gets 0.5 and
        // 0.75 and is stretched to the square.
        if (const auto size = engine::display::documentImageSize(rt, *file); size && size->first > 0 && size->second > 0)
            return {*file, true, PICTURE_SIDE / size->first, PICTURE_SIDE / size->second};
    }
    const Ludara::OptionPicture option =
        Ludara::optionPicture(entry.option, RiderNumber::LAST_OWN, RiderNumber::RIVALS_PER_LAP);
    switch (option.kind) {
        case Ludara::OptionPicture::Kind::Rival:
            return {"tolvi/tolvi" + std::to_string(option.number) + ".png", false, RIVAL_SCALE, RIVAL_SCALE};
        case Ludara::OptionPicture::Kind::Rider:
            return {"player" + std::to_string(option.number) + ".png", false, RIDER_SCALE, RIDER_SCALE};
        // Leaves the switch for the fallback picture below it.
        case Ludara::OptionPicture::Kind::Default: break;
    }
    return {"player1.png", false, RIDER_SCALE, RIDER_SCALE};
}

Texts textsFor(const Ludara::RankingEntry& entry, const std::string& playerName) {
    Texts t;
    t.self = entry.isSelf == 1;
    t.place = placeText(entry.rank);
    t.name = t.self ? playerName : entry.friendName;
    // The fraction is dropped before the commas are set: 1234.9 reads "1,234点".
    t.score = SystemUtility::separeteNumberWithComma(static_cast<long long>(std::floor(entry.score))) + "点";
    return t;
}

void draw(const engine::Runtime& rt, engine::DisplayObject content, double width,
          const std::vector<Ludara::RankingEntry>& entries, const std::string& playerName) {
    using namespace DrawUtility;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Row 0 is centred at y 50 with its separator at 100, row 1 at 150 with its separator at
        // 200. An empty list draws nothing.
        const double y = ROW_HEIGHT * static_cast<double>(i) + ROW_HEIGHT / 2;
        const Texts t = textsFor(entries[i], playerName);
        // Only the red component varies; green and blue stay 0, which yields red or black.
        const double r = t.self ? 1 : 0;
        newText(content, t.place, PLACE_X, y, PLACE_SIZE).setFillColor(r, 0, 0);
        const Picture pic = pictureFor(rt, entries[i]);
        engine::DisplayObject image =
            pic.fromDocuments ? engine::display::newImage(content, pic.name, engine::display::BaseDir::Documents)
                              : newImage(content, pic.name, PICTURE_X, y);
        // The documents image was created without a position, so it is set here for both kinds.
        image.setPosition(PICTURE_X, y);
        image.setScale(pic.xScale, pic.yScale);
        // The last argument is the horizontal anchor: 0 lets the name grow rightwards from its x,
        // while 1 makes the score end 10 units before the right edge.
        newText(content, t.name, NAME_X, y, NAME_SIZE, 0).setFillColor(r, 0, 0);
        newText(content, t.score, width - 10, y, SCORE_SIZE, 1).setFillColor(r, 0, 0);
        newImage(content, "ranking_line.png", width / 2, ROW_HEIGHT * static_cast<double>(i + 1), LINE_SCALE,
                 LINE_SCALE);
    }
}

}  // namespace RankingRows

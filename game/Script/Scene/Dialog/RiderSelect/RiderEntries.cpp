/*
 * Turns saved levels, challenge progress and the current rider into plain values for drawing the
 * selection screen. entryState settles whether a rider is owned, met and tappable; the thumbnail
 * and the detail both follow from that answer, while the geometry needs the rider number alone.
 * Rival numbers carry an offset of 1000, which is subtracted to get k before a row, picture or
 * position is looked up.
 */
#include "Script/Scene/Dialog/RiderSelect/RiderEntries.hpp"

#include <cmath>

#include "Script/Data/SaveData.hpp"
#include "Script/Model/CharacterImage.hpp"
#include "Script/Model/RiderNumber.hpp"
#include "Script/Scene/Dialog/RiderSelect/RiderProfiles.hpp"

namespace RiderEntries {
namespace {

constexpr const char* HATENA = "playerhatena.png";
constexpr double OWN_PICTURE_SCALE = 0.9;  // GetImageScale doubles it for most riders
constexpr double RIVAL_DETAIL_SCALE = 0.9;
constexpr double HATENA_DETAIL_SCALE = 1.8;
constexpr double UNOWNED_RIVAL_ALPHA = 0.5;

std::string rivalPicture(int k) { return "rival/rival" + std::to_string(k) + ".png"; }

// Integer division rounds down, so COLUMNS − 1 is added first: 5 gives 9 / 5 = 1 and 6 gives 10 /
// 5 = 2.
int rowOf(int i) { return (i + COLUMNS - 1) / COLUMNS; }  // ceil(i / 5) for i ≥ 1

}  // namespace

std::vector<int> gridOrder() {
    std::vector<int> out;
    out.reserve(OWN_RIDERS + RIVALS);
    for (int i = 1; i <= OWN_RIDERS; ++i) out.push_back(i);
    for (int k = 1; k <= RIVALS; ++k) out.push_back(RIVAL_BASE + k);
    return out;
}

EntryState entryState(SaveData& save, int riderNo, int progress) {
    EntryState e;
    e.riderNo = riderNo;
    e.level = save.getTolviHaveNo(riderNo);
    e.owned = e.level > 0;
    if (isRival(riderNo)) {
        const int k = riderNo - RIVAL_BASE;
        // Ownership counts as met, so a rival won ahead of the ladder is shown openly. At progress
        // 20 an unowned rival 20 is met and 21 is not; at 289 the last test admits them all.
        e.met = e.owned || k <= progress || progress > RIVALS;
        e.tappable = e.met;
    } else {
        e.met = e.owned;
        // Own riders that are not owned stay tappable; their detail is the question mark with a
        // locked button.
        e.tappable = riderNo != EMPTY_SLOT;
    }
    return e;
}

Point gridPosition(int riderNo) {
    const int i = isRival(riderNo) ? riderNo - RIVAL_BASE : riderNo;
    const int column = (i - 1) % COLUMNS + 1;
    const double x = CELL + CELL * (column - 1);
    // Rider 7 is in row 2, column 2, at (240, 170); rival 1007 has the same cell in its own block,
    // at (240, 520).
    const double y = isRival(riderNo) ? CELL * rowOf(i) + 280 : CELL * rowOf(i) - 70;
    return {x, y};
}

std::optional<double> openingScrollY(int currentRider) {
    // The 10 added to k stands for two more rows above the rivals. Rival 1010 gives 20, row 4, so
    // no scroll; rival 1011 gives 21, row 5, so −600 + 120 = −480.
    const int i = isRival(currentRider) ? currentRider - RIVAL_BASE + 10 : currentRider;
    const int row = rowOf(i);
    if (row <= 4) return std::nullopt;
    return -CELL * row + CELL;
}

RivalThumbnail rivalThumbnail(const EntryState& entry) {
    const int k = entry.riderNo - RIVAL_BASE;
    // Tested before `met`, because an owned rival is met too and must not get the cover.
    if (entry.owned) return {{rivalPicture(k), 0.5}, std::nullopt};
    if (!entry.met) return {{HATENA, 1}, std::nullopt};
    return {{rivalPicture(k), 0.5}, Picture{HATENA, 1, 0.7}};
}

const char* actionLabel(Action action) {
    switch (action) {
        case Action::Selected: return "選択中";
        case Action::Locked: return "選択不可";
        case Action::Change: return "変更する";
    }
    return "";
}

Tables Tables::load() { return {Challenge::get(Challenge::RIVALS)}; }

std::optional<Detail> detailOf(SaveData& save, const Tables& tables, int riderNo, int progress, int current) {
    if (riderNo == EMPTY_SLOT || !RiderNumber::isValid(riderNo)) return std::nullopt;
    const EntryState e = entryState(save, riderNo, progress);
    Detail d;
    if (isRival(riderNo)) {
        const int k = riderNo - RIVAL_BASE;
        if (!e.met) {
            d.picture = {HATENA, HATENA_DETAIL_SCALE};
        } else {
            d.picture = {rivalPicture(k), RIVAL_DETAIL_SCALE, e.owned ? 1.0 : UNOWNED_RIVAL_ALPHA};
            // Rows count from 0 and rivals from 1. A rival beyond the loaded rows gets a default
            // row instead of an index past the end.
            const Challenge::Rival row =
                static_cast<std::size_t>(k) <= tables.rivals.size() ? tables.rivals[static_cast<std::size_t>(k - 1)]
                                                                   : Challenge::Rival{};
            // This text stays for a rival that is met but not owned, and for an owned one whose
            // skill is not found.
            std::string ability = RiderProfiles::NO_ABILITY;
            if (e.owned) {
                if (const auto skill = Challenge::get(Challenge::SKILLS, row.skill)) ability = std::string(skill->explain);
            }
            d.lines = {row.name + " LV." + std::to_string(e.level), RiderProfiles::RIVAL_DESCRIPTION, ability};
        }
    } else if (!e.owned) {
        d.picture = {HATENA, HATENA_DETAIL_SCALE};
    } else {
        d.picture = {CharacterImage::GetImageDirectory(riderNo), CharacterImage::GetImageScale(riderNo, OWN_PICTURE_SCALE)};
        const auto profile = RiderProfiles::of(riderNo, e.level).value_or(RiderProfiles::Profile{});
        d.lines = {profile.name + " LV." + std::to_string(e.level), profile.description, profile.ability};
    }
    // Tested before ownership, so the current rider is never offered a change to itself.
    if (riderNo == current) {
        d.action = Action::Selected;
    } else {
        d.action = e.owned ? Action::Change : Action::Locked;
    }
    return d;
}

int currentRider(SaveData& save) { return RiderNumber::of(save.getTolviCurrentNo()); }

}  // namespace RiderEntries

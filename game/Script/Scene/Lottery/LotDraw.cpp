/*
 * Picks a lottery item from numbers the caller supplies and books the result in the save.
 * refusal() is a separate test to make before a draw, because charge() takes the gems without
 * looking at how many are held. charge() and countDraw() change different counters and each saves
 * by itself.
 */
#include "Script/Scene/Lottery/LotDraw.hpp"

#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/Skill.hpp"

namespace LotDraw {

int drawItem(int lives, const Uniform& uniform) {
    const int r = uniform(1, 10);
    if (r > 7) return uniform(Skill::UGLIER_BIRDS, Skill::WEIRDER_CAVE);
    return lives == GameConst::MAX_LIFE_NUM ? uniform(Skill::HIGHER_JUMPS, Skill::NO_MORE_LUCIFER)
                                            : uniform(Skill::HIGHER_JUMPS, Skill::BIKE_REPAIR);
}

Refusal refusal(int gems, int drawsSinceRace) {
    if (gems < GameConst::NEED_LOT_GEM_NUM) return Refusal::NoGem;
    if (drawsSinceRace >= GameConst::LOT_LIMIT_PER_PLAY) return Refusal::Limit;
    return Refusal::None;
}

int charge(SaveData& save, int item) {
    const int lives = save.getLife();
    int added = 0;
    if (item == Skill::BIKE_REPAIR) {
        added = GameConst::MAX_LIFE_NUM - lives;
        // With the lives already full or above the maximum the difference is zero or negative, so
        // lives and timer stay untouched; the draw still counts and costs its gems.
        if (added > 0) {
            save.setLife(GameConst::MAX_LIFE_NUM);
            save.setLifeTime(0);
        } else {
            added = 0;
        }
        save.setSkillNo(0);
    } else {
        save.setSkillNo(item);
    }
    save.setLotLimitCount(save.getLotLimitCount() + 1);
    save.setLotGemNum(save.getLotGemNum() - GameConst::NEED_LOT_GEM_NUM);
    (void)save.save();
    return added;
}

void countDraw(SaveData& save) {
    save.setTotalGachaCount(save.getTotalGachaCount() + 1);
    (void)save.save();
}

}  // namespace LotDraw

/*
 * Splits a gift of hearts between lives and bonus lives and writes the save.
 */
#include "Script/Manager/Ludara/LifeGift.hpp"

#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"

namespace Ludara {

int applyLifeGift(SaveData& save, int n) {
    if (n <= 0) return 0;
    const int lives = save.getLife();
    const int most = GameConst::MAX_LIFE_NUM;
    if (lives < most && lives + n < most) {
        save.setLife(lives + n);
        (void)save.save();
        return n;
    }
    if (lives < most) {
        // With most 5, 3 lives and n = 4, the bonus grows by 3 + 4 - 5 = 2 and the return value is
        // 2.
        save.setBonusLife(save.getBonusLife() + lives + n - most);
        (void)save.save();
        save.setLife(most);
        save.setLifeTime(0);
        (void)save.save();
        return most - lives;
    }
    save.setBonusLife(save.getBonusLife() + n);
    (void)save.save();
    return 0;
}

}  // namespace Ludara

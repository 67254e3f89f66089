#include "Script/Manager/Ludara/LifeGift.hpp"

#include "Script/Data/GameConst.hpp"
#include "Script/Data/SaveData.hpp"

namespace Ludara {

int applyLifeGift(int n) {
    if (n <= 0) return 0;
    const int lives = SaveData::getLife();
    const int most = GameConst::MAX_LIFE_NUM;
    if (lives < most && lives + n < most) {
        SaveData::setLife(lives + n);
        (void)SaveData::save();
        return n;
    }
    if (lives < most) {
        SaveData::setBonusLife(SaveData::getBonusLife() + lives + n - most);
        (void)SaveData::save();
        SaveData::setLife(most);
        SaveData::setLifeTime(0);
        (void)SaveData::save();
        return most - lives;
    }
    SaveData::setBonusLife(SaveData::getBonusLife() + n);
    (void)SaveData::save();
    return 0;
}

}  // namespace Ludara

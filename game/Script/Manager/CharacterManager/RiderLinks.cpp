// The riders' seam to the race's models.
#include "Script/Manager/CharacterManager/RiderLinks.hpp"
#include "Script/Session.hpp"

#include "Script/Data/SaveData.hpp"
#include "Script/Model/CharacterImage.hpp"
#include "Script/Model/CharacterLevel.hpp"
#include "Script/Model/RiderNumber.hpp"

namespace RiderLinks {

// Forwards each rider query to the model that answers it; the saved number goes through
// RiderNumber::of first, so callers never see the raw saved value.
int currentRider() { return RiderNumber::of(SaveData::active().getTolviCurrentNo()); }

engine::DisplayObject createCurrentRider(engine::DisplayObject parent) {
    return CharacterImage::CreateCurrentRider(parent);
}

double characterBigTime(int rider) { return CharacterLevel::getCharacterBigTime(rider); }

}  // namespace RiderLinks

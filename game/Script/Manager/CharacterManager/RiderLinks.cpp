// The riders' seam to the race's models: rider pictures, grow times by level, stage-term
// counters.
#include "Script/Manager/CharacterManager/RiderLinks.hpp"

#include "Script/Data/GameConst.hpp"

namespace RiderLinks {

engine::DisplayObject createCurrentRider(engine::DisplayObject parent) {
    return engine::display::newImage(parent, std::string(GameConst::IMAGE_DIR) + "rider.png");
}

double characterBigTime(int) { return 4000; }

void addTermsCount(std::string_view) {}

}  // namespace RiderLinks

/*
 * Answers whether a stage item is armed from the active save data's skill number, and makes
 * uniformly scaled pictures by passing one scale for both axes.
 */
#include "Script/Manager/Course/CourseLook.hpp"
#include "Script/Session.hpp"

#include "Script/Data/SaveData.hpp"
#include "Script/Util/DrawUtility.hpp"

namespace CourseLook {

bool isArmed(int id) { return static_cast<int>(SaveData::active().getSkillNo()) == id; }

engine::DisplayObject newPicture(engine::DisplayObject parent, const std::string& name, double x, double y,
                                 double scale) {
    return DrawUtility::newImage(parent, name, x, y, scale, scale);
}

}  // namespace CourseLook

/*
 * Decides which logo picture the title shows and draws it. choose applies its tests in order and
 * returns on the first that fails, so the picture's size is read only once its name has passed;
 * draw then places the picture by the coordinates that belong to that choice and names it the same
 * either way.
 */
#include "Script/Scene/Title/TitleLogo.hpp"

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/DataUpdater.hpp"
#include "Script/Manager/RemoteConfig.hpp"
#include "Script/Session.hpp"
#include "Script/Util/DrawUtility.hpp"
#include "engine/display/Images.hpp"

namespace TitleLogo {

Choice choose(Session& session) {
    engine::Runtime& rt = session.runtime();
    const auto name = session.saveData().getLogoFileName();
    if (!name || name->empty() || *name == "0" || !RemoteConfig::isSafeLogoName(*name)) return {false, BUILT_IN};
    // A running fetch may still be writing this very file, so it is not measured yet.
    if (session.dataUpdater().isFetchingArchive()) return {false, BUILT_IN};
    const auto size = engine::display::documentImageSize(rt, *name);
    if (!size || size->first != WIDTH || size->second != HEIGHT) return {false, BUILT_IN};
    return {true, *name};
}

engine::DisplayObject draw(Session& session, engine::DisplayObject parent) {
    const Choice choice = choose(session);
    const double cx = session.runtime().screen().contentWidth / 2;
    if (choice.downloaded) {
        engine::DisplayObject logo = engine::display::newImage(parent, choice.name, engine::display::BaseDir::Documents);
        logo.setPosition(cx, DOWNLOADED_Y);
        logo.setName("titleLogo");
        return logo;
    }
    engine::DisplayObject logo = DrawUtility::newImage(parent, BUILT_IN, cx, BUILT_IN_Y, BUILT_IN_SCALE, BUILT_IN_SCALE);
    logo.setName("titleLogo");
    return logo;
}

}  // namespace TitleLogo

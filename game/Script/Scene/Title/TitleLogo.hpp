#pragma once
// The title logo: the picture that the remote configuration named (main/logo_name, a file in the
// documents directory that its content archive brought) or the built-in "title_logo.jpg".
//
// The downloaded logo is used only when all of these hold, else the built-in one shows:
//   - the name is set and is not "0";
//   - it is a bare file name (RemoteConfig::isSafeLogoName: no folder, no "..");
//   - the configuration run is not fetching or unpacking its archive at this moment;
//   - the file passes the engine's guarded check of documents pictures and is exactly
//     500 × 400 pixels.
// The downloaded logo is drawn at its own size centred at y 220; the built-in one centred at
// y 230, scaled 1.28.
#include <string>

#include "engine/display/Object.hpp"

class Session;

namespace TitleLogo {

inline constexpr const char* BUILT_IN = "title_logo.jpg";
inline constexpr int WIDTH = 500;
inline constexpr int HEIGHT = 400;
inline constexpr double DOWNLOADED_Y = 220;
inline constexpr double BUILT_IN_Y = 230;
inline constexpr double BUILT_IN_SCALE = 1.28;

struct Choice {
    bool downloaded = false;
    std::string name;  // the documents file name, or BUILT_IN
};

[[nodiscard]] Choice choose(Session& session);

// Draws the chosen logo into `parent` at the content's horizontal centre and returns it.
engine::DisplayObject draw(Session& session, engine::DisplayObject parent);

}  // namespace TitleLogo

#pragma once
// The loading scene "Script.Scene.Loading", shown once per launch between the splash and the
// title scene. It starts what every later screen and the race rely on and waits for the remote
// configuration's first pass.
//
//   create      a full-screen white rectangle and, at the centre, "よみこみちゅう..." ("label_loading",
//               size 30, black);
//   show will   in this order: the frame-rate setting (FPSManager::init); the models (Station,
//               Nankyoku, Skill, PlayerLevel, GoldItem); the ads provider (banner, then video);
//               the lives timer (it ticks for the rest of the run); main/isAutoSce := "TOP"
//               (memory only); the remote configuration (DataUpdater::load; once per launch);
//               when the ranking service is on (main/is_ludara_on 1 or "1") its start and then,
//               on iOS with notifications on, the push registration; when an earlier sign-in
//               succeeded (main/autologin_sns) the game service's sign-in, without a callback;
//               while the player has no experience (main/exp 0) the install year (four digits)
//               and day of the year (three digits, "001" to "366"), saved;
//   show did    the wait: 250 ms after "did", and then every 500 ms, the title scene follows once
//               main/xml_loaded and main/download_zip are both 1.
//   destroy     cancels its timers.
// The wait always ends: the configuration run sets both flags on every path that ends, and its
// transfers have time limits (engine::net::HttpTimeouts), so an unreachable server or one that
// never answers ends the run too. The back-key slot is left alone.
#include "Script/Session.hpp"
#include "engine/app/Runtime.hpp"

namespace Loading {

inline constexpr const char* SCENE_NAME = "Script.Scene.Loading";
inline constexpr double FIRST_CHECK_MS = 250;
inline constexpr double CHECK_MS = 500;

// Registers the scene (a second call does nothing); `session` must outlive the runtime's scenes.
void registerScene(engine::Runtime& rt, Session& session);

}  // namespace Loading

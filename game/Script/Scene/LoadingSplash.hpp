#pragma once
// The first scene, "Script.Scene.LoadingSplash", to which the start sequence changes once per
// launch, after the save has been loaded.
//
//   create      sets the save's game-service sign-in-try flag to 0 and saves (this first save
//               also writes the app id drawn at start); chooses the splash picture
//               (splashPicture) and places it at the content centre, fully transparent;
//   show will   loads every sound (AudioManager::init; once per launch, as the scene is shown
//               once);
//   show did    with SystemUtility::DEBUG_MODE: the loading scene at once. Otherwise the picture
//               fades in over 500 ms, the sound effect "splash" plays, after 2000 ms the picture
//               fades out over 1000 ms and after 3000 ms the scene changes to the loading scene;
//   destroy     cancels its timers and tweens and stops every sound effect still playing.
// The back-key slot is left alone (the scene answers no back key).
#include <string>
#include <string_view>

#include "Script/Session.hpp"
#include "engine/app/Runtime.hpp"

namespace LoadingSplash {

inline constexpr const char* SCENE_NAME = "Script.Scene.LoadingSplash";
inline constexpr const char* FULL_PICTURE = "Default_Splash.png";
inline constexpr const char* SHORT_PICTURE = "Default_Splash_ios960.png";
inline constexpr double FADE_IN_MS = 500;
inline constexpr double FADE_OUT_AT_MS = 2000;
inline constexpr double FADE_OUT_MS = 1000;
inline constexpr double SHOW_MS = 3000;

// The splash picture: on Android FULL_PICTURE; elsewhere the device model identifier's 7th
// character read as a digit A and its 5th as a digit B (each absent when that character is no
// digit or the text is shorter): SHORT_PICTURE when A exists and A < 5, or else when B exists and
// B < 3; otherwise FULL_PICTURE.
[[nodiscard]] const char* splashPicture(engine::Platform platform, std::string_view deviceModel);

// Registers the scene on the runtime's scene manager (once; a second call does nothing). Its
// scenes use `session`, which must outlive the runtime's scenes.
void registerScene(engine::Runtime& rt, Session& session);

}  // namespace LoadingSplash

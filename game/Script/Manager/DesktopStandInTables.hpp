#pragma once
// What the desktop stand-ins of the app's native extension and of the ads provider need to know
// about this game (the engine knows no call or placement names): the native extension's answers
// and secret arguments, the ads placements by kind with their banner sizes, and the two runtime
// events through which the iOS host reports video readiness.
//
// The extension's ranking service keeps state: setting the display name sets it (none, "NO_NAME",
// until then), a submitted score goes into the local board file (DesktopRankingBoard.hpp) and the
// ranking lists answer from it; its period is a week that ends on Monday 08:00 at UTC−4. Its Android game-service calls ("gpgs...") go to the runtime's
// desktop game network: a sign-in signs in, reports are kept and listed in the window. The game wrappers of those services
// (ads placements, the ranking and game services) call only the engine's interfaces.
namespace engine {
class Runtime;
}

namespace DesktopStandInTables {

// The iOS host's readiness events (names as the host posts them; "Prepard" sic).
inline constexpr const char* PREPARED_AD_VIDEO_EVENT = "preparedAdVideo";
inline constexpr const char* NOT_PREPARED_AD_VIDEO_EVENT = "notPrepardAdVideo";

// Installs the tables into the runtime's services when they are the desktop stand-ins (a test
// that installed its own fakes is left alone).
void install(engine::Runtime& rt);

}  // namespace DesktopStandInTables

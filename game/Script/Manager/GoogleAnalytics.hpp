#pragma once
// The one door through which every screen reports screen views and events. Two services stand
// behind it: Google Analytics (screen views and events) and Firebase Analytics (events only).
// load() initialises both once per run (the entry point's load step does it); a failure of the
// Google Analytics service is logged and never reaches the caller.
//
// Both services are the runtime's (engine/services/Analytics.hpp); on the desktop they are
// stand-ins that record each call the services accept.
#include <functional>
#include <optional>
#include <string>

namespace GoogleAnalytics {

// App name given to Google Analytics.
inline constexpr const char* APP_NAME = "ザンドル3rd";

// Runs tryFn protected: when it fails (throws), calls catchFn with the failure message and
// returns the message; returns nothing when tryFn succeeded.
std::optional<std::string> tryCatch(const std::function<void()>& tryFn,
                                    const std::function<void(const std::string&)>& catchFn);

// Initialises Google Analytics (guarded: "googleAnalytics init error:" + message on failure)
// and then Firebase Analytics. Needs the active runtime (platform, services).
void load();

// One event to both services: Firebase gets the category with every blank replaced by "_" as
// the event name and "action", "label" and "value" as parameters; Google Analytics gets
// (category, action, label, value), guarded ("googleAnalytics logEvent error:" + message).
void sendEvent(const std::string& category, const std::string& action, const std::string& label, double value);
// One screen view, to Google Analytics only. A failure is logged ("googleAnalytics screen
// error:" + message) at the service's edge: an error must not leave the wrapper and end the
// program.
void sendScreen(const std::string& name);
// Nothing without an action; else sendEvent("Old Event", action, "", 0).
void sendEventEasyTracker(const std::optional<std::string>& action);
// The same as sendScreen(name). Every dialog reports its screen this way.
void sendScreenEasyTracker(const std::string& name);

}  // namespace GoogleAnalytics

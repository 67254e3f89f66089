// Analytics wrapper and its two stand-in services.
//
// Stand-in services (Google Analytics, Firebase Analytics):
//   [X] real: the wrapper's contract — event shapes, the "_" event names, the guarded calls and
//       their log lines, the platform's property id
//   [X] real: every call that a service accepts is recorded as one JSON object per line in
//       "analytics.jsonl" in the documents directory: {"service": "google" | "firebase",
//       "kind": "init" | "event" | "screen", and the names and values sent}
//   [ ] simulated: nothing leaves the machine; there are no sessions, batching or consent
//   [ ] simulated: failure — setLegacyServiceFailing(true) makes every Google Analytics call
//       throw, as the service's library does on an error; nothing else fails
#include "Script/Manager/GoogleAnalytics.hpp"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Script/Util/SystemUtility.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"

namespace GoogleAnalytics {
namespace {

// PLACEHOLDER: the Google Analytics property ids are build settings of the published app; these
// stand for them until the real ones are configured.
constexpr const char* PROPERTY_ID_ANDROID = "UA-00000000-1";
constexpr const char* PROPERTY_ID_OTHER = "UA-00000000-2";

bool g_legacyFailing = false;
bool g_warnedNoDirectory = false;

// A whole value is written as an integer, so the record reads as the caller sent it.
nlohmann::json numberValue(double value) {
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 9.0e15)
        return static_cast<long long>(value);
    return value;
}

void record(const nlohmann::json& entry) {
    engine::Runtime* rt = engine::Runtime::activeOrNull();
    if (!rt || rt->documentsDir().empty()) {
        if (!g_warnedNoDirectory) {
            engine::log::print("analytics: no documents directory, calls are not recorded");
            g_warnedNoDirectory = true;
        }
        return;
    }
    const auto path = rt->documentsDir() / RECORD_FILE_NAME;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        engine::log::print("analytics: cannot append to " + path.string());
        return;
    }
    out << entry.dump() << '\n';
}

// Google Analytics stand-in: throws while the failure switch is on.
namespace legacy {
void failIfSwitched(const char* call) {
    if (g_legacyFailing) throw std::runtime_error(std::string("simulated Google Analytics failure in ") + call);
}
void init(const std::string& appName, const std::string& propertyId) {
    failIfSwitched("init");
    record({{"service", "google"}, {"kind", "init"}, {"appName", appName}, {"propertyId", propertyId}});
}
void logEvent(const std::string& category, const std::string& action, const std::string& label, double value) {
    failIfSwitched("logEvent");
    record({{"service", "google"},
            {"kind", "event"},
            {"category", category},
            {"action", action},
            {"label", label},
            {"value", numberValue(value)}});
}
void logScreenName(const std::string& name) {
    failIfSwitched("logScreenName");
    record({{"service", "google"}, {"kind", "screen"}, {"name", name}});
}
}  // namespace legacy

// Firebase Analytics stand-in.
namespace firebase {
void init() { record({{"service", "firebase"}, {"kind", "init"}}); }
void logEvent(const std::string& name, const std::string& action, const std::string& label, double value) {
    record({{"service", "firebase"},
            {"kind", "event"},
            {"name", name},
            {"params", {{"action", action}, {"label", label}, {"value", numberValue(value)}}}});
}
}  // namespace firebase

std::string firebaseEventName(std::string category) {
    for (char& c : category)
        if (c == ' ') c = '_';
    return category;
}

}  // namespace

std::optional<std::string> tryCatch(const std::function<void()>& tryFn,
                                    const std::function<void(const std::string&)>& catchFn) {
    std::string message;
    try {
        tryFn();
        return std::nullopt;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown error";
    }
    if (catchFn) catchFn(message);
    return message;
}

void load() {
    const std::string propertyId = SystemUtility::isAndroid() ? PROPERTY_ID_ANDROID : PROPERTY_ID_OTHER;
    tryCatch([&] { legacy::init(APP_NAME, propertyId); },
             [](const std::string& m) { engine::log::print("googleAnalytics init error:" + m); });
    firebase::init();
}

void sendEvent(const std::string& category, const std::string& action, const std::string& label, double value) {
    firebase::logEvent(firebaseEventName(category), action, label, value);
    tryCatch([&] { legacy::logEvent(category, action, label, value); },
             [](const std::string& m) { engine::log::print("googleAnalytics logEvent error:" + m); });
}

void sendScreen(const std::string& name) {
    tryCatch([&] { legacy::logScreenName(name); },
             [](const std::string& m) { engine::log::print("googleAnalytics screen error:" + m); });
}

void sendEventEasyTracker(const std::optional<std::string>& action) {
    if (!action) return;
    sendEvent("Old Event", *action, "", 0);
}

void sendScreenEasyTracker(const std::string& name) { sendScreen(name); }

void setLegacyServiceFailing(bool failing) { g_legacyFailing = failing; }

}  // namespace GoogleAnalytics

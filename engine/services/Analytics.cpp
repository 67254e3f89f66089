/*
 * Turns each analytics call into one JSON object and passes it to record, which the derived class
 * implements. Google calls first ask googleFailure and, when it gives a message, return it without
 * recording anything; Firebase calls skip that check.
 */
#include "engine/services/Analytics.hpp"

#include <cmath>

namespace engine::services {
namespace {

// A whole value is written as an integer, so the record reads as the caller sent it.
nlohmann::json numberValue(double value) {
    // The limit lies just below 2^53, up to which a double holds every whole number exactly, and
    // the value fits a long long. So 3.0 is written as 3, while 2.5, 1e16, NaN and infinities stay
    // doubles.
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 9.0e15)
        return static_cast<long long>(value);
    return value;
}

}  // namespace

std::optional<std::string> Analytics::googleFailure(const char* call) const {
    if (!m_googleFailing) return std::nullopt;
    // The call name is the one passed in, not the method's: googleEvent yields "simulated Google
    // Analytics failure in logEvent".
    return std::string("simulated Google Analytics failure in ") + call;
}

std::optional<std::string> Analytics::googleInit(const std::string& appName, const std::string& propertyId) {
    if (auto failure = googleFailure("init")) return failure;
    record({{"service", "google"}, {"kind", "init"}, {"appName", appName}, {"propertyId", propertyId}});
    return std::nullopt;
}

std::optional<std::string> Analytics::googleEvent(const std::string& category, const std::string& action,
                                                  const std::string& label, double value) {
    if (auto failure = googleFailure("logEvent")) return failure;
    record({{"service", "google"},
            {"kind", "event"},
            {"category", category},
            {"action", action},
            {"label", label},
            {"value", numberValue(value)}});
    return std::nullopt;
}

std::optional<std::string> Analytics::googleScreen(const std::string& name) {
    if (auto failure = googleFailure("logScreenName")) return failure;
    record({{"service", "google"}, {"kind", "screen"}, {"name", name}});
    return std::nullopt;
}

void Analytics::firebaseInit() { record({{"service", "firebase"}, {"kind", "init"}}); }

void Analytics::firebaseEvent(const std::string& name, const std::string& action, const std::string& label,
                              double value) {
    // The nested list of key and value pairs becomes a JSON object of its own under "params",
    // unlike the flat Google event.
    record({{"service", "firebase"},
            {"kind", "event"},
            {"name", name},
            {"params", {{"action", action}, {"label", label}, {"value", numberValue(value)}}}});
}

}  // namespace engine::services

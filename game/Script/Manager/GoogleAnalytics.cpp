// The analytics wrapper over the runtime's two analytics services.
#include "Script/Manager/GoogleAnalytics.hpp"

#include <stdexcept>

#include "Script/Util/SystemUtility.hpp"
#include "engine/core/Log.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/services/Services.hpp"

namespace GoogleAnalytics {
namespace {

// PLACEHOLDER: the Google Analytics property ids are build settings of the published app; these
// stand for them until the real ones are configured.
constexpr const char* PROPERTY_ID_ANDROID = "UA-00000000-1";
constexpr const char* PROPERTY_ID_OTHER = "UA-00000000-2";

engine::services::Analytics& service() { return engine::Runtime::active().services().analytics(); }

// The service answers a refused Google Analytics call with its message; the wrapper's guard
// (tryCatch) sees it as the failure of the call, as it would see the library's exception.
void throwIfFailed(const std::optional<std::string>& failure) {
    if (failure) throw std::runtime_error(*failure);
}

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
    tryCatch([&] { throwIfFailed(service().googleInit(APP_NAME, propertyId)); },
             [](const std::string& m) { engine::log::print("googleAnalytics init error:" + m); });
    service().firebaseInit();
}

void sendEvent(const std::string& category, const std::string& action, const std::string& label, double value) {
    service().firebaseEvent(firebaseEventName(category), action, label, value);
    tryCatch([&] { throwIfFailed(service().googleEvent(category, action, label, value)); },
             [](const std::string& m) { engine::log::print("googleAnalytics logEvent error:" + m); });
}

void sendScreen(const std::string& name) {
    tryCatch([&] { throwIfFailed(service().googleScreen(name)); },
             [](const std::string& m) { engine::log::print("googleAnalytics screen error:" + m); });
}

void sendEventEasyTracker(const std::optional<std::string>& action) {
    if (!action) return;
    sendEvent("Old Event", *action, "", 0);
}

void sendScreenEasyTracker(const std::string& name) { sendScreen(name); }

}  // namespace GoogleAnalytics

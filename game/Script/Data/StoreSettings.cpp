/*
 * Selects build-time addresses by platform and guards the way out of the game: openStorePage
 * passes an address to the runtime's opener only after isHttpsUrl has accepted it.
 */
#include "Script/Data/StoreSettings.hpp"

#include "engine/app/Runtime.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/Services.hpp"
#include "engine/services/UrlOpener.hpp"

// The values come from the build (game/sources.cmake passes them).
#if !defined(ZANDORU_STORE_URL_ANDROID) || !defined(ZANDORU_STORE_URL_IOS) || \
    !defined(ZANDORU_SIBLING_STORE_URL_ANDROID) || !defined(ZANDORU_SIBLING_STORE_URL_IOS) || \
    !defined(ZANDORU_SUPPORT_MAIL)
#error "the store addresses and the support mail address must be set by the build"
#endif

namespace StoreSettings {

std::string_view gameStoreUrl(engine::Platform platform) {
    return platform == engine::Platform::Android ? ZANDORU_STORE_URL_ANDROID : ZANDORU_STORE_URL_IOS;
}

std::string_view siblingStoreUrl(engine::Platform platform) {
    return platform == engine::Platform::Android ? ZANDORU_SIBLING_STORE_URL_ANDROID : ZANDORU_SIBLING_STORE_URL_IOS;
}

std::string_view supportMailAddress() { return ZANDORU_SUPPORT_MAIL; }

bool isHttpsUrl(std::string_view url) {
    constexpr std::string_view SCHEME = "https://";
    // An address of 8 characters or fewer has nothing after the scheme; returning here also keeps
    // url[i] in range below.
    if (url.size() <= SCHEME.size()) return false;
    for (std::size_t i = 0; i < SCHEME.size(); ++i) {
        const char c = url[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != SCHEME[i]) return false;
    }
    // The prefix alone is not enough: the opener's own rule judges the whole address.
    return engine::services::isOpenableUrl(url);
}

bool openStorePage(engine::Runtime& rt, std::string_view url) {
    if (!isHttpsUrl(url)) {
        engine::log::print("store page: refused an address that is not https");
        return false;
    }
    return rt.services().urlOpener().openUrl(std::string(url));
}

}  // namespace StoreSettings

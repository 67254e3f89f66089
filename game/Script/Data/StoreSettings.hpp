#pragma once
// The addresses of the build that the review prompts, the out-of-lives screen and the support
// mail use: the game's store page, a sibling game's store page (each with one address for
// Android and one for every other platform) and the support mail address. They are build
// settings (CMake cache variables ZANDORU_STORE_URL_ANDROID, ZANDORU_STORE_URL_IOS,
// ZANDORU_SIBLING_STORE_URL_ANDROID, ZANDORU_SIBLING_STORE_URL_IOS, ZANDORU_SUPPORT_MAIL);
// the defaults are placeholders on reserved example domains. The build refuses store addresses
// that are not https; openStorePage() checks again before anything leaves the game.
#include <string>
#include <string_view>

namespace engine {
class Runtime;
enum class Platform;
}  // namespace engine

namespace StoreSettings {

// The game's store page on that platform (Android: its Android store page; else its App Store
// page).
[[nodiscard]] std::string_view gameStoreUrl(engine::Platform platform);
// The sibling game's store page on that platform.
[[nodiscard]] std::string_view siblingStoreUrl(engine::Platform platform);
// The support mail address.
[[nodiscard]] std::string_view supportMailAddress();

// True for an https address with a host (the only kind of store address handed on).
[[nodiscard]] bool isHttpsUrl(std::string_view url);

// Hands `url` to the runtime's URL opener when it is https; false when it was refused (not https,
// or the opener refused it).
bool openStorePage(engine::Runtime& rt, std::string_view url);

}  // namespace StoreSettings

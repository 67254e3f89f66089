/*
 * Offers two independent ways to pass on a text: a popup request sent to the platform's share
 * service, and a web address with the text encoded into it. The popup route first asks whether a
 * popup is available and falls back to an alert, and it takes its picture from the current rider
 * in the active save data. The address route is plain string work without side effects.
 */
#include "Script/Scene/Dialog/Share.hpp"
#include "Script/Session.hpp"

#include <cmath>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/MultiLanguage.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/GoogleAnalytics.hpp"
#include "Script/Util/SystemUtility.hpp"
#include "engine/services/Services.hpp"

namespace Share {
namespace {
constexpr int FIRST_RIVAL_BIKE = 1001;
constexpr int LAST_RIVAL_BIKE = 1288;
constexpr const char* DEFAULT_PICTURE = "title1_en.png";

void noShareAlert(engine::services::Services& services) {
    engine::services::Alert alert;
    alert.message = MultiLanguage::get("sys_message_no_twitter_ios").value_or("");
    alert.buttons = {MultiLanguage::get("sys_button_no_twitter").value_or("OK")};
    services.alerts().show(std::move(alert), {});
}
}  // namespace

// The number is a double, so it must prove finite, whole and in range before the cast: 1288 gives
// rival288.png, while 1001.5 gives the default picture instead of being truncated to rival 1.
std::string sharePicture(double currentRider) {
    const std::string dir(GameConst::IMAGE_DIR);
    if (std::isfinite(currentRider) && currentRider == std::floor(currentRider) && currentRider >= FIRST_RIVAL_BIKE &&
        currentRider <= LAST_RIVAL_BIKE)
        return dir + "rival/rival" + std::to_string(static_cast<int>(currentRider) - 1000) + ".png";
    return dir + DEFAULT_PICTURE;
}

void shareToSocial(engine::services::Services& services, const std::string& message) {
    using engine::services::ShareOutcome;
    using engine::services::SharePopup;
    auto& sheet = services.shareSheet();
    const bool android = SystemUtility::isAndroid();
    if (!sheet.canShow(android ? SharePopup::Generic : SharePopup::Activity)) {
        noShareAlert(services);
        return;
    }
    engine::services::ShareRequest request{android ? SharePopup::Generic : SharePopup::Twitter, message,
                                           sharePicture(SaveData::active().getTolviCurrentNo()), std::string(SHORT_LINK)};
    // Only the platform flag is captured, by value, so the callback stays valid after this
    // function has returned.
    sheet.share(std::move(request), [android](ShareOutcome outcome) {
        if (android || outcome != ShareOutcome::Cancelled) GoogleAnalytics::sendEventEasyTracker("/button/twitter");
    });
}

std::string encodeShareText(const std::optional<std::string>& text) {
    if (!text) return {};
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    const std::string& s = *text;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Unsigned, because a plain char may be negative for bytes from 0x80 up, and c >> 4 would
        // then index before the start of HEX.
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '\r' || c == '\n') {
            out += "%0D%0A";
            // Skips the LF of a CR LF pair so that it counts as one break; LF followed by CR still
            // gives two.
            if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            // Works byte by byte, so a kana stored as E3 81 82 becomes "%E3%81%82": for the first
            // byte the high half 14 picks E and the low half 3 picks 3.
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        }
    }
    return out;
}

std::string lineShareUrl(const std::string& text) { return std::string(LINE_SHARE_ADDRESS) + encodeShareText(text); }

}  // namespace Share

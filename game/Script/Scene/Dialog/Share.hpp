#pragma once
// Share: the result's two ways out to other apps — the platform's social share popup with the
// game's picture and short link (shareToSocial, used by the result and next-challenger screens),
// and the LINE text-share address (lineShareUrl, with the form encoding encodeShareText).
#include <optional>
#include <string>
#include <string_view>

namespace engine::services { class Services; }

namespace Share {

// The game's short link, appended to every shared text.
inline constexpr std::string_view SHORT_LINK = "https://zandoru.page.link/3rd";
// The LINE text-share address: the LINE app's web address and the text-share path.
inline constexpr std::string_view LINE_SHARE_ADDRESS = "https://line.me/R/msg/text/?";
// One line break of a shared text.
inline constexpr std::string_view CRLF = "\r\n";

// The picture shared with a text: "images/rival/rival" + (k − 1000) + ".png" for a current rider
// k that is a rival's bicycle (1001 to 1288), else "images/title1_en.png" — also for a save number
// out of that range.
[[nodiscard]] std::string sharePicture(double currentRider);

// Shares `message` with the picture of the current rider (SaveData::getTolviCurrentNo) and the
// short link. Android: the generic share popup, reporting "/button/twitter" once it reports back.
// Elsewhere: when the activity sheet exists, the Twitter popup, reporting "/button/twitter" unless
// it was cancelled. Without the popup: an alert with the texts "sys_message_no_twitter_ios" and
// "sys_button_no_twitter". The popup and the alert are those of `services`.
void shareToSocial(engine::services::Services& services, const std::string& message);

// Form encoding for the LINE address: ASCII letters and digits stay, a space becomes "+", every
// other byte "%" + two upper-case hex digits; each line break — CR LF, a lone LF or a lone CR —
// becomes "%0D%0A" once. Nothing gives the empty text.
[[nodiscard]] std::string encodeShareText(const std::optional<std::string>& text);

// The whole LINE address for a text.
[[nodiscard]] std::string lineShareUrl(const std::string& text);

}  // namespace Share

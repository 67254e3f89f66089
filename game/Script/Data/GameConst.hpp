#pragma once
// Game-wide constants: fixed numbers, texts and tables that tune lives, currencies, speeds,
// scores, prompts and reminders. Read-only for the whole run; read wherever they are named and
// never copied into the save document. Several names are misspelt ("SOCRE", "INSENTIVE") and
// are kept so, as the rest of the game names them.
#include <array>
#include <string>
#include <string_view>

namespace GameConst {

// Folder put before every image file name.
inline constexpr std::string_view IMAGE_DIR = "images/";

// The cycle of eight race slots. The save's stage index k (1 to 8) names the slot
// STAGE_TYPE_TABLE[k - 1].
inline constexpr std::array<std::string_view, 8> STAGE_TYPE_TABLE = {
    "normal", "normal", "normal", "dovrik", "normal", "normal", "normal", "selvan"};

// Version text of the title screen.
inline constexpr std::string_view VERSION = "ver 3.9.40";

// Longest player name, in bytes of UTF-8 text.
inline constexpr int MAX_PLAYER_NAME = 24;

// Lives: the most held, and the seconds to regain one.
inline constexpr int MAX_LIFE_NUM = 7;
inline constexpr int GET_LIFE_TIME = 600;

// Big gems: written into a new save; the cost of one lottery draw.
inline constexpr int DEFAULT_LOT_GEM_NUM = 100;
inline constexpr int NEED_LOT_GEM_NUM = 10;
// Most lottery draws between two races.
inline constexpr int LOT_LIMIT_PER_PLAY = 99999;

// The player's speed cap at race start (also the reference of the force scale) and its ceiling.
inline constexpr int PLAYER_BASIC_SPEED = 350;
inline constexpr int PLAYER_MAX_SPEED = 500;

// Score thresholds (points): a race from CHARITY_SOCRE costs a life (below it, without a
// beaten rival, the charity notice follows; also the target a new save holds); the share
// balloon from SHARE_SOCRE; the rating prompt from RATE_SOCRE.
inline constexpr int CHARITY_SOCRE = 10000;  // sic
inline constexpr int SHARE_SOCRE = 500000;   // sic
inline constexpr int RATE_SOCRE = 500000;    // sic
// Least play-day count for the rating prompt, and the seconds it waits after "later".
inline constexpr int RATE_DAY = 6;
inline constexpr int RATE_LATER_TIME = 86400;

// Big gems in one set (the three slots of the race display).
inline constexpr int MAX_BIG_GEM = 3;
// Gem chain: a bonus of GEM_CONNECT_BONUS points per step of GEM_CONNECT_BONUS_LINE gems.
inline constexpr int GEM_CONNECT_BONUS_LINE = 100;
inline constexpr int GEM_CONNECT_BONUS = 400;

// Reminder intervals in seconds: while the play-day count is 5 or less, and after that.
inline constexpr int NOTIFICATION_REMAINDER_TIME_1 = 86400;   // sic
inline constexpr int NOTIFICATION_REMAINDER_TIME_2 = 604800;  // sic

// The two pictures of the seasonal clay-pot item, in this order.
inline constexpr std::array<std::string_view, 2> SEASON_EVENT_IMAGE_TABLE = {
    "item_db_event03_1.png", "item_db_event03_2.png"};

// Big gems granted for a watched reward video.
inline constexpr int VIDEO_INSENTIVE_GEM_NUM = 50;  // sic

// The game server's base address (scheme and host, no path, no trailing "/"): a build
// setting (CMake cache variable ZANDORU_SERVER_HOSTURL), read here under its game name.
extern const std::string_view SERVER_HOSTURL;

// The base address in effect for this run: `given`, the command line's --server when it was given
// (the runtime's config().serverUrl, which the engine has checked: https, or http to a loopback
// host), else (empty) SERVER_HOSTURL.
[[nodiscard]] std::string serverHostUrl(std::string_view given);

}  // namespace GameConst

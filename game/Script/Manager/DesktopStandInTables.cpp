/*
 * Gives the desktop's ad provider and native extension the answers the game expects from the
 * mobile services. install() finds the desktop implementations behind the runtime's services and
 * registers placements, fixed answers and handlers on them; from then on the work happens inside
 * those callbacks. The ranking callbacks share one state object, which holds the display name in
 * memory and the scores in the local board file. The game service callbacks keep nothing
 * themselves and pass their calls to the runtime's game network.
 */
#include "Script/Manager/DesktopStandInTables.hpp"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "Script/Manager/DesktopRankingBoard.hpp"
#include "Script/Manager/Ludara/LudaraMessage.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/backend/desktop/DesktopAdsProvider.hpp"
#include "engine/backend/desktop/DesktopGameNetwork.hpp"
#include "engine/backend/desktop/DesktopNativeExtension.hpp"
#include "engine/services/Services.hpp"

namespace DesktopStandInTables {
namespace {

using engine::services::AdVideoKind;
using engine::services::DesktopAdsProvider;
using engine::services::NativeArgs;
using engine::services::NativeMessage;
using engine::services::NativeValue;

void installAds(DesktopAdsProvider& ads) {
    using Kind = DesktopAdsProvider::PlacementKind;
    for (const char* banner : {"directtap", "title_banner_fluct", "title_banner_adgene", "result_banner_adgene",
                               "result_banner_fluct", "playing_banner_adgene", "playing_banner_fluct"})
        ads.setPlacement(banner, {Kind::Banner, 640, 100});
    ads.setPlacement("dialog_rectangle_adgene", {Kind::Banner, 300, 250});
    ads.setPlacement("dialog_bigbanner_adgene", {Kind::Banner, 640, 200});
    for (const char* interstitial : {"result_interstitial_adgene", "result_interstitial_fluct", "wall_applipromotion",
                                     "directtaplist", "exchanger"})
        ads.setPlacement(interstitial, {Kind::Interstitial});
    // The zeros fill the two size places so that the video kind can be given in the fourth.
    ads.setPlacement("video_ads", {Kind::Video, 0, 0, AdVideoKind::Video});
    ads.setPlacement("video_applipromotion", {Kind::Video, 0, 0, AdVideoKind::ApplipromotionVideo});
    ads.setPlacement("unity_video_ads", {Kind::Video, 0, 0, AdVideoKind::UnityAds});
    ads.setPlacement("video_appp_play", {Kind::Video, 0, 0, AdVideoKind::ApppPlayAds});
    ads.setReadinessEvents(PREPARED_AD_VIDEO_EVENT, NOT_PREPARED_AD_VIDEO_EVENT);
}

// What the desktop's ranking service remembers: the display name (none until one is set) and,
// through the local board file, the scores.
struct RankingStandIn {
    explicit RankingStandIn(const std::filesystem::path& documentsDir) : board(documentsDir) {}
    std::string displayName = "NO_NAME";
    // Stays 2 until the first asyncUpdateDisplayName, which sets 1 when a name was taken and 0
    // when it was empty.
    double isUpdateDisplayName = 2;
    DesktopRankingBoard board;
};

// Builds the common head of a reply: index 0 keeps its default, index 1 is the call's name and
// index 2 the status. Callers append their results from index 3 on, so the size of 3 must stay in
// step with them.
NativeMessage answer(std::string_view name, const char* status) {
    NativeMessage m(3);
    m[1] = std::string(name);
    m[2] = std::string(status);
    return m;
}

// A missing argument and one of another type both read as empty text, so callers need no check of
// their own.
std::string textArg(const NativeArgs& args, std::size_t i) {
    return i < args.size() && std::holds_alternative<std::string>(args[i]) ? std::get<std::string>(args[i]) : "";
}

// A missing argument or one that holds no number counts as 0.
double numberArg(const NativeArgs& args, std::size_t i) {
    return i < args.size() ? Ludara::numberOf(args[i]).value_or(0) : 0;
}

// The stand-in's ranking period: a week that ends on Monday 08:00 at UTC−4, the zone the service
// writes its times in. The end after `now`, as the service's "YYYY-MM-DD HH:MM:SS".
std::string weeklyPeriodEnd(std::int64_t now) {
    constexpr std::int64_t DAY = 86400;
    constexpr std::int64_t ZONE = -4 * 3600;
    const std::int64_t local = now + ZONE;
    // Rounds down for times before 1970 too: local = -1 gives (-1 - 86400 + 1) / 86400 = -1, where
    // a plain division would give day 0.
    const std::int64_t day = local >= 0 ? local / DAY : (local - DAY + 1) / DAY;
    // The remainder lies between -6 and 6, so adding 10 keeps the sum positive. Day 0 gives 10 % 7
    // = 3, a Thursday counted from Monday = 0.
    const std::int64_t weekday = ((day % 7) + 10) % 7;  // 1970-01-01 was a Thursday: 0 = Monday
    // The Monday after the current day; on a Monday this is a full week ahead. Day 0 gives 0 - 3 +
    // 7 = 4, which is Monday 1970-01-05.
    std::int64_t endDay = day - weekday + 7;
    // A Monday before 08:00 still belongs to the period ending that morning. At exactly 08:00:00
    // the next week has begun, so the result is always later than `now`.
    if (weekday == 0 && local - day * DAY < 8 * 3600) endDay = day;
    // Days since 1970-01-01 to a civil date.
    const std::int64_t z = endDay + 719468;
    // The offset added above counts days from 1 March of year 0, which puts a leap day at the end
    // of its counted year. An era is 400 years, or 146097 days; the correction for a negative z
    // rounds down.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Year within the era, 0 to 399: the terms take out the leap days before dividing by 365. For
    // endDay 4, z is 719472, era 4 and doe 135084, so yoe = (135084 - 92 + 3 - 0) / 365 = 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    // Day of the year counted from 1 March, starting at 0; the example gives 135084 - 134774 =
    // 310.
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March = 0; five months from March on hold 153 days. Day 310 gives 1552 /
    // 153 = 10, which the lines below turn into day 5 of month 1.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to a counted year that began the March before, so they need one
    // more: 369 + 1600 + 1 = 1970.
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u 08:00:00", static_cast<long long>(y), m, d);
    return text;
}

// The handlers hold the state by shared pointer, so it lives as long as any of them is registered.
// The runtime is held as a plain pointer and must outlive the handlers that use it.
void installRanking(engine::services::DesktopNativeExtension& ext, const std::shared_ptr<RankingStandIn>& state,
                    engine::Runtime& rt) {
    engine::Runtime* runtime = &rt;
    ext.setCallHandler("getCurrentLimitDate", [runtime](const NativeArgs&) {
        return NativeValue(weeklyPeriodEnd(runtime->wallClock().now()));
    });
    ext.setCallHandler("getDisplayName", [state](const NativeArgs&) { return NativeValue(state->displayName); });
    ext.setCallHandler("getIsUpdateDisplayName",
                       [state](const NativeArgs&) { return NativeValue(state->isUpdateDisplayName); });
    ext.setResponder("asyncUpdateDisplayName", [state](std::string_view name, const NativeArgs& args) {
        const std::string text = textArg(args, 0);
        // An empty name is refused with "ERROR" and the earlier name stays, but the flag still
        // drops to 0.
        state->isUpdateDisplayName = text.empty() ? 0 : 1;
        if (!text.empty()) state->displayName = text;
        return std::vector<NativeMessage>{answer(name, text.empty() ? "ERROR" : "SUCCESS")};
    });
    ext.setResponder("asyncSendScoreWithStage", [state](std::string_view name, const NativeArgs& args) {
        // "NO_NAME" only marks that no name is set; the row on the board gets a readable default
        // instead.
        const std::string player = state->displayName == "NO_NAME" ? "プレイヤー" : state->displayName;
        // The call passes score, board, option, while submit() takes the board first.
        state->board.submit(textArg(args, 1), numberArg(args, 0), textArg(args, 2), player);
        return std::vector<NativeMessage>{answer(name, "SUCCESS")};
    });
    // Counts the rows that rows() accepts, so the count matches the indexes the row query below
    // will answer. It follows the status at index 3.
    auto size = [state](std::string_view name, const NativeArgs& args) {
        NativeMessage m = answer(name, "SUCCESS");
        m.push_back(static_cast<double>(state->board.rows(textArg(args, 0)).size()));
        return std::vector<NativeMessage>{std::move(m)};
    };
    // Answers one row per call, with an index counted from 0. The board is read again each time,
    // so an index refers to the file as it is now, and a score sent between two calls can shift
    // the rows.
    auto row = [state](std::string_view name, const NativeArgs& args) {
        const auto rows = state->board.rows(textArg(args, 0));
        const double index = numberArg(args, 1);
        // Compared as a double before the cast, because converting a negative or far too large
        // double to an integer is undefined. With three rows, index 2 answers rank 3 and index 3
        // answers "ERROR".
        if (index < 0 || index >= static_cast<double>(rows.size()))
            return std::vector<NativeMessage>{answer(name, "ERROR")};
        const auto i = static_cast<std::size_t>(index);
        const auto& r = rows[i];
        NativeMessage m = answer(name, "SUCCESS");
        // From here on the position alone tells the values apart, so their order must not change:
        // rank at index 3, score at 4, and so on to the option at 10.
        m.emplace_back(static_cast<double>(i + 1));
        m.emplace_back(r.score);
        m.emplace_back(r.friendId);
        m.emplace_back(r.friendName);
        m.emplace_back(1.0);                       // isUsingApp
        m.emplace_back(r.isSelf ? 1.0 : 0.0);
        m.emplace_back(r.isSelf ? 0.0 : 1.0);      // isFriend
        m.emplace_back(r.option);
        return std::vector<NativeMessage>{std::move(m)};
    };
    // The previous period is the same board: the stand-in has no periods.
    ext.setResponder("getRankingCurrentWithStageSize", size);
    ext.setResponder("getRankingPreviousWithStageSize", size);
    ext.setResponder("getRankingCurrentWithStageList", row);
    ext.setResponder("getRankingPreviousWithStageList", row);
    ext.setAnswer("getIsFetchRankings", 1.0);
}

// The runtime's game network when it is the desktop stand-in (looked up at each call: a test
// may replace it).
engine::services::DesktopGameNetwork* desktopNetwork(engine::Runtime& rt) {
    // The pointer form of the cast gives null for any other implementation, so each caller has to
    // test the result.
    return dynamic_cast<engine::services::DesktopGameNetwork*>(&rt.services().gameNetwork());
}

// The Android game service goes through the extension; the desktop hands its calls to the
// runtime's game network stand-in, so both platforms share one signed-in state and one list.
void installGameService(engine::services::DesktopNativeExtension& ext, engine::Runtime& rt) {
    engine::Runtime* runtime = &rt;
    ext.setResponder("gpgsInit", [runtime](std::string_view name, const NativeArgs&) {
        auto* network = desktopNetwork(*runtime);
        if (network) (void)network->init({});  // signs in; its own answer is not needed
        // The status only tells whether the desktop network is there, not how its sign-in went.
        return std::vector<NativeMessage>{answer(name, network ? "SUCCESS" : "ERROR")};
    });
    ext.setCallHandler("gpgsIsSignedIn", [runtime](const NativeArgs&) {
        auto* network = desktopNetwork(*runtime);
        return NativeValue(network && network->isSignedIn() ? 1.0 : 0.0);
    });
    // Wraps an action on the network as a call handler. The lambdas passed in capture nothing, so
    // they convert to the plain function pointer taken here, and the handler keeps its own copy of
    // it. Without a desktop network the call is dropped; the caller gets an empty value in both
    // cases.
    auto forward = [runtime](void (*fn)(engine::services::DesktopGameNetwork&, const NativeArgs&)) {
        return [runtime, fn](const NativeArgs& args) {
            if (auto* network = desktopNetwork(*runtime)) fn(*network, args);
            return NativeValue{};
        };
    };
    using Network = engine::services::DesktopGameNetwork;
    ext.setCallHandler("gpgsRequestSendHiscore", forward([](Network& n, const NativeArgs& a) {
                           n.submitScore(textArg(a, 0), numberArg(a, 1));
                       }));
    // Handled exactly like the high score: for the network, only the text in argument 0 tells the
    // two apart.
    ext.setCallHandler("gpgsRequestSendDistance", forward([](Network& n, const NativeArgs& a) {
                           n.submitScore(textArg(a, 0), numberArg(a, 1));
                       }));
    ext.setCallHandler("gpgsRequestUnlockAchievement",
                       forward([](Network& n, const NativeArgs& a) { n.unlockAchievement(textArg(a, 0), true); }));
    ext.setCallHandler("gpgsShowLeaderboards", forward([](Network& n, const NativeArgs&) { n.showLeaderboards("AllTime"); }));
    ext.setCallHandler("gpgsShowAchievements", forward([](Network& n, const NativeArgs&) { n.showAchievements(); }));
}

void installNative(engine::services::DesktopNativeExtension& ext, engine::Runtime& rt) {
    // The desktop is online; its ranking service and game service keep their state (above).
    ext.setAnswer("getActiveNetworkInfo", 1.0);
    ext.setAnswer("getIOSVersion", 17.0);
    ext.setAnswer("ludaraGetScore", 0.0);
    // Every other asynchronous call answers once: value 2 the call's name, value 3 "SUCCESS";
    // the size queries give 0 rows.
    ext.setDefaultResponder([](std::string_view name, const NativeArgs&) {
        NativeMessage m(3);
        m[1] = std::string(name);
        if (name == "getFriendsListSize") {
            m[2] = 0.0;  // the count stands in value 3
        } else {
            // The presents query keeps the status in value 3 and adds its count as value 4, unlike
            // the friends query.
            m[2] = std::string("SUCCESS");
            if (name == "getPresentsListSize") m.push_back(0.0);
        }
        return std::vector<NativeMessage>{std::move(m)};
    });
    // One state object is made per installation, so a name set through one handler is seen by the
    // others; it is not written to disk and starts again as "NO_NAME".
    installRanking(ext, std::make_shared<RankingStandIn>(rt.documentsDir()), rt);
    installGameService(ext, rt);
    ext.setSecretArgument("asyncRegisterDevice", 0);
}

}  // namespace

// Each service is checked on its own: one that is not the desktop implementation is left
// untouched, and the other is still set up.
void install(engine::Runtime& rt) {
    auto& services = rt.services();
    if (auto* ads = dynamic_cast<DesktopAdsProvider*>(&services.ads())) installAds(*ads);
    if (auto* ext = dynamic_cast<engine::services::DesktopNativeExtension*>(&services.nativeExtension()))
        installNative(*ext, rt);
}

}  // namespace DesktopStandInTables

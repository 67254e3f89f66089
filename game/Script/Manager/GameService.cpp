/*
 * Sends sign-in, scores, achievements and requests for the service's screens down one of two
 * routes, picked by platform on each call: the native extension on Android, the game network on
 * whatever is neither Android nor the simulator. The Android reports first ask isSignedIn() and go
 * no further unless it gives 1, while the other route submits directly. The long-ride path turns a
 * distance into an achievement name and then passes through the ordinary unlock.
 */
#include "Script/Manager/GameService.hpp"

#include <cmath>

#include "Script/Data/SaveData.hpp"
#include "Script/Manager/GameServiceIds.hpp"
#include "engine/app/Runtime.hpp"
#include "engine/services/Services.hpp"

namespace {

using engine::services::NativeMessage;
using engine::services::NativeValue;

// The sign-in event: an error when it says so in its third value ("ERROR" or true).
bool isErrorEvent(const NativeMessage& m) {
    // A message with fewer than three values, or with a third value of another type, counts as
    // success.
    if (m.size() < 3) return false;
    if (const auto* s = std::get_if<std::string>(&m[2])) return *s == "ERROR";
    if (const auto* b = std::get_if<bool>(&m[2])) return *b;
    return false;
}

}  // namespace

GameService::GameService(engine::Runtime& rt, SaveData& save) : m_rt(rt), m_save(save) {}

bool GameService::isAndroid() const { return m_rt.platform() == engine::Platform::Android; }
bool GameService::isSimulator() const { return m_rt.platform() == engine::Platform::Simulator; }

void GameService::login(std::function<void()> onSignedIn) {
    if (isSimulator()) return;
    if (isAndroid()) {
        if (m_save.getIsGameServiceLoginTry()) return;  // one attempt per launch
        m_androidLogin = m_rt.services().nativeExtension().callAsync(
            "gpgsInit",
            [callback = std::move(onSignedIn)](const NativeMessage& m) {
                // An empty callback is allowed, and calling an empty std::function would throw.
                if (!isErrorEvent(m) && callback) callback();
            },
            {});
        // The flag is set and saved whatever the answer turns out to be, so a failed sign-in also
        // uses up the attempt.
        m_save.setIsGameServiceLoginTry(true);
        (void)m_save.save();
        return;
    }
    // Both handlers capture this, so their tokens are kept as members. The player is requested
    // only from inside a successful init answer, which fixes the order of the two calls.
    m_iosInit = m_rt.services().gameNetwork().init([this](const engine::services::GameNetworkEvent& e) {
        if (e.isError) return;
        m_iosPlayer = m_rt.services().gameNetwork().loadLocalPlayer(
            [this](const engine::services::GameNetworkEvent& player) { onLocalPlayer(player.authenticated); });
    });
}

void GameService::onLocalPlayer(bool authenticated) {
    // An unauthenticated answer leaves the stored flag as it was rather than clearing it.
    if (authenticated) m_save.setAutoLoginSns(true);
}

// No value means the simulator, and 1 is assumed off Android without asking. On Android the
// extension may answer with a number or a boolean: 1.0 and true give 1, while 2.0, false or any
// other type give 0.
std::optional<int> GameService::isSignedIn() {
    if (isSimulator()) return std::nullopt;
    if (!isAndroid()) return 1;
    const NativeValue v = m_rt.services().nativeExtension().call("gpgsIsSignedIn", {});
    if (const auto* d = std::get_if<double>(&v)) return *d == 1 ? 1 : 0;
    if (const auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return 0;
}

void GameService::sendHiscore(double score) {
    if (isSimulator()) return;
    if (isAndroid()) {
        if (isSignedIn() == 1)
            (void)m_rt.services().nativeExtension().call("gpgsRequestSendHiscore",
                                                         {GameServiceIds::androidHiscoreBoard(), score});
        return;
    }
    m_rt.services().gameNetwork().submitScore(IOS_HISCORE_BOARD, score);
}

void GameService::sendDistance(double metres) {
    if (isSimulator()) return;
    if (isAndroid()) {
        if (isSignedIn() == 1)
            (void)m_rt.services().nativeExtension().call("gpgsRequestSendDistance",
                                                         {GameServiceIds::androidDistanceBoard(), metres});
        return;
    }
    m_rt.services().gameNetwork().submitScore(IOS_DISTANCE_BOARD, metres);
}

void GameService::unlockAchievement(const std::string& name) {
    if (isSimulator()) return;
    if (isAndroid()) {
        // On Android a name outside the list is dropped before the service is asked anything; the
        // other route passes the name on unchecked.
        const auto id = GameServiceIds::androidAchievement(name);
        if (id && isSignedIn() == 1)
            (void)m_rt.services().nativeExtension().call("gpgsRequestUnlockAchievement", {*id});
        return;
    }
    m_rt.services().gameNetwork().unlockAchievement(name, true);
}

std::optional<std::string> GameService::longRideAchievement(double metres, const std::string& stageType) {
    // The negated comparison also turns away NaN, which a plain "metres < 500" would let through
    // to the integer cast.
    if (stageType != LONG_RIDE_STAGE_TYPE || !(metres >= 500)) return std::nullopt;
    // The cap is tested before the cast, so a huge distance never overflows the int. For 1740 m,
    // 3.48 floors to step 3 and gives "itumo1500"; 7200 m takes step 10 and gives "itumo5000".
    const int step = metres >= 5000 ? 10 : static_cast<int>(std::floor(metres / 500));
    return "itumo" + std::to_string(step * 500);
}

void GameService::unlockLongRideAchievement(double metres, const std::string& stageType) {
    if (const auto name = longRideAchievement(metres, stageType)) unlockAchievement(*name);
}

// True means the request was passed on, not that a screen opened; sign-in is not checked here.
bool GameService::showLeaderboards() {
    if (isSimulator()) return false;
    if (isAndroid()) {
        (void)m_rt.services().nativeExtension().call("gpgsShowLeaderboards", {});
    } else {
        m_rt.services().gameNetwork().showLeaderboards("AllTime");
    }
    return true;
}

bool GameService::showAchievements() {
    if (isSimulator()) return false;
    if (isAndroid()) {
        (void)m_rt.services().nativeExtension().call("gpgsShowAchievements", {});
    } else {
        m_rt.services().gameNetwork().showAchievements();
    }
    return true;
}

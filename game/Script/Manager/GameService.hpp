#pragma once
// GameService: the platform's game service — sign-in, the score and distance leaderboards, the
// long-ride achievements and the service's own screens. On Android it is driven through the app's
// native extension (the "gpgs" calls), on iOS through the engine's game network (Game Center);
// in the simulator every operation does nothing.
//
// Sign-in: on Android only the first login of a launch reaches the service (the save's try flag,
// reset by the splash at every launch) and its callback runs when that sign-in succeeds; on iOS
// every login initialises the game network again, and a local-player answer that reports an
// authenticated player sets main/autologin_sns (in memory; the next save stores it); the callback
// is never called there. Reports while not signed in (Android) are dropped.
//
// The object owns its call tokens, so no answer reaches it after it is gone; it is given the
// runtime (platform, the native extension and the game network through its services) and the
// save store (the try flag, main/autologin_sns), which must outlive it.
#include <functional>
#include <optional>
#include <string>

#include "Script/Manager/Online/OnlineServices.hpp"
#include "engine/core/CallToken.hpp"

namespace engine {
class Runtime;
}
class SaveData;

class GameService final : public Online::GameNetwork {
public:
    static constexpr const char* IOS_HISCORE_BOARD = "com.kestrune.zandoru3rdrace.hiscore";
    static constexpr const char* IOS_DISTANCE_BOARD = "com.kestrune.zandoru3rdrace.distance";
    // The stage type whose races have the long-ride achievements ("nomal" sic: the challenge race).
    static constexpr const char* LONG_RIDE_STAGE_TYPE = "nomal";

    GameService(engine::Runtime& rt, SaveData& save);

    void login(std::function<void()> onSignedIn) override;
    [[nodiscard]] std::optional<int> isSignedIn() override;
    void sendHiscore(double score) override;
    void sendDistance(double metres) override;
    void unlockAchievement(const std::string& name);
    void unlockLongRideAchievement(double metres, const std::string& stageType) override;
    bool showLeaderboards() override;
    bool showAchievements() override;

    // The long-ride achievement of a race: "itumo500" from 500 m, one step per 500 m up to
    // "itumo5000" from 5000 m; nothing under 500 m or for any other stage type.
    [[nodiscard]] static std::optional<std::string> longRideAchievement(double metres, const std::string& stageType);

private:
    [[nodiscard]] bool isAndroid() const;
    [[nodiscard]] bool isSimulator() const;
    void onLocalPlayer(bool authenticated);

    engine::Runtime& m_rt;
    SaveData& m_save;
    engine::CallToken m_androidLogin;
    engine::CallToken m_iosInit;
    engine::CallToken m_iosPlayer;
};

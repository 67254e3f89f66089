#pragma once
// The platform's game network (leaderboards and achievements, as Game Center offers them): sign
// in, the local player, score submission to a board, achievements reported complete, and the
// service's own leaderboard and achievement screens. Answers (init, the local player) arrive on a
// later frame, only while the call's token lives; submissions and reports answer nothing.
//
// A desktop has none: DesktopGameNetwork keeps the state of one local player, draws its scores
// and achievements as a list in the window and records every call; RecordedGameNetwork keeps
// calls in memory and plays scripted answers (tests). Reached through
// Runtime::services().gameNetwork().
#include <functional>
#include <string>

#include "engine/core/CallToken.hpp"

namespace engine::services {

struct GameNetworkEvent {
    std::string type;          // "init" or "loadLocalPlayer"
    bool isError = false;
    bool authenticated = false;  // loadLocalPlayer: a signed-in player
    std::string playerAlias;     // loadLocalPlayer
};

class GameNetwork {
public:
    using Listener = std::function<void(const GameNetworkEvent&)>;

    virtual ~GameNetwork() = default;

    // Initialises the service (signs the player in); one "init" event.
    [[nodiscard]] virtual CallToken init(Listener listener) = 0;
    // The local player; one "loadLocalPlayer" event.
    [[nodiscard]] virtual CallToken loadLocalPlayer(Listener listener) = 0;
    // Fire-and-forget: no answer is reported.
    virtual void submitScore(const std::string& board, double value) = 0;
    virtual void unlockAchievement(const std::string& identifier, bool showsCompletionBanner) = 0;
    // The service's screens; the leaderboards with that time scope ("AllTime").
    virtual void showLeaderboards(const std::string& timeScope) = 0;
    virtual void showAchievements() = 0;
};

}  // namespace engine::services

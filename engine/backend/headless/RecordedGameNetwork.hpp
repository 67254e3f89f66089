#pragma once
// The in-memory, scriptable stand-in for the platform's game network (tests).
//
//   [X] real: every call is kept in order with its arguments (calls()); answers arrive on a
//       later frame (LaterFrame.hpp), only while the call's token lives
//   [ ] simulated: the answers — setInitError(bool) for "init" (success by default),
//       setLocalPlayer(authenticated, alias) for "loadLocalPlayer" (authenticated by default),
//       setSilent(true): every later init or local-player call never answers
//   [ ] simulated: nothing leaves the process
#include <string>
#include <vector>

#include "engine/services/GameNetwork.hpp"
#include "engine/services/GameNetworkAnswers.hpp"

namespace engine::services {

struct GameNetworkCall {
    std::string name;    // "init", "loadLocalPlayer", "submitScore", "unlockAchievement",
                         // "showLeaderboards", "showAchievements"
    std::string text;    // the board, the achievement identifier or the time scope
    double value = 0;    // the score; 1 for an achievement shown with its banner
};

class RecordedGameNetwork final : public GameNetwork {
public:
    explicit RecordedGameNetwork(ServicePollers& pollers) : m_answers(pollers) {}

    [[nodiscard]] CallToken init(Listener listener) override;
    [[nodiscard]] CallToken loadLocalPlayer(Listener listener) override;
    void submitScore(const std::string& board, double value) override;
    void unlockAchievement(const std::string& identifier, bool showsCompletionBanner) override;
    void showLeaderboards(const std::string& timeScope) override;
    void showAchievements() override;

    void setInitError(bool isError) { m_initError = isError; }
    void setLocalPlayer(bool authenticated, std::string alias) {
        m_authenticated = authenticated;
        m_alias = std::move(alias);
    }
    void setSilent(bool silent) { m_silent = silent; }
    [[nodiscard]] const std::vector<GameNetworkCall>& calls() const { return m_calls; }

private:
    GameNetworkAnswers m_answers;
    std::vector<GameNetworkCall> m_calls;
    bool m_initError = false;
    bool m_authenticated = true;
    std::string m_alias = "Player";
    bool m_silent = false;
};

}  // namespace engine::services

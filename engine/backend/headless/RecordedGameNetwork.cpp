/*
 * Records every call. init() and loadLocalPlayer() also build an answer from the current settings
 * and hand it to m_answers with the listener; the other calls only leave a record.
 */
#include "engine/backend/headless/RecordedGameNetwork.hpp"

namespace engine::services {

CallToken RecordedGameNetwork::init(Listener listener) {
    m_calls.push_back({"init", "", 0});
    GameNetworkEvent e;
    e.type = "init";
    // Read at call time, so changing the setting afterwards does not alter this answer.
    e.isError = m_initError;
    return m_answers.add(std::move(listener), e, m_silent);
}

CallToken RecordedGameNetwork::loadLocalPlayer(Listener listener) {
    m_calls.push_back({"loadLocalPlayer", "", 0});
    GameNetworkEvent e;
    e.type = "loadLocalPlayer";
    e.authenticated = m_authenticated;
    // An unauthenticated player gets an empty alias even when one is set.
    e.playerAlias = m_authenticated ? m_alias : "";
    return m_answers.add(std::move(listener), e, m_silent);
}

void RecordedGameNetwork::submitScore(const std::string& board, double value) {
    m_calls.push_back({"submitScore", board, value});
}

void RecordedGameNetwork::unlockAchievement(const std::string& identifier, bool showsCompletionBanner) {
    // The flag becomes 1 or 0 to fit the record's numeric field.
    m_calls.push_back({"unlockAchievement", identifier, showsCompletionBanner ? 1.0 : 0.0});
}

void RecordedGameNetwork::showLeaderboards(const std::string& timeScope) {
    m_calls.push_back({"showLeaderboards", timeScope, 0});
}

void RecordedGameNetwork::showAchievements() { m_calls.push_back({"showAchievements", "", 0}); }

}  // namespace engine::services
